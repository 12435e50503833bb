/*
 * Keeps the client row of CADCLI and the module parameters in memory over one borrowed connection,
 * and reads or writes single columns on request. Creating the object or switching it with
 * refreshConnection sets the database context, adds absent columns and loads the row; the
 * parameters are read later, at the first RETORNA_PARAMETRO. Statements on the registers take
 * their condition from FiltraDB, which limits them to the current client database once the schema
 * version allows it. One Query object, FQuery, is shared by the version check, the row load and
 * the single-value reads, so a filter has to be built before FQuery receives its new SQL.
 */
#include "shell/CadCli.h"

#include "platform/db/DbError.h"
#include "platform/services/Errors.h"

#include <QRegularExpression>
#include <iterator>

QString EmpresaAtual;

namespace {

// The columns the register needs, with the statement that adds each one
// when an older database lacks it. Checked in this order.
struct ColunaExigida {
    // Table and column must be written in capitals: AtualizaCadCli compares them with catalogue
    // names turned to capitals, and a lower-case entry would look absent and have its ALTER run
    // again.
    const char* tabela;
    const char* coluna;
    const char* ddl;
};
const ColunaExigida kColunas[] = {
    {"CADCLI", "EST", "ALTER TABLE CADCLI ADD EST VARCHAR(2)"},
    {"CADCLI", "MEXER", "ALTER TABLE CADCLI ADD MEXER VARCHAR(4)"},
    {"CADCLI", "CGC", "ALTER TABLE CADCLI ADD CGC VARCHAR(18)"},
    {"CADCLI", "CLNT1", "ALTER TABLE CADCLI ADD CLNT1 VARCHAR(80)"},
    {"CADCLI", "CONTROLE_RESERVA", "ALTER TABLE CADCLI ADD CONTROLE_RESERVA VARCHAR(1)"},
    {"CADCLI", "CID", "ALTER TABLE CADCLI ADD CID VARCHAR(30)"},
    {"CADCLI", "SEMXML", "ALTER TABLE CADCLI ADD SEMXML VARCHAR(1)"},
    {"CADCLI", "CICLO_PPA", "ALTER TABLE CADCLI ADD CICLO_PPA INTEGER"},
    {"CADCLI", "PCASP", "ALTER TABLE CADCLI ADD PCASP VARCHAR(1)"},
    {"CADCLI", "CIDADE_IBGE", "ALTER TABLE CADCLI ADD CIDADE_IBGE VARCHAR(7)"},
    {"CADCLI", "CARREGA_XML", "ALTER TABLE CADCLI ADD CARREGA_XML VARCHAR(1)"},
    {"CADCLI", "EMPRESA", "ALTER TABLE CADCLI ADD EMPRESA INTEGER"},
    {"TABEMPRESA", "TIPO", "ALTER TABLE TABEMPRESA ADD TIPO INTEGER"},
};

// Schemas from this script on carry the client-database column DB.
constexpr int kScriptComDB = 15344;

// Flags count as set only for exactly "S": null, "s" and "S " with a trailing blank all give
// false.
bool ehS(const DbValue& v)
{
    return !v.isNull() && v.asString() == QStringLiteral("S");
}

// Accepts a letter followed by letters, digits, "_" or "$". "CICLO_PPA" passes; an empty name,
// "1ABC" and "EST = 1" do not.
bool identificadorSimples(const QString& nome)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*$"));
    return re.match(nome).hasMatch();
}

} // namespace

// The connection is borrowed, not owned, so it must outlive this object. FDB already holds _db
// when refreshConnection compares the two, but FAtualizado starts false, so the first load still
// happens if the connection is open.
TCadCli::TCadCli(Connection& _Conexao, int _db)
    : FQuery(std::make_unique<Query>(_Conexao)), FConexao(&_Conexao), FDB(_db)
{
    refreshConnection(_db);
}

TCadCli::~TCadCli() = default;

// With a negative code the connection is left as it is, and a closed one means nothing is loaded
// and the row values keep what they had. With a code of 0 or more the connection is opened first,
// so the context and the row load follow.
void TCadCli::refreshConnection(int _db)
{
    // Only a change of code makes the loaded row stale. Going from 3 to 4 reloads it; calling
    // again with 3 sets the context once more and leaves the row alone.
    if (_db != FDB)
        FAtualizado = false;
    FDB = _db;
    // Forgetting the script number makes EstruturaDB read VERSAO again at its next call on an open
    // connection.
    if (_db < 0)
        vNROSCRIPT = -1;
    else
        FConexao->ensureOpen();
    if (conectado()) {
        // The context is set before the upgrade and load, so the statements that follow already
        // run under the new client code.
        setContextoDB(*FConexao);
        AtualizaCadCli();
    }
}

void TCadCli::setContextoDB(Connection& _Conexao)
{
    if (!_Conexao.isOpen())
        return;
    try {
        _Conexao.execute(QStringLiteral("EXECUTE PROCEDURE SET_CONTEXTO('_DB', :DB)"),
                         {{QStringLiteral("DB"), QString::number(FDB)}});
    } catch (const std::exception&) {
        // The context is a courtesy to the database's own triggers; a
        // schema without the procedure works without it.
    }
}

// The schema version is read once and then answered from FEstruturaDB. While vNROSCRIPT is -1, as
// after an empty VERSAO table, each call on an open connection asks again. Script 15343 gives
// false and 15344 gives true.
bool TCadCli::EstruturaDB()
{
    if (conectado() && vNROSCRIPT <= -1) {
        FEstruturaDB = false;
        FQuery->close();
        FQuery->setSql(QStringLiteral("SELECT NROSCRIPT FROM VERSAO"));
        FQuery->open();
        if (!FQuery->eof()) {
            vNROSCRIPT = static_cast<int>(FQuery->value(QStringLiteral("NROSCRIPT")).asInt());
            FEstruturaDB = vNROSCRIPT >= kScriptComDB;
        }
        FQuery->close();
    }
    return FEstruturaDB;
}

// FDB is reported only when the schema has the DB column; on an older schema the answer is -1
// whatever code was given, and FiltraDB then adds no condition.
int TCadCli::DB()
{
    return EstruturaDB() ? FDB : -1;
}

// With code 3, alias "A" and "WHERE" the result is "  WHERE A.DB = 3 "; with both arguments empty
// it is " DB = 3 ". The blanks at both ends let callers join it to SQL without adding their own.
// The call may run the version query on FQuery, which closes whatever FQuery had open.
QString TCadCli::FiltraDB(const QString& ALIAS, const QString& TPFILTRO)
{
    const int db = DB();
    if (db < 0)
        return QString();
    QString prefixo;
    if (!TPFILTRO.trimmed().isEmpty())
        prefixo += u' ' + TPFILTRO.trimmed() + u' ';
    if (!ALIAS.trimmed().isEmpty())
        prefixo += ALIAS.trimmed() + u'.';
    return u' ' + prefixo + QStringLiteral("DB = ") + QString::number(db) + u' ';
}

// Does nothing while the row is current, so repeated refreshes cost no queries. The upgrade must
// come before the load, because the SELECT names columns that an older table may lack.
void TCadCli::AtualizaCadCli()
{
    if (!conectado() || FAtualizado)
        return;
    // The cached parameters belong to the previous client code, so they are dropped together with
    // the row.
    FECHA_CDS_PARAMETRO();

    // Older databases lack some columns: add each one that is missing. A
    // failure ends the upgrade quietly; start-up goes on with what exists.
    try {
        QStringList pares;
        // Builds one condition per table and column, so a single catalogue query covers the whole
        // list.
        for (const auto& c : kColunas)
            pares << QStringLiteral("(RF.RDB$RELATION_NAME = '%1' AND RF.RDB$FIELD_NAME = '%2')")
                         .arg(QLatin1String(c.tabela), QLatin1String(c.coluna));
        FQuery->close();
        // TRIM is needed because Firebird's catalogue names come padded with blanks, which would
        // defeat the comparison below.
        FQuery->setSql(QStringLiteral("SELECT TRIM(RF.RDB$RELATION_NAME) AS TBL,\r\n"
                                      "TRIM(RF.RDB$FIELD_NAME) AS CLMN\r\n"
                                      "FROM RDB$RELATION_FIELDS RF\r\n"
                                      "WHERE ")
                       + pares.join(QStringLiteral(" OR\r\n")));
        std::set<std::pair<QString, QString>> existentes;
        for (FQuery->open(); !FQuery->eof(); FQuery->next())
            existentes.insert({FQuery->value(0).asString().toUpper(), FQuery->value(1).asString().toUpper()});
        FQuery->close();
        for (const auto& c : kColunas) {
            // The first ALTER that fails leaves the loop, so the columns after it in the list are
            // not added in this run.
            if (!existentes.count({QLatin1String(c.tabela), QLatin1String(c.coluna)}))
                FConexao->executeRaw(QLatin1String(c.ddl));
        }
    } catch (const std::exception&) {
        FQuery->close();
    }

    FQuery->close();
    // FiltraDB is evaluated as an argument, so its own use of FQuery is over before setSql stores
    // this text.
    FQuery->setSql(QStringLiteral("SELECT CC.EST,\r\nCC.MEXER,\r\nCC.CGC,\r\nCC.SEMXML,\r\nCC.CLNT1,\r\n"
                                  "CC.CICLO_PPA,\r\nCC.CONTROLE_RESERVA,\r\nCC.CID,\r\nCC.CGC,\r\n"
                                  "CC.ENDERE,\r\nCC.PCASP,\r\nCC.CIDADE_IBGE,\r\nCC.CARREGA_XML,\r\n"
                                  "CC.EMPRESA,\r\nCC.ORDCRE\r\nFROM CADCLI CC\r\n")
                   + FiltraDB(QStringLiteral("CC"), QStringLiteral("WHERE")));
    FQuery->open();
    // Set only after the query has opened: if open throws, the flag stays false and the next
    // refreshConnection tries again.
    FAtualizado = true;
    const bool row = !FQuery->eof();
    // Without a client row each value becomes a null DbValue, which overwrites what an earlier
    // client left in the fields and turns the flags false.
    auto v = [&](const char* name) { return row ? FQuery->value(QLatin1String(name)) : DbValue(); };
    FEstado = v("EST").asString();
    FExercicio = v("MEXER").asString();
    FCNPJ = v("CGC").asString();
    FSEMXML = ehS(v("SEMXML"));
    FCLNT1 = v("CLNT1").asString();
    FCicloPPA = static_cast<int>(v("CICLO_PPA").asInt());
    FCONTROLE_RESERVA = ehS(v("CONTROLE_RESERVA"));
    FCidade = v("CID").asString();
    FENDERECO = v("ENDERE").asString();
    FPCASP = ehS(v("PCASP"));
    FCidade_IBGE = v("CIDADE_IBGE").asString();
    FCarregaXML = ehS(v("CARREGA_XML"));
    FOrdcre = ehS(v("ORDCRE"));
    FQuery->close();
}

// Clears the flags along with the maps. FConfigAberto being false is what makes the next
// RETORNA_PARAMETRO read the tables again.
void TCadCli::FECHA_CDS_PARAMETRO()
{
    FConfigAberto = false;
    FEmpresaAberto = false;
    FCdsConfig_ZOBE.clear();
    FCdsConfig_ZOBE_Empresa.clear();
}

// Fills both maps in one go: the general values keyed by module and parameter, then the per-entity
// values keyed by the general row's key and the entity code. It uses Query objects of its own, so
// FQuery is free for the version check inside FiltraDB.
void TCadCli::carregaParametros()
{
    FUsaPorEmpresa = true;
    FCdsConfig_ZOBE.clear();
    FCdsConfig_ZOBE_Empresa.clear();
    const QString filtro = FiltraDB(QStringLiteral("A"), QStringLiteral("WHERE"));
    auto carrega = [&](const QString& sql, bool comChave) {
        Query q(*FConexao, sql);
        for (q.open(); !q.eof(); q.next()) {
            Parametro p;
            p.pk = comChave ? q.value(QStringLiteral("PK_CONFIG_ZOBE")).asInt() : 0;
            p.valor = q.value(QStringLiteral("VALOR")).asString();
            // The first row of a pair wins, as an index seek finds it.
            FCdsConfig_ZOBE.emplace(std::make_pair(q.value(QStringLiteral("MODULO")).asString(),
                                                   q.value(QStringLiteral("PARAMETRO")).asString()),
                                    p);
        }
    };
    try {
        carrega(QStringLiteral("SELECT A.PK_CONFIG_ZOBE, A.MODULO, A.PARAMETRO, A.VALOR FROM CONFIG_ZOBE A ") + filtro,
                true);
    } catch (const DbError&) {
        // A schema without the key column: parameters still answer, without
        // the per-entity values that hang on the key.
        FCdsConfig_ZOBE.clear();
        // An error in this second attempt goes to the caller with FConfigAberto still false, so
        // the next lookup starts the load afresh.
        carrega(QStringLiteral("SELECT A.MODULO, A.PARAMETRO, A.VALOR FROM CONFIG_ZOBE A ") + filtro, false);
        FUsaPorEmpresa = false;
    }
    // The general values are usable from here on, even when the per-entity table below cannot be
    // read.
    FConfigAberto = true;

    if (FUsaPorEmpresa) {
        try {
            Query q(*FConexao,
                    QStringLiteral("SELECT A.PK_CONFIG_ZOBE_EMPRESA, A.FK_CONFIG_ZOBE, A.EMPRESA, A.VALOR "
                                   "FROM CONFIG_ZOBE_EMPRESA A INNER JOIN CONFIG_ZOBE B ON B.PK_CONFIG_ZOBE = "
                                   "A.FK_CONFIG_ZOBE WHERE (COALESCE(B.PARAMETROPOR, '') = 'E') ")
                        + FiltraDB(QStringLiteral("A"), QStringLiteral("AND")));
            for (q.open(); !q.eof(); q.next())
                FCdsConfig_ZOBE_Empresa.emplace(
                    std::make_pair(q.value(QStringLiteral("FK_CONFIG_ZOBE")).asInt(),
                                   q.value(QStringLiteral("EMPRESA")).asInt()),
                    q.value(QStringLiteral("VALOR")).asString());
            // Both this flag and FUsaPorEmpresa must hold for an override to be looked up, so a
            // failed read leaves the general values in force.
            FEmpresaAberto = true;
        } catch (const DbError&) {
            FCdsConfig_ZOBE_Empresa.clear();
            FUsaPorEmpresa = false;
        }
    }
}

// The lookup distinguishes capitals, and the general row must exist: a pair absent from
// CONFIG_ZOBE gives an empty text before any override is considered.
QString TCadCli::RETORNA_PARAMETRO(const QString& MODULO, const QString& PARAMETRO)
{
    if (!conectado())
        return QString();
    if (!FConfigAberto)
        carregaParametros();
    const auto it = FCdsConfig_ZOBE.find({MODULO, PARAMETRO});
    if (it == FCdsConfig_ZOBE.end())
        return QString();
    QString result = it->second.valor.trimmed();
    // Read at each call, while the map holds the rows of all entities, so a new entity code takes
    // effect without reloading.
    const QString empresa = EmpresaAtual.trimmed();
    if (FUsaPorEmpresa && FEmpresaAberto && !empresa.isEmpty()) {
        bool ok = false;
        const qlonglong codigo = empresa.toLongLong(&ok);
        if (!ok)
            throw ConversionError(QStringLiteral("'%1' não é um valor inteiro válido").arg(empresa));
        // If the general row has key 12 and the entity is "3", the pair {12, 3} is sought. An
        // override found here wins even when it is blank.
        const auto e = FCdsConfig_ZOBE_Empresa.find({it->second.pk, codigo});
        if (e != FCdsConfig_ZOBE_Empresa.end())
            result = e->second.trimmed();
    }
    return result;
}

QString TCadCli::GetCampo(const QString& campo)
{
    if (!conectado())
        return QString();
    FQuery->close();
    FQuery->setSql(QStringLiteral("select * from cadcli ") + FiltraDB(QString(), QStringLiteral("WHERE")));
    FQuery->open();
    // The column is checked on the open result and before the row, so an unknown name throws even
    // when the table is empty.
    if (!FQuery->hasColumn(campo)) {
        FQuery->close();
        throw AppError(QStringLiteral("Campo: ") + campo + QStringLiteral(" não encontrado na tabela cadcli.\r\n")
                       + QStringLiteral("Por favor atualizar o sistema ou entra em contato com o nosso suporte"));
    }
    const QString v = FQuery->eof() ? QString() : FQuery->value(campo).asString();
    FQuery->close();
    return v;
}

void TCadCli::SetCampo(const QString& campo, const QString& valor)
{
    // The column name goes into the statement's text: only a plain name.
    if (!identificadorSimples(campo))
        throw AppError(QStringLiteral("Nome de campo inválido para a tabela cadcli: \"%1\".").arg(campo));
    if (!conectado())
        return;
    // An empty filter leaves the UPDATE without a WHERE.
    const QString filtro = FiltraDB(QString(), QStringLiteral("WHERE"));
    if (!valor.isEmpty())
        FConexao->execute(QStringLiteral("UPDATE CADCLI SET ") + campo + QStringLiteral(" = :VALOR") + filtro,
                          {{QStringLiteral("VALOR"), valor}});
    else
        FConexao->execute(QStringLiteral("UPDATE CADCLI SET ") + campo + QStringLiteral(" = NULL ") + filtro);
}

// The SQL arrives complete, its filter already built, because FQuery is reused here. A closed
// connection and an empty result both give an empty text, and rows after the first are ignored.
QString TCadCli::primeiroValor(const QString& sql, const QString& campo)
{
    if (!conectado())
        return QString();
    FQuery->close();
    FQuery->setSql(sql);
    FQuery->open();
    const QString v = FQuery->eof() ? QString() : FQuery->value(campo).asString();
    FQuery->close();
    return v;
}

QString TCadCli::Empresa()
{
    return primeiroValor(QStringLiteral("select empresa from cadcli ")
                             + FiltraDB(QStringLiteral("CADCLI"), QStringLiteral("WHERE")),
                         QStringLiteral("empresa"));
}

QString TCadCli::EmpresaTipo()
{
    // The SQL ends inside the join's ON clause, hence "AND" here and not "WHERE".
    return primeiroValor(QStringLiteral("select a.tipo from tabempresa a inner join cadcli b on b.empresa = a.empresa ")
                             + FiltraDB(QStringLiteral("B"), QStringLiteral("AND")),
                         QStringLiteral("Tipo"));
}

bool TCadCli::Implantado()
{
    // A null orcamento counts as IMPLANTADO through the coalesce, while no row or a closed
    // connection gives false.
    return primeiroValor(QStringLiteral("select coalesce(orcamento, 'IMPLANTADO') as orcamento from cadcli ")
                             + FiltraDB(QStringLiteral("CADCLI"), QStringLiteral("WHERE")),
                         QStringLiteral("orcamento"))
        == QStringLiteral("IMPLANTADO");
}

QString TCadCli::lei(const QString& campo, const QString& tipo)
{
    if (!conectado())
        return QString();
    const QString filtro = FiltraDB(QStringLiteral("AUTORCAM"), QStringLiteral("WHERE"));
    // `tipo` is one of the fixed law kinds below, never outside input.
    const QString sql = QStringLiteral("select ") + campo + QStringLiteral(" from AUTORCAM ")
        + (filtro.isEmpty() ? QStringLiteral("where tipolei = '") : filtro + QStringLiteral(" and tipolei = '"))
        + tipo + u'\'';
    return primeiroValor(sql, campo);
}

QString TCadCli::PKLeiPPAInicial() { return lei(QStringLiteral("PK_AUTORCAM"), QStringLiteral("PPA")); }
QString TCadCli::PKLeiLDOInicial() { return lei(QStringLiteral("PK_AUTORCAM"), QStringLiteral("LDO")); }
QString TCadCli::LeiPPAInicial() { return lei(QStringLiteral("LEI"), QStringLiteral("PPA")); }
QString TCadCli::LeiLDOInicial() { return lei(QStringLiteral("LEI"), QStringLiteral("LDO")); }
QString TCadCli::LeiLOAInicial() { return lei(QStringLiteral("LEI"), QStringLiteral("LOA")); }

// The caller passes the cache field by reference, and it is filled at the first successful read. A
// filled cache answers even while the connection is closed; a blank one is queried at each call.
QString TCadCli::trava(QString& cache, const QString& coluna)
{
    if (cache.trimmed().isEmpty() && conectado())
        cache = primeiroValor(QStringLiteral("select ") + coluna + QStringLiteral(" FROM CADCLI ")
                                  + FiltraDB(QString(), QStringLiteral("WHERE")),
                              coluna);
    return cache;
}

QString TCadCli::TRAVA() { return trava(FTRAVA, QStringLiteral("TRAVA")); }
QString TCadCli::TRAVADIARIO() { return trava(FTRAVADIARIO, QStringLiteral("TRAVADIARIO")); }
void TCadCli::setTRAVA(const QString& valor) { SetCampo(QStringLiteral("TRAVA"), valor); }
void TCadCli::setTRAVADIARIO(const QString& valor) { SetCampo(QStringLiteral("TRAVADIARIO"), valor); }
