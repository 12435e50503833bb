/*
 * Describes three registers to RegisterDataModule, each constructor passing its table, list query,
 * keys and messages. What they add is small: a check of the grouping code before the common save,
 * and two methods that pack typed values into a column map for replicar. Empty texts and invalid
 * dates become null on that path. The map's keys must be real column names, since the insertion is
 * built from them, while the entity and the surrogate key are left for replicar to add.
 */
#include "relationships/Registers.h"

#include "generation/Formatters.h"
#include "platform/db/Query.h"
#include "platform/services/MessageService.h"
#include "shell/Funcoes.h"

namespace {

DbValue textoOuNulo(const QString& t)
{
    return t.isEmpty() ? DbValue() : DbValue(t);
}

DbValue dataOuNula(const QDate& d)
{
    return d.isValid() ? DbValue(d) : DbValue();
}

// The entity part of a refused row's label: "entidade 5", or "sem entidade" when the column is
// null.
QString entidadeDe(const RecordView& r, const QString& campo)
{
    return r[campo].isNull() ? QStringLiteral("sem entidade") : QStringLiteral("entidade ") + r[campo].asString();
}

} // namespace

// The Definition is filled by position, so a new member in that struct shifts the texts here. The
// empty CPF field switches off the CPF check in Gravar. LEFT JOIN keeps in the list the codes
// whose entity is null or no longer exists.
TDM_TipoFolha::TDM_TipoFolha(Connection& connection, int db, QObject* parent)
    : RegisterDataModule(
          connection,
          {QStringLiteral("cdsTipo"), QStringLiteral("ZUDAZ_TIPOFOLHA"),
           QStringLiteral("SELECT T.CODIGO, T.DESCRICAO, T.DATACAD, T.EMPRESA, T.PK_ZUDAZ_TIPOFOLHA, T.DB, E.NOME "
                          "FROM ZUDAZ_TIPOFOLHA T LEFT JOIN TABEMPRESA E ON E.EMPRESA = T.EMPRESA ORDER BY T.CODIGO"),
           {QStringLiteral("CODIGO"), QStringLiteral("PK_ZUDAZ_TIPOFOLHA")}, QStringLiteral("PK_ZUDAZ_TIPOFOLHA"),
           QStringLiteral("EMPRESA"), QStringLiteral("NOME"), QString(),
           QStringLiteral("Unidade Orçamentária não Encontrada!"), QString(),
           [](const RecordView& r) {
               return QStringLiteral("Código %1 (%2)")
                   .arg(r[QStringLiteral("CODIGO")].asString().trimmed(), entidadeDe(r, QStringLiteral("EMPRESA")));
           }},
          db, parent)
{
}

QString TDM_TipoFolha::codigoArmazenado(const QString& digitado)
{
    // Cut first, then filled: "123" becomes "0000000123", and an eleventh character is dropped.
    return funcoes_tce::ZerosEsquerda(10, digitado.left(10));
}

// The texts are only checked here, and the code also looked up; what gets stored is what the row
// already holds. The row's CODIGO must therefore agree with codigoArmazenado(codigo), or the
// search for duplicates looks for another code. When no row is in edit state the checks are
// skipped and Gravar runs directly.
SaveOutcome TDM_TipoFolha::_Gravar(const QString& codigo, const QString& descricao, const QString& entidade)
{
    if (lista().isEditing()) {
        // The first empty text decides the message, so with both code and entity missing only the
        // code is named.
        const char* falta = codigo.isEmpty()      ? "O Campo Código não pode Ficar Vázio!"
                            : descricao.isEmpty() ? "O Campo Descrição não pode Ficar Vázio!"
                            : entidade.isEmpty()  ? "O Campo Entidade não pode Ficar Vázio!"
                                                  : nullptr;
        if (falta) {
            MensagemOK(QString::fromUtf8(falta), MsgIcon::Warning);
            return SaveOutcome::Failed;
        }
        // The court's file carries each code once: a code already kept, in
        // any entity, is refused and the row stays open to be mended.
        const QString armazenado = codigoArmazenado(codigo);
        // Leaves out the row being edited, which would otherwise clash with itself when saved
        // under an unchanged code. IS DISTINCT FROM also works with a null key, where "<>" would
        // match no row and let a duplicate through.
        Query q(conexao(), QStringLiteral("SELECT FIRST 1 EMPRESA FROM ZUDAZ_TIPOFOLHA WHERE CODIGO = :CODIGO "
                                          "AND PK_ZUDAZ_TIPOFOLHA IS DISTINCT FROM :PK"));
        q.setParam(QStringLiteral("CODIGO"), armazenado);
        q.setParam(QStringLiteral("PK"), lista().value(QStringLiteral("PK_ZUDAZ_TIPOFOLHA")));
        q.open();
        if (!q.eof()) {
            // Read before the close, as the message below still needs it.
            const DbValue empresa = q.value(0);
            q.close();
            MensagemOK(QStringLiteral("O Código de Agrupamento %1 já está cadastrado (%2)!\rInforme outro código.")
                           .arg(armazenado, empresa.isNull() ? QStringLiteral("sem entidade")
                                                             : QStringLiteral("entidade ") + empresa.asString()),
                       MsgIcon::Warning);
            return SaveOutcome::Failed;
        }
    }
    return Gravar();
}

// Among rows with the same entity, CPF and term, the one with the lowest RDB$DB_KEY is listed. IS
// NOT DISTINCT FROM treats two null dates as equal, so rows with an open end still count as
// repeated. There is no surrogate key, and the -1 stands for no DB value; the query has no such
// column either.
Tdm_AgPoliticoOrdenador::Tdm_AgPoliticoOrdenador(Connection& connection, QObject* parent)
    : RegisterDataModule(
          connection,
          {QStringLiteral("cdsORDENADOR"), QStringLiteral("ZUDAZ_ORDENADOR"),
           // Each orderer once per entity and term, by their key (CPF and
           // entity): a row stored again for the same person and term (the
           // name typed in other letters too) is not listed a second time;
           // an update or deletion reaches every such row by that key.
           QStringLiteral("SELECT O.CODIGO, O.NOME, O.UNIDADE, E.NOME AS DESCRICAO, O.DTPRESTACAO, O.DTPRESTACAO_FIM "
                          "FROM ZUDAZ_ORDENADOR O LEFT JOIN TABEMPRESA E ON E.EMPRESA = O.UNIDADE "
                          "WHERE NOT EXISTS (SELECT 1 FROM ZUDAZ_ORDENADOR D WHERE D.UNIDADE = O.UNIDADE "
                          "AND D.CODIGO = O.CODIGO AND D.DTPRESTACAO IS NOT DISTINCT FROM O.DTPRESTACAO "
                          "AND D.DTPRESTACAO_FIM IS NOT DISTINCT FROM O.DTPRESTACAO_FIM "
                          "AND D.RDB$DB_KEY < O.RDB$DB_KEY) "
                          "ORDER BY O.UNIDADE, O.NOME"),
           {QStringLiteral("CODIGO"), QStringLiteral("UNIDADE")}, QString(), QStringLiteral("UNIDADE"),
           QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO"), QStringLiteral("Unidade Orçamentária não Encontrada!"),
           QStringLiteral("Ordenadores de Despesa Cadastrados Com Sucesso!"),
           [](const RecordView& r) {
               return QStringLiteral("Ordenador %1 (%2)")
                   .arg(r[QStringLiteral("CODIGO")].asString().trimmed(), entidadeDe(r, QStringLiteral("UNIDADE")));
           }},
          -1, parent)
{
}

RegisterDataModule::Replicacao Tdm_AgPoliticoOrdenador::Replicar_Ordenador(const QString& cpf, const QString& nome,
                                                                           const QDate& inicio, const QDate& fim)
{
    // UNIDADE is not in the map because replicar sets it for each entity. A date that is not valid
    // is stored as null.
    return replicar(QStringLiteral("Deseja Cadastrar o Mesmo Ordenador de Despesa para Todas a Unidades Orçamentárias?"),
                    {{QStringLiteral("CODIGO"), DbValue(cpf)},
                     {QStringLiteral("NOME"), textoOuNulo(nome)},
                     {QStringLiteral("DTPRESTACAO"), dataOuNula(inicio)},
                     {QStringLiteral("DTPRESTACAO_FIM"), dataOuNula(fim)}});
}

// The surrogate key alone finds a row, so its CPF and entity can both be altered and the update
// still reaches it.
TDMResponsavelSiafic::TDMResponsavelSiafic(Connection& connection, int db, QObject* parent)
    : RegisterDataModule(
          connection,
          {QStringLiteral("cdsResponsavel"), QStringLiteral("ZUDAZ_RESPONSAVEL"),
           QStringLiteral("SELECT R.PK_ZUDAZ_RESPONSAVEL, R.CPF, R.NOME, R.EMPRESA, R.FONE, R.EMAIL, R.DB, "
                          "E.NOME AS DESCRICAO FROM ZUDAZ_RESPONSAVEL R LEFT JOIN TABEMPRESA E ON E.EMPRESA = R.EMPRESA "
                          "ORDER BY R.NOME"),
           {QStringLiteral("PK_ZUDAZ_RESPONSAVEL")}, QStringLiteral("PK_ZUDAZ_RESPONSAVEL"), QStringLiteral("EMPRESA"),
           QStringLiteral("DESCRICAO"), QStringLiteral("CPF"), QStringLiteral("Entidade Contábil não Encontrada!"),
           QStringLiteral("Responsáveis Cadastrados Com Sucesso!"),
           [](const RecordView& r) {
               return QStringLiteral("Responsável %1 (%2)")
                   .arg(r[QStringLiteral("CPF")].asString().trimmed(), entidadeDe(r, QStringLiteral("EMPRESA")));
           }},
          db, parent)
{
    // Kept here as well because the base class holds its own copy as private and
    // Replicar_Responsavel needs the value.
    dbCliente = db;
}

RegisterDataModule::Replicacao TDMResponsavelSiafic::Replicar_Responsavel(const QString& cpf, const QString& nome,
                                                                          const QString& email, const QString& fone)
{
    // replicar inserts by SQL and does not pass through the list's new-row hook, so DB has to be
    // given here; a negative number becomes null, as in the hook. The e-mail is cut to 30
    // characters and the phone to 11 before binding.
    return replicar(QStringLiteral("Deseja Cadastrar o Mesmo Responsável para Todas a Entidades Contábeis?"),
                    {{QStringLiteral("CPF"), DbValue(cpf)},
                     {QStringLiteral("NOME"), textoOuNulo(nome)},
                     {QStringLiteral("EMAIL"), textoOuNulo(email.left(30))},
                     {QStringLiteral("FONE"), textoOuNulo(fone.left(11))},
                     {QStringLiteral("DB"), dbCliente >= 0 ? DbValue(dbCliente) : DbValue()}});
}
