/*
 * Checks TCadCli, the reader of the CADCLI row, against a real exercise database: the columns it
 * adds when constructed, the row it loads, the filter it builds for a client database, and its
 * parameter and column look-ups. A test first shapes the schema or rows through the fixture's
 * connection, then constructs TCadCli on that same connection, because construction is what
 * upgrades and loads. Later changes made through the connection show which answers are kept in the
 * object and which are read again. EmpresaAtual is shared by the whole process, so the tests that
 * set it clear it again.
 */
#include "fixtures/ExerciseFixture.h"
#include "platform/db/DbError.h"
#include "platform/services/Errors.h"
#include "shell/BaseDados.h"
#include "shell/CadCli.h"

#include <gtest/gtest.h>

namespace {

// Each test works on its own copy of the exercise, since several change
// the schema.
class ClientRegister : public ::testing::Test {
protected:
    void SetUp() override { ex = std::make_unique<ExerciseFixture>(2026); }
    Connection& db() { return ex->host(); }
    void exec(const QString& sql) { db().executeRaw(sql); }
    // Columns of a table in their order.
    QStringList columns(const QString& table)
    {
        // Firebird pads the names in its system tables with blanks; untrimmed, they would not
        // match the plain names the tests look for.
        Query q(db(), "SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :T "
                      "ORDER BY RDB$FIELD_POSITION");
        q.setParam("T", table);
        QStringList out;
        for (q.open(); !q.eof(); q.next())
            out << q.value(0).asString();
        return out;
    }
    std::unique_ptr<ExerciseFixture> ex;
};

} // namespace

TEST_F(ClientRegister, UpgradeAddsMissingColumnsInOrderThenLoadsTheRow)
{
    // The columns are taken away so that the constructor has to add them back.
    exec("ALTER TABLE CADCLI DROP MEXER, DROP PCASP, DROP CIDADE_IBGE");
    exec("ALTER TABLE TABEMPRESA DROP TIPO");
    // The values cover the getters' edge cases: a null CICLO_PPA must read as 0, a lower-case 's'
    // and a null flag as false.
    db().execute("UPDATE CADCLI SET EST = 'PB', CGC = '12', CLNT1 = 'PREFEITURA', CICLO_PPA = NULL, CID = 'CIDADE', "
                 "ENDERE = 'RUA', SEMXML = 's', CONTROLE_RESERVA = 'S', CARREGA_XML = NULL, ORDCRE = 'S'");

    TCadCli cad(db(), -1);
    const QStringList cadcli = columns("CADCLI");
    ASSERT_TRUE(cadcli.contains("MEXER"));
    ASSERT_TRUE(cadcli.contains("PCASP"));
    // The upgrade has to add the three columns in a fixed order: MEXER, then PCASP, then
    // CIDADE_IBGE.
    EXPECT_LT(cadcli.indexOf("MEXER"), cadcli.indexOf("PCASP"));
    EXPECT_LT(cadcli.indexOf("PCASP"), cadcli.indexOf("CIDADE_IBGE"));
    EXPECT_TRUE(columns("TABEMPRESA").contains("TIPO"));

    EXPECT_EQ(cad.Estado(), "PB");
    // MEXER, where the year is kept, was dropped and added again, so it holds no value and the
    // year reads as empty.
    EXPECT_EQ(cad.Exercicio(), "");
    EXPECT_EQ(cad.CNPJ(), "12");
    EXPECT_EQ(cad.CLNT1(), "PREFEITURA");
    EXPECT_EQ(cad.CICLO_PPA(), 0);
    EXPECT_EQ(cad.CIDADE(), "CIDADE");
    EXPECT_EQ(cad.ENDERECO(), "RUA");
    // A flag is set only by exactly "S".
    EXPECT_FALSE(cad.SEMXML());
    EXPECT_TRUE(cad.CONTROLE_RESERVA());
    EXPECT_FALSE(cad.CARREGAXML());
    EXPECT_TRUE(cad.GeraOrdemCreditoAutomatico());
    EXPECT_FALSE(cad.PCASP());
    // The procedure received the client-database number as text.
    EXPECT_EQ(db().scalar("SELECT RDB$GET_CONTEXT('USER_SESSION', '_DB') FROM RDB$DATABASE").asString(), "-1");
}

TEST_F(ClientRegister, FailedUpgradeIsQuietAndStartGoesOn)
{
    // The entity table is gone: adding its column fails, the row still loads.
    exec("DROP TABLE TABEMPRESA");
    // The constructor also hands this procedure the client-database number; that failure must stay
    // as quiet as the missing table's.
    exec("DROP PROCEDURE SET_CONTEXTO");
    TCadCli cad(db(), -1);
    EXPECT_EQ(cad.Exercicio(), "2026");
    EXPECT_EQ(cad.Estado(), "PB");
}

TEST_F(ClientRegister, ClosedConnectionIsLeftClosed)
{
    // With -1 as the client database, neither the constructor nor the getters may open the
    // connection; they answer with empty text or false.
    db().close();
    TCadCli cad(db(), -1);
    EXPECT_FALSE(db().isOpen());
    EXPECT_EQ(cad.Exercicio(), "");
    EXPECT_EQ(cad.GetCampo("MEXER"), "");
    EXPECT_EQ(cad.Empresa(), "");
    EXPECT_FALSE(cad.Implantado());
    // Writing on a closed connection is dropped without an error.
    cad.SetCampo("MEXER", "1999");
    EXPECT_FALSE(db().isOpen());
    // A client database of 0 or more opens it.
    cad.refreshConnection(1);
    EXPECT_TRUE(db().isOpen());
    EXPECT_EQ(cad.Exercicio(), "2026");
}

TEST_F(ClientRegister, ScriptNumberDecidesTheClientDatabaseFilter)
{
    // The filter exists from script 15344 on and only for a client database of 0 or more. The
    // alias is trimmed: script 15344, database 3, alias " B " and kind "AND" give "  AND B.DB = 3
    // ". An empty alias leaves out the dot, an empty kind leaves a single leading blank. The
    // blanks are part of what is compared.
    struct Case {
        int script;
        int db;
        const char* alias;
        const char* kind;
        const char* filter;
    } cases[] = {
        {15343, 3, "A", "WHERE", ""},
        {15344, 3, "A", "WHERE", "  WHERE A.DB = 3 "},
        {15344, 3, "", "WHERE", "  WHERE DB = 3 "},
        {15344, 3, " B ", "AND", "  AND B.DB = 3 "},
        {15344, 3, "C", "", " C.DB = 3 "},
        {16000, 0, "", "", " DB = 0 "},
        {16000, -1, "A", "WHERE", ""},
    };
    for (const auto& c : cases) {
        db().execute("UPDATE VERSAO SET NROSCRIPT = :N", {{"N", c.script}});
        TCadCli cad(db(), c.db);
        // Below script 15344 the number passed in is ignored: the first case passes 3 and reads
        // back -1.
        EXPECT_EQ(cad.DB(), c.script >= 15344 ? c.db : -1) << c.script;
        EXPECT_EQ(cad.NROSCRIPT(), c.script);
        EXPECT_EQ(cad.FiltraDB(QLatin1String(c.alias), QLatin1String(c.kind)), QLatin1String(c.filter))
            << c.script << " " << c.alias << " " << c.kind;
    }
}

TEST_F(ClientRegister, RowOfTheClientDatabaseOnly)
{
    // A script number past 15344, so that rows are chosen by their DB column.
    db().execute("UPDATE VERSAO SET NROSCRIPT = 16000");
    // Stands beside the fixture's own row, which belongs to client database 1 and is loaded by
    // refreshConnection(1) below.
    db().execute("INSERT INTO CADCLI (PK_CADCLI, DB, MEXER, EST) VALUES (2, 2, '2025', 'RN')");
    TCadCli cad(db(), 2);
    EXPECT_EQ(cad.Exercicio(), "2025");
    EXPECT_EQ(cad.Estado(), "RN");
    cad.refreshConnection(1);
    EXPECT_EQ(cad.Exercicio(), "2026");
    EXPECT_EQ(cad.Estado(), "PB");
    // An empty date is stored as null; the count of 2 covers the rows of both client databases.
    cad.setTRAVA("");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM CADCLI WHERE TRAVA IS NULL").asInt(), 2);
}

TEST_F(ClientRegister, ModuleParametersWithPerEntityOverride)
{
    db().execute("INSERT INTO CONFIG_ZOBE (PK_CONFIG_ZOBE, MODULO, PARAMETRO, VALOR, PARAMETROPOR) VALUES "
                 "(1, 'ZUDAZ', 'DIAS', ' 12 ', NULL)");
    // PARAMETROPOR 'E' lets an entity have its own value; DIAS above has null there and one value
    // for all.
    db().execute("INSERT INTO CONFIG_ZOBE (PK_CONFIG_ZOBE, MODULO, PARAMETRO, VALOR, PARAMETROPOR) VALUES "
                 "(2, 'ZUDAZ', 'CONTA', 'GERAL', 'E')");
    db().execute("INSERT INTO CONFIG_ZOBE_EMPRESA (PK_CONFIG_ZOBE_EMPRESA, FK_CONFIG_ZOBE, EMPRESA, VALOR) VALUES "
                 "(1, 2, 7, ' DA SETE ')");
    TCadCli cad(db(), -1);
    // CONTA with entity 7 finds the row in CONFIG_ZOBE_EMPRESA and gives "DA SETE"; entity 8 has
    // no row and falls back to "GERAL". Values come back trimmed, and module names match by exact
    // case, so "zudaz" finds nothing.
    struct Case {
        const char* modulo;
        const char* parametro;
        const char* empresa;
        const char* valor;
    } cases[] = {
        {"ZUDAZ", "DIAS", "", "12"},        {"ZUDAZ", "NENHUM", "", ""},   {"zudaz", "DIAS", "", ""},
        {"ZUDAZ", "CONTA", "", "GERAL"},    {"ZUDAZ", "CONTA", "7", "DA SETE"},
        {"ZUDAZ", "CONTA", " 8 ", "GERAL"}, {"ZUDAZ", "DIAS", "7", "12"},
    };
    for (const auto& c : cases) {
        // Read at the time of the call, so one object serves all the cases.
        EmpresaAtual = QLatin1String(c.empresa);
        EXPECT_EQ(cad.RETORNA_PARAMETRO(QLatin1String(c.modulo), QLatin1String(c.parametro)), QLatin1String(c.valor))
            << c.parametro << " " << c.empresa;
    }
    EmpresaAtual.clear();

    // Loaded once: a later change is seen after the copies are closed.
    db().execute("UPDATE CONFIG_ZOBE SET VALOR = '30' WHERE PK_CONFIG_ZOBE = 1");
    EXPECT_EQ(cad.RETORNA_PARAMETRO("ZUDAZ", "DIAS"), "12");
    cad.FECHA_CDS_PARAMETRO();
    EXPECT_EQ(cad.RETORNA_PARAMETRO("ZUDAZ", "DIAS"), "30");

    // A closed connection answers nothing and is not opened.
    db().close();
    EXPECT_EQ(cad.RETORNA_PARAMETRO("ZUDAZ", "DIAS"), "");
    EXPECT_FALSE(db().isOpen());
}

TEST_F(ClientRegister, ParametersWithoutTheKeyColumn)
{
    // This table has neither PK_CONFIG_ZOBE nor PARAMETROPOR, so an entity's own value cannot be
    // looked up. The current entity is set all the same, and the general value must still come
    // back.
    exec("RECREATE TABLE CONFIG_ZOBE (MODULO VARCHAR(30), PARAMETRO VARCHAR(60), VALOR VARCHAR(255))");
    db().execute("INSERT INTO CONFIG_ZOBE (MODULO, PARAMETRO, VALOR) VALUES ('ZUDAZ', 'DIAS', '5')");
    TCadCli cad(db(), -1);
    EmpresaAtual = "7";
    EXPECT_EQ(cad.RETORNA_PARAMETRO("ZUDAZ", "DIAS"), "5");
    EmpresaAtual.clear();
}

TEST_F(ClientRegister, GenericColumnAccess)
{
    TCadCli cad(db(), -1);
    EXPECT_EQ(cad.GetCampo("mexer"), "2026");
    try {
        cad.GetCampo("NAO_EXISTE");
        // FAIL returns from the test instead of throwing, so the catch below cannot hide a missing
        // error.
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_TRUE(e.message().startsWith("Campo: NAO_EXISTE não encontrado na tabela cadcli.\r\n")) << e.message().toStdString();
    }
    // The apostrophe would end the SQL text early if the value were pasted into the statement.
    cad.SetCampo("CLNT1", "D'ÁVILA");
    EXPECT_EQ(cad.GetCampo("CLNT1"), "D'ÁVILA");
    cad.SetCampo("CLNT1", "");
    EXPECT_TRUE(db().scalar("SELECT CLNT1 FROM CADCLI").isNull());
    // Only a plain column name reaches the statement.
    for (const char* bad : {"CLNT1 = 'X', MEXER", "CLNT1--", "", "1ABC", "CLNT1;"})
        EXPECT_THROW(cad.SetCampo(QLatin1String(bad), "X"), AppError) << bad;
    // Still null after the refused names, so none of them changed the row.
    EXPECT_TRUE(db().scalar("SELECT CLNT1 FROM CADCLI").isNull());
}

TEST_F(ClientRegister, PropertyQueries)
{
    db().execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (1, 'PREFEITURA', 4)");
    db().execute("UPDATE CADCLI SET EMPRESA = 1, ORCAMENTO = NULL");
    // The initial laws are told apart by TIPOLEI; there is no LOA row, so that query must answer
    // with empty text.
    db().execute("INSERT INTO AUTORCAM (PK_AUTORCAM, DB, LEI, TIPOLEI) VALUES (10, 1, '100/2025', 'PPA')");
    db().execute("INSERT INTO AUTORCAM (PK_AUTORCAM, DB, LEI, TIPOLEI) VALUES (11, 1, '101/2025', 'LDO')");
    TCadCli cad(db(), -1);
    EXPECT_EQ(cad.Empresa(), "1");
    EXPECT_EQ(cad.EmpresaTipo(), "4");
    // A null ORCAMENTO counts as implanted, 'ELABORACAO' does not. The same object sees the
    // change, so this answer is not kept as the lock dates are.
    EXPECT_TRUE(cad.Implantado());
    db().execute("UPDATE CADCLI SET ORCAMENTO = 'ELABORACAO'");
    EXPECT_FALSE(cad.Implantado());
    EXPECT_EQ(cad.LeiPPAInicial(), "100/2025");
    EXPECT_EQ(cad.PKLeiPPAInicial(), "10");
    EXPECT_EQ(cad.LeiLDOInicial(), "101/2025");
    EXPECT_EQ(cad.PKLeiLDOInicial(), "11");
    EXPECT_EQ(cad.LeiLOAInicial(), "");

    // The lock dates are cached once read.
    db().execute("UPDATE CADCLI SET TRAVA = '2026-01-31'");
    EXPECT_EQ(cad.TRAVA(), "31/01/2026");
    db().execute("UPDATE CADCLI SET TRAVA = '2026-02-28'");
    EXPECT_EQ(cad.TRAVA(), "31/01/2026");
    EXPECT_EQ(cad.TRAVADIARIO(), "");
}
