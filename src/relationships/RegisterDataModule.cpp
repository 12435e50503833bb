/*
 * Runs a register from its Definition: the constructor wires the list's flags and new-row values,
 * and the other methods work on the one table returned by lista(). Edits go through that table and
 * reach the database in Gravar, which Excluir also uses. Excluir_todos and replicar write straight
 * to the database instead, so they cancel the list's pending work first and read it again
 * afterwards. CPF checks share classificaCpf, and a change of entity passes through
 * defineEntidade, which tells the screen.
 */
#include "relationships/RegisterDataModule.h"

#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/services/MessageService.h"
#include "relationships/SaveTransaction.h"
#include "shell/Cpf.h"
#include "shell/Funcoes.h"
#include "platform/db/DbError.h"

#include <QRegularExpression>

namespace {

const QString Entidades = QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA");

bool soDigitos(const QString& t)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(t).hasMatch();
}

} // namespace

// tabela is declared before m_def, so it is built from `definition` before that is moved away.
// Swapping the two members in the header would give the table emptied texts. From here on the body
// must read m_def.
RegisterDataModule::RegisterDataModule(Connection& connection, Definition definition, int db, QObject* parent)
    : ScreenDataModule(connection, parent),
      tabela(connection, definition.dataSetName, definition.sql, UpdateMode::WhereKeyOnly),
      m_def(std::move(definition)),
      m_db(db)
{
    tabela.provider.setTableName(m_def.table);
    ClientDataSet& ds = tabela.dataSet;
    // Rows are found by the register's own key, whatever the table's
    // primary key says; the joined entity name is never written.
    auto marcaChaves = [this](ClientDataSet& d) {
        // fieldDefs() hands out a const list; the cast lets the flags be changed in place. Names
        // are compared without case, since the database may return them in capitals.
        for (FieldDef& f : const_cast<std::vector<FieldDef>&>(d.fieldDefs())) {
            f.providerFlags.inKey = m_def.keyFields.contains(f.name, Qt::CaseInsensitive);
            if (f.name.compare(m_def.entityNameField, Qt::CaseInsensitive) == 0) {
                f.providerFlags.inUpdate = false;
                f.providerFlags.inWhere = false;
            }
        }
    };
    tabela.setFieldLooks({});
    ClientDataSet::Hook abertura = marcaChaves;
    // The marking waits for the open because it needs the fields of the query's result.
    ds.setAfterOpen(abertura);
    ds.setOnNewRecord([this](ClientDataSet& d) {
        // The key is taken when the row is created, not when it is saved, so a cancelled row
        // leaves a gap in the numbering. A register without a surrogate key or a DB column skips
        // that step; a negative m_db is stored as null.
        if (!m_def.surrogateKey.isEmpty() && d.hasField(m_def.surrogateKey))
            d.fieldByName(m_def.surrogateKey).setValue(DbValue(static_cast<long long>(novaChave())));
        if (d.hasField(QStringLiteral("DB")))
            d.fieldByName(QStringLiteral("DB")).setValue(m_db >= 0 ? DbValue(m_db) : DbValue());
    });
}

std::int64_t RegisterDataModule::novaChave()
{
    return conexao()
        .scalar(QStringLiteral("SELECT ID FROM GEN_PK(:TABELA)"), {{QStringLiteral("TABELA"), m_def.table}})
        .asInt();
}

void RegisterDataModule::abre()
{
    reabre(lista());
}

void RegisterDataModule::Inserir()
{
    ClientDataSet& ds = lista();
    // A row still being typed is dropped before the new one is appended.
    cancelar(ds);
    ds.append();
}

bool RegisterDataModule::Alterar()
{
    ClientDataSet& ds = lista();
    if (ds.isEmpty())
        return false;
    // A row already in edit state, a newly appended one included, is kept as it is and still
    // counts as success.
    if (!ds.isEditing())
        ds.edit();
    return true;
}

SaveOutcome RegisterDataModule::Gravar()
{
    ClientDataSet& ds = lista();
    // Only a row in edit state has its CPF checked. The save made by Excluir therefore does not
    // ask for a valid CPF, and an old row with a bad one can still be deleted.
    if (ds.isEditing() && !m_def.cpfField.isEmpty()) {
        const QString cpf = ds.fieldByName(m_def.cpfField).asString().trimmed();
        if (classificaCpf(cpf) != Cpf::Valido) {
            MensagemOK(classificaCpf(cpf) == Cpf::Curto ? QStringLiteral("CPF incorreto. Verifique!")
                                                         : QStringLiteral("CPF inválido!"),
                       MsgIcon::Warning);
            return SaveOutcome::Failed;
        }
    }
    SaveOptions o;
    o.describeRow = m_def.describeRow;
    o.reopenAfterSave = true;
    o.giveUpButton = QStringLiteral("Cancelar");
    return salvar(ds, o);
}

void RegisterDataModule::Cancelar()
{
    cancelar(lista());
}

bool RegisterDataModule::Excluir()
{
    ClientDataSet& ds = lista();
    // A row being typed must be saved or cancelled before a deletion.
    if (ds.isEmpty() || ds.isEditing())
        return false;
    ds.deleteRecord();
    if (Gravar() == SaveOutcome::Saved)
        return true;
    // The deletion was not stored, so it is taken back from the list and does not go along with
    // the next save.
    cancelar(ds);
    return false;
}

int RegisterDataModule::Excluir_todos()
{
    // Pending edits would refer to rows that are about to disappear.
    cancelar(lista());
    int n = 0;
    {
        SaveTransaction t(conexao());
        // A table name cannot be a bound parameter; it comes from the Definition, not from typed
        // text.
        n = static_cast<int>(conexao().execute(QStringLiteral("DELETE FROM %1").arg(m_def.table)));
        t.commit();
    }
    abre();
    return n;
}

bool RegisterDataModule::Valida_entidade(const QString& entidade)
{
    const QString t = entidade.trimmed();
    if (t.isEmpty())
        return true;
    ClientDataSet& ds = lista();
    // Without a row in edit state there is nowhere to put the entity: the answer is false, with no
    // message.
    if (!ds.isEditing())
        return false;
    bool ok = false;
    // `ok` stays false for a text such as "-5" or "1a", and toInt sets it false when the digits
    // overflow an int. Each of these skips the query and ends as not found.
    const int codigo = soDigitos(t) ? t.toInt(&ok) : 0;
    if (ok) {
        Query q(conexao(), QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA WHERE EMPRESA = :EMPRESA"));
        q.setParam(QStringLiteral("EMPRESA"), codigo);
        q.open();
        if (!q.eof()) {
            defineEntidade(q.value(0).asString(), q.value(1).asString());
            return true;
        }
    }
    defineEntidade(QString(), QString());
    MensagemOK(m_def.entityNotFound, MsgIcon::Warning);
    return false;
}

void RegisterDataModule::defineEntidade(const QString& codigo, const QString& nome)
{
    ClientDataSet& ds = lista();
    // Outside edit state nothing changes and no signal is sent.
    if (!ds.isEditing())
        return;
    ds.fieldByName(m_def.entityField).setValue(codigo.isEmpty() ? DbValue() : DbValue(codigo.toInt()));
    ds.fieldByName(m_def.entityNameField).setValue(nome.isEmpty() ? DbValue() : DbValue(nome));
    // Sent after both fields are set, so a listener reads a matching code and name.
    emit entidadeMudou();
}

int RegisterDataModule::larguraCpf() const
{
    if (m_def.cpfField.isEmpty())
        return 11;
    // Firebird keeps unquoted names in capitals in its system tables, hence toUpper on both names.
    const DbValue largura = conexao().scalar(
        QStringLiteral("SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS R"
                       " INNER JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE"
                       " WHERE R.RDB$RELATION_NAME = :TABELA AND R.RDB$FIELD_NAME = :COLUNA"),
        {{QStringLiteral("TABELA"), DbValue(m_def.table.toUpper())},
         {QStringLiteral("COLUNA"), DbValue(m_def.cpfField.toUpper())}});
    return largura.isNull() ? 11 : largura.asInt();
}

RegisterDataModule::Cpf RegisterDataModule::classificaCpf(const QString& cpf)
{
    // As typed or as stored: with or without the full stops and the hyphen.
    const QString t = cpf.trimmed();
    const QString digitos = DigitosCPF(t);
    // Sorts out a text that has no digits to offer, such as "abc", as Invalido; the length test
    // below would call it Curto. An empty text is Curto, as is "1234", and twelve digits are
    // Invalido.
    if (digitos.isEmpty() && !t.isEmpty())
        return Cpf::Invalido;
    if (digitos.size() < 11)
        return Cpf::Curto;
    if (digitos.size() != 11)
        return Cpf::Invalido;
    return ValidaCPF(digitos) ? Cpf::Valido : Cpf::Invalido;
}

RegisterDataModule::Replicacao RegisterDataModule::replicar(const QString& pergunta,
                                                            const std::map<QString, DbValue>& valores)
{
    Replicacao r;
    // `valores` must hold an entry under exactly m_def.cpfField; at() throws std::out_of_range
    // otherwise.
    const QString cpfDigitado = valores.at(m_def.cpfField).asString().trimmed();
    switch (classificaCpf(cpfDigitado)) {
    case Cpf::Curto:
        MensagemOK(QStringLiteral("CPF incorreto. Verifique!"), MsgIcon::Warning);
        return r;
    case Cpf::Invalido:
        MensagemOK(QStringLiteral("CPF inválido!"), MsgIcon::Warning);
        return r;
    case Cpf::Valido:
        break;
    }
    // Tells the caller how far things went: both flags false means the CPF was refused, perguntou
    // alone means the user declined.
    r.perguntou = true;
    if (!messages().confirm(pergunta, QStringLiteral("TCE-PB"), BtnNo))
        return r;
    r.confirmado = true;
    cancelar(lista());

    QStringList colunas;
    QStringList marcas;
    SqlParams base;
    // Columns, markers and values grow together. The map's keys become column names in the SQL, so
    // they must come from code. For the orderers the columns come out as CODIGO, DTPRESTACAO,
    // DTPRESTACAO_FIM, NOME and then UNIDADE.
    for (const auto& [coluna, valor] : valores) {
        colunas << coluna;
        marcas << u':' + coluna;
        base.push_back({coluna, valor});
    }
    colunas << m_def.entityField;
    // A marker name of its own, apart from those made from the columns in `valores`; the same one
    // serves the duplicate query.
    marcas << QStringLiteral(":ZZ_ENTIDADE");
    const bool chave = !m_def.surrogateKey.isEmpty();
    if (chave) {
        colunas << m_def.surrogateKey;
        marcas << QStringLiteral(":ZZ_CHAVE");
    }
    const QString insercao = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                 .arg(m_def.table, colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")));
    const QString existe = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :CPF AND %3 = :ZZ_ENTIDADE")
                               .arg(m_def.table, m_def.cpfField, m_def.entityField);
    const DbValue cpf = valores.at(m_def.cpfField);

    {
        // One transaction covers the whole loop, and the block ends it before a message is shown,
        // so it does not wait on the user.
        SaveTransaction t(conexao());
        Query entidades(conexao(), Entidades);
        entidades.open();
        for (; !entidades.eof(); entidades.next()) {
            const DbValue codigo = entidades.value(0);
            const QString nome = codigo.asString() + QStringLiteral(" - ") + entidades.value(1).asString().trimmed();
            if (conexao().scalar(existe, {{QStringLiteral("CPF"), cpf}, {QStringLiteral("ZZ_ENTIDADE"), codigo}}).asInt()
                > 0) {
                r.duplicados << nome;
                continue;
            }
            SqlParams p = base;
            p.push_back({QStringLiteral("ZZ_ENTIDADE"), codigo});
            // A refusal is noted and the loop goes on, so the report can name each refused entity
            // and not just the first. A failure to get the key counts as a refusal too.
            try {
                if (chave)
                    p.push_back({QStringLiteral("ZZ_CHAVE"), DbValue(static_cast<long long>(novaChave()))});
                conexao().execute(insercao, p);
                ++r.incluidos;
            } catch (const DbError& e) {
                // descreveRecusa takes a ReconcileError, so the database error is repacked with
                // its message and engine codes.
                ReconcileError re;
                re.message = e.message();
                re.engineCodes = e.codes();
                r.recusados << nome + QStringLiteral(": ") + descreveRecusa(re);
            }
        }
        entidades.close();
        // One refusal undoes the rest: with entity 1 a duplicate, 2 refused and 3 inserted,
        // nothing is stored.
        if (r.recusados.isEmpty())
            t.commit();
        else
            t.rollback();
    }

    const QString cr = QStringLiteral("\r");
    if (!r.recusados.isEmpty()) {
        // The count was raised during the loop, before the rollback, and would report rows that no
        // longer exist.
        r.incluidos = 0;
        MensagemOK(QStringLiteral("Nenhum registro foi gravado: o banco de dados recusou as entidades abaixo.") + cr
                       + cr + r.recusados.join(cr),
                   MsgIcon::Error);
    } else {
        QString texto = m_def.replicationDone + cr + cr
            + QStringLiteral("Entidades cadastradas: %1").arg(r.incluidos);
        if (!r.duplicados.isEmpty())
            texto += cr + cr + QStringLiteral("Já cadastrado (mantido como estava) em:") + cr
                + r.duplicados.join(cr);
        MensagemOK(texto, MsgIcon::Information);
    }
    abre();
    return r;
}
