/*
 * Builds Tdm, the shell's data module, over the database files of a temporary exercise and checks
 * its start, its datasets and its failures. The fixture makes the exercise's folder the program
 * folder, so the constructor takes no arguments and finds the ini and the databases there. A test
 * that spoils the start changes the ini, a file name or the register before it builds the module.
 * ScopedScriptedMessages is created ahead of the module, because the constructor itself may show a
 * message and ask for the program's end. The global dm points to the module while it lives and is
 * null after its destruction or a failed start.
 */
#include "shell/ProgramFolderExercise.h"
#include "fixtures/ExerciseFixture.h"
#include "platform/ini/IniFile.h"
#include "platform/os/AppPaths.h"
#include "platform/services/Errors.h"
#include "platform/services/MessageService.h"
#include "shell/BaseDados.h"
#include "shell/CadCli.h"
#include "shell/ConfigPaths.h"
#include "shell/ErrorHandlerInstall.h"
#include "shell/pcasp/IPCASP.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The program's message for a database that is not there, naming the file
// it looked for.
QString naoEncontrada(const QString& caminho)
{
    // The tests compare the whole text, so the path must match to the letter, folder separators
    // included.
    return QStringLiteral("Base de Dados do sistema não encontrada %1 !!! O Sistema será finalizado.").arg(caminho);
}

using DataModuleTest = ProgramFolderExercise;

} // namespace

// The module lives in an inner block so that its destructor has run by the time dm is checked for
// null at the end.
TEST_F(DataModuleTest, StartsOnTheExerciseAndLeavesBothConnectionsClosed)
{
    ScopedScriptedMessages msgs;
    {
        Tdm module;
        EXPECT_EQ(dm, &module);
        EXPECT_TRUE(msgs->shown().empty());
        EXPECT_FALSE(msgs->endRequested());
        EXPECT_EQ(module.CadCli->Exercicio(), "2026");
        EXPECT_EQ(module.CadCli->Estado(), "PB");
        EXPECT_TRUE(module.CdsCliente.isActive());
        EXPECT_EQ(module.CdsCliente.fieldByName("mexer").asString(), "2026");
        // The entity table is not opened by the start; whoever needs it opens it, as the next test
        // does.
        EXPECT_FALSE(module.cdsempresa.isActive());
        ASSERT_TRUE(module.PCASP_OBJ);
        // The row that SetUp inserts for PB drives these values. Revenue and plan are flagged 'S'
        // and answer with the standard state, "SP"; expense is flagged 'N' and keeps the
        // exercise's own state, "PB".
        EXPECT_EQ(module.PCASP_OBJ->GetUF_RECEITA(), "SP");
        EXPECT_EQ(module.PCASP_OBJ->GetUF_DESPESA(), "PB");
        EXPECT_EQ(module.PCASP_OBJ->GetUF_PLANO(), "SP");
        EXPECT_TRUE(module.PCASP_OBJ->GetUtilizaPlanoPadrao());

        // The rules object closed both connections; the host one reopens
        // at the next query, through its before-connect step.
        EXPECT_FALSE(module.Conexao.isOpen());
        EXPECT_FALSE(module.ConexaoPCASP.isOpen());
        // No explicit open is needed: scalar() on a closed connection opens it and leaves it open,
        // which the next check relies on.
        EXPECT_EQ(module.Conexao.scalar("SELECT MEXER FROM CADCLI").asString(), "2026");
        EXPECT_TRUE(module.Conexao.isOpen());
        EXPECT_EQ(module.Conexao.params().database, ex->hostDatabasePath());
        EXPECT_EQ(module.ConexaoPCASP.scalar("SELECT COUNT(*) FROM ESTADOS_PCASP").asInt(), 1);
        EXPECT_EQ(module.ConexaoPCASP.params().database, ex->pcaspDatabasePath());

        // A parameter asked for right after start-up is answered.
        module.Conexao.close();
        module.Conexao.execute("INSERT INTO CONFIG_ZOBE (PK_CONFIG_ZOBE, MODULO, PARAMETRO, VALOR) "
                               "VALUES (1, 'ZUDAZ', 'X', 'S')");
        // The insert has reopened the connection, so it is closed again to put RETORNA_PARAMETRO
        // in the state it meets right after start-up.
        module.Conexao.close();
        EXPECT_EQ(module.RETORNA_PARAMETRO("ZUDAZ", "X"), "S");

        // The client-database filter of the register, for the save-error interpreter.
        EXPECT_EQ(RetornaFiltroDB("A", "WHERE"), "");
    }
    // Destroying the module clears the global, so later code cannot reach a dead object through
    // it.
    EXPECT_EQ(dm, nullptr);
}

TEST_F(DataModuleTest, EntityTableWithEveryColumnAndNewRowsOfTheClientDatabase)
{
    ScopedScriptedMessages msgs;
    Tdm module;
    // Entity 2 goes in before entity 1, yet the first record read below is PREFEITURA, entity 1:
    // the order comes from the dataset's query and not from insertion.
    module.Conexao.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (2, 'CÂMARA', 201002)");
    module.Conexao.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (1, 'PREFEITURA', 201001)");
    module.cdsempresa.open();
    // The dataset declares its fields itself, so this count and the first and last names have to
    // change together with the declared columns of TABEMPRESA.
    EXPECT_EQ(module.cdsempresa.fieldCount(), 198);
    EXPECT_EQ(module.cdsempresa.fieldDefs().front().name, "EMPRESA");
    EXPECT_EQ(module.cdsempresa.fieldDefs().back().name, "LOGOEMP");
    ASSERT_EQ(module.cdsempresa.recordCount(), 2);
    EXPECT_EQ(module.cdsempresa.fieldByName("NOME").asString(), "PREFEITURA");
    module.cdsempresa.edit();
    module.cdsempresa.fieldByName("CODMUNTCE").setValue(201);
    module.cdsempresa.post();
    // post() changes only the copy in memory; applyUpdates(0) sends it to the database and
    // tolerates no errors. The scalar that follows reads the table itself to prove that the value
    // arrived.
    EXPECT_TRUE(module.cdsempresa.applyUpdates(0).ok());
    EXPECT_EQ(module.Conexao.scalar("SELECT CODMUNTCE FROM TABEMPRESA WHERE EMPRESA = 1").asInt(), 201);
    // Closed so that the open() after the column is dropped has to run the query again.
    module.cdsempresa.close();

    // A database without one of the columns cannot open the table.
    module.Conexao.executeRaw("ALTER TABLE TABEMPRESA DROP LINK_PORTALTRANSP");
    EXPECT_ANY_THROW(module.cdsempresa.open());

    // New rows of the in-memory tables take the register's client database.
    EXPECT_EQ(ClientDataSet::clientDbNumber(), -1);
}

TEST_F(DataModuleTest, OrdererOfABudgetUnit)
{
    ScopedScriptedMessages msgs;
    Tdm module;
    // The primary key on CODIGO and UNIDADE is what refuses the duplicate row at the end of this
    // test.
    module.Conexao.executeRaw("RECREATE TABLE ZUDAZ_ORDENADOR (CODIGO VARCHAR(11) NOT NULL, UNIDADE VARCHAR(10) NOT NULL, "
                              "NOME VARCHAR(80), DTPRESTACAO DATE, DTPRESTACAO_FIM DATE, PRIMARY KEY (CODIGO, UNIDADE))");
    // ZUDAZ_ORDENADOR has no DESCRICAO column. The dataset takes it from the entity whose number
    // equals UNIDADE, here 3, and the update below must still write to the orderer's table alone.
    module.Conexao.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (3, 'FUNDO MUNICIPAL')");
    module.Conexao.execute("INSERT INTO ZUDAZ_ORDENADOR (CODIGO, UNIDADE, NOME) VALUES ('12345678901', '3', 'ANA')");
    QStringList interpreted;
    // The interpreter is global and this one holds a reference to a local list, so it is replaced
    // by an empty one before the test ends.
    setSaveErrorInterpreter([&](const QString& m) { interpreted << m; });

    ClientDataSet& cds = module.cdsORDENADOR;
    // Both parameters select the row, so they are set before open().
    cds.setParam("CPF", "12345678901");
    cds.setParam("UNIDADE", "3");
    cds.open();
    ASSERT_EQ(cds.recordCount(), 1);
    EXPECT_EQ(cds.fieldByName("DESCRICAO").asString(), "FUNDO MUNICIPAL");
    cds.edit();
    cds.fieldByName("NOME").setValue(QStringLiteral("ANA MARIA"));
    cds.post();
    ASSERT_TRUE(cds.applyUpdates(0).ok());
    EXPECT_EQ(module.Conexao.scalar("SELECT NOME FROM ZUDAZ_ORDENADOR").asString(), "ANA MARIA");

    // A post that fails goes through the save-error interpreter.
    cds.append();
    // The new row has neither key column filled, so it is refused in memory before anything
    // reaches the database.
    EXPECT_ANY_THROW(cds.post());
    EXPECT_EQ(interpreted.size(), 1);
    // Drops the refused row, which would otherwise still be in insert state when the next append
    // comes.
    cds.cancel();

    // A refused insert stays to be corrected.
    cds.append();
    cds.fieldByName("CODIGO").setValue(QStringLiteral("12345678901"));
    cds.fieldByName("UNIDADE").setValue(QStringLiteral("3"));
    cds.post();
    // The post succeeds because the duplicate key is known only to the database, which refuses it
    // here. The change count stays at 1, so the row is kept and can be corrected and sent again.
    EXPECT_FALSE(cds.applyUpdates(0).ok());
    EXPECT_EQ(cds.changeCount(), 1);
    setSaveErrorInterpreter({});
}

TEST_F(DataModuleTest, MissingDatabaseEndsTheProgramWithoutConnecting)
{
    struct Case {
        const char* ano;
        const char* why;
    } cases[] = {{"1999", "no database for that exercise"}};
    for (const auto& c : cases) {
        // The year is read from the ini during construction. With "1999" the module looks for
        // ARQ1999/ZOBE1999.FDB under the base folder; both %1 marks take the year.
        setIni("ano", QLatin1String(c.ano));
        ScopedScriptedMessages msgs;
        // The constructor shows its message, asks for the program's end and leaves by Abort, so
        // the caller never gets a half-built module.
        EXPECT_THROW(Tdm(), Abort) << c.why;
        ASSERT_EQ(msgs->shown().size(), 1u) << c.why;
        EXPECT_EQ(msgs->last()->title, "Erro na Base de Dados");
        EXPECT_EQ(msgs->last()->text,
                  naoEncontrada(ex->baseFolder() + QStringLiteral("ARQ%1/ZOBE%1.FDB").arg(QLatin1String(c.ano))));
        EXPECT_EQ(msgs->last()->icon, MsgIcon::Error);
        EXPECT_TRUE(msgs->endRequested());
        EXPECT_EQ(dm, nullptr);
    }
}

TEST_F(DataModuleTest, ReconnectionToALostDatabaseEndsTheProgram)
{
    ScopedScriptedMessages msgs;
    Tdm module;
    ASSERT_FALSE(module.Conexao.isOpen());
    // The exercise's file goes away while the program runs.
    ASSERT_TRUE(QFile::rename(ex->hostDatabasePath(), ex->hostDatabasePath() + ".old"));
    // The start left the connection closed, so this query has to reopen it, and the before-connect
    // step finds the file gone. RDB$DATABASE is Firebird's own one-row table, so the query depends
    // on no table of the program.
    EXPECT_THROW(module.Conexao.scalar("SELECT 1 FROM RDB$DATABASE"), Abort);
    EXPECT_FALSE(module.Conexao.isOpen());
    ASSERT_EQ(msgs->texts(), QStringList{naoEncontrada(ex->hostDatabasePath())});
    EXPECT_TRUE(msgs->endRequested());
    QFile::rename(ex->hostDatabasePath() + ".old", ex->hostDatabasePath());
}

TEST_F(DataModuleTest, MissingAccountingPlanDatabaseEndsTheProgram)
{
    // The host database stays in place, so the start fails on the second file and the message must
    // name that one.
    ASSERT_TRUE(QFile::rename(ex->pcaspDatabasePath(), ex->pcaspDatabasePath() + ".old"));
    ScopedScriptedMessages msgs;
    EXPECT_THROW(Tdm(), Abort);
    ASSERT_EQ(msgs->shown().size(), 1u);
    EXPECT_EQ(msgs->last()->title, "Erro na Base de Dados");
    EXPECT_EQ(msgs->last()->text, naoEncontrada(ex->pcaspDatabasePath()));
    EXPECT_TRUE(msgs->endRequested());
    EXPECT_EQ(dm, nullptr);
}

TEST_F(DataModuleTest, SeveralClientDatabasesWithoutNumberStopTheStart)
{
    ex->exec("INSERT INTO CADCLI (PK_CADCLI, DB, MEXER, EST, CGC) VALUES (2, 2, '2026', 'PB', '1')");
    // The insert opened the fixture's connection again; it is closed as in SetUp before the module
    // starts.
    ex->closeConnections();
    ScopedScriptedMessages msgs;
    try {
        Tdm module;
        FAIL() << "built";
    } catch (const AppError& e) {
        // Two register rows leave the client database undecided. This failure is an AppError
        // carrying its own text, unlike the missing-file cases, which show a message and throw
        // Abort.
        EXPECT_EQ(e.message(), "Necessário informar o DB no construtor da classe “TPCASP” do Projeto!");
    }
    EXPECT_EQ(dm, nullptr);
}

TEST_F(DataModuleTest, TestaConexaoLooksWhereTheServerWould)
{
    struct Case {
        const char* file;
        const char* code;
        bool ok;
    } cases[] = {
        {"ZOBE2026.FDB", "D", true},   // "D" tests the server's path "B"
        {"ZOBE2026.FDB", "B", true},
        {"TCE_PCASP.FDB", "TD", true}, // "TD" tests "TB"
        {"TCE_PCASP.FDB", "D", false},
        {"ZOBE2025.FDB", "D", false},
        {"ZOBE2027.FDB", "DA", false}, // "DA" tests "BA": the year before
    };
    for (const auto& c : cases)
        EXPECT_EQ(TestaConexao(QLatin1String(c.file), QLatin1String(c.code)), c.ok) << c.file << " " << c.code;
    // The new year counts from the next call. "DA" now means the year before 2027, so
    // ZOBE2026.FDB, which exists, is found.
    setIni("ano", "2027");
    EXPECT_TRUE(TestaConexao("ZOBE2026.FDB", "DA"));
}

// These are static functions, so the test needs neither a module nor a database.
TEST(DataModuleHelpers, PublishedOperations)
{
    // The leading digits decide the type, and whatever matches no rule, the empty account
    // included, gets "7". Longer prefixes matter: 522910100 gives "3" but 5229102 gives "7".
    struct Tipo {
        const char* conta;
        const char* tipo;
    } tipos[] = {{"11110000", "1"}, {"1141", "1"}, {"62120000", "2"}, {"522910100", "3"}, {"11380", "5"},
                 {"21880101", "6"}, {"35110000", "7"}, {"45110000", "7"}, {"5229102", "7"}, {"", "7"}};
    for (const auto& t : tipos)
        EXPECT_EQ(Tdm::TipoContabil(QLatin1String(t.conta)), QLatin1String(t.tipo)) << t.conta;

    // Pads on the left with the digit 1 up to the width: "25" in 5 places takes three of them.
    // Text already longer than the width is returned uncut.
    EXPECT_EQ(Tdm::STRUM("25", 5), "11125");
    EXPECT_EQ(Tdm::STRUM("123456", 5), "123456");
    EXPECT_EQ(Tdm::STRUM("", 2), "11");

    struct Mes {
        int mes, ano, ultimo;
    } meses[] = {{2, 2024, 29}, {2, 2025, 28}, {12, 2025, 31}, {4, 2026, 30}, {1, 2026, 31}};
    for (const auto& m : meses)
        EXPECT_EQ(Tdm::Retorna_ultimo_dia_mes(m.mes, m.ano), m.ultimo) << m.mes << "/" << m.ano;

    EXPECT_EQ(Tdm::GET_MODULO(), "ZUDAZ");

    QTemporaryDir dir;
    QFile f(dir.path() + "/linhas.txt");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Two line ends make three lines: the last one counts although nothing ends it.
    f.write("um\r\ndois\r\ntres");
    f.close();
    EXPECT_EQ(Tdm::QuantasLin(f.fileName()), 3);
    EXPECT_THROW(Tdm::QuantasLin(dir.path() + "/nenhum.txt"), AppError);
}
