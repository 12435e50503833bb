#include "fixtures/ExerciseFixture.h"
#include "generation/CourtFileWriter.h"
#include "generation/FileWriter.h"
#include "generation/GeneratorDataModule.h"
#include "generation/GeneratorTestSupport.h"
#include "generation/SqlText.h"
#include "generation/YearTable.h"
#include "generation/WriterRegistry.h"
#include "generation/layouts/LayoutTable.h"
#include "platform/db/Query.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

ExerciseFixture& fixture()
{
    static ExerciseFixture f(2026);
    return f;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return f.readAll();
}

// A data module of the 2026 layout over the fixture database, writing into a
// fresh folder, as the driver prepares it before the first writer.
class Frame : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(out.isValid());
        // The real writers first, so that a fake registered by a test stays.
        registerAllWriters();
        dm = std::make_unique<GeneratorDataModule>(layout2026(), fixture().host());
        dm->setDataFolder(out.path());
        dm->vars() = RunVariables();
        setup.folder = out.path() + QLatin1Char('/');
        setup.unit = QStringLiteral("123456");
        setup.entities = {1, 2};
        gentest::prepareRun(*dm, gentest::month(setup, 2026, 3));
        dm->resetErrorLog();
    }
    void TearDown() override
    {
        for (const QString& w : registered)
            WriterRegistry::instance().remove(2026, w);
    }
    void registerWriter(const QString& id, WriterFn fn)
    {
        WriterRegistry::instance().add(2026, id, std::move(fn));
        registered << id;
    }
    QString file(const QString& name) const { return out.path() + QStringLiteral("/123456032026") + name; }
    QStringList folderEntries() const
    {
        return QDir(out.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    QTemporaryDir out;
    gentest::RunSetup setup;
    std::unique_ptr<GeneratorDataModule> dm;
    QStringList registered;
};

// A writer of three records, one of them rejected when asked to.
void writeThree(GeneratorDataModule& dm, const QString& writer, bool withError)
{
    FileWriter w(dm, {writer, "12. PAGAMENTOS ", 12, "PAGAMENTOS"});
    w.beginRows(3);
    for (int i = 1; i <= 3; ++i) {
        if (withError && i == 2)
            w.logError(QStringLiteral("EMPENHO: %1").arg(i), "VALOR INVÁLIDO", "Corrija o valor");
        w.writeRecord(QStringLiteral("REG%1 São").arg(i));
        w.rowDone();
    }
    w.finish();
}

} // namespace

TEST_F(Frame, WritesRecordsInWindows1252AndPutsTheFileInPlace)
{
    writeThree(*dm, "GerarPagamentos", false);
    EXPECT_EQ(readAll(file("Pagamentos.txt")), QByteArray("REG1 S\xe3o\r\nREG2 S\xe3o\r\nREG3 S\xe3o\r\n"));
    EXPECT_EQ(folderEntries(), (QStringList{"123456032026Pagamentos.txt", "LOG_ERROS.XML"}));

    ASSERT_EQ(dm->statusList().count(), 1);
    const StatusRow& row = dm->statusList().at(0);
    EXPECT_EQ(row.caption, "123456032026Pagamentos.txt");
    EXPECT_EQ(row.state, TStatusArquivo::stGeradoComSucesso);
    EXPECT_EQ(row.linhas, "3");
    EXPECT_EQ(row.tamanho, "0,03 Kb");   // 33 bytes
    EXPECT_EQ(row.caminho, file("Pagamentos.txt"));
    EXPECT_FALSE(row.data.isEmpty());
    EXPECT_EQ(dm->gTodos().done, 1);
    EXPECT_EQ(dm->gParte().done, 3);
    EXPECT_TRUE(dm->vars().wArquivoAtual.isEmpty());
}

TEST_F(Frame, ReplacesAnOldFileWholeAndNeverAppends)
{
    QFile old(file("Pagamentos.txt"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("OLD RECORD THAT MUST GO\r\n");
    old.close();
    writeThree(*dm, "GerarPagamentos", false);
    EXPECT_EQ(readAll(file("Pagamentos.txt")), QByteArray("REG1 S\xe3o\r\nREG2 S\xe3o\r\nREG3 S\xe3o\r\n"));
}

TEST_F(Frame, AFileWithAnErrorIsLoggedShownAndDeleted)
{
    writeThree(*dm, "GerarPagamentos", true);
    EXPECT_FALSE(QFile::exists(file("Pagamentos.txt")));
    EXPECT_EQ(folderEntries(), (QStringList{"LOG_ERROS.XML"}));
    const StatusRow& row = dm->statusList().at(0);
    EXPECT_EQ(row.state, TStatusArquivo::stDadosIncorretos);
    EXPECT_EQ(row.linhas, "3");
    // No size or place of a file that is gone.
    EXPECT_EQ(row.tamanho, QString());
    EXPECT_EQ(row.caminho, QString());
    ASSERT_EQ(dm->errorLog().count(), 1);
    EXPECT_EQ(dm->errorLog().rows()[0].seq, 12);
    EXPECT_EQ(dm->errorLog().rows()[0].tipo, "PAGAMENTOS");
    EXPECT_TRUE(dm->vars().wGerouErros);
}

TEST_F(Frame, AnErrorInAFileWithoutLinesStillEndsDadosIncorretos)
{
    {
        FileWriter w(*dm, {"GerarPagamentos", "12. PAGAMENTOS ", 12, "PAGAMENTOS"});
        w.beginRows();
        w.logError("EMPENHO: 9", "ERRO", "SOLUCAO");
        w.rowDone();
        w.finish();
    }
    EXPECT_EQ(dm->statusList().at(0).state, TStatusArquivo::stDadosIncorretos);
    EXPECT_TRUE(dm->statusList().at(0).linhas.isEmpty());
    EXPECT_FALSE(QFile::exists(file("Pagamentos.txt")));
}

TEST_F(Frame, NoRowsLeavesAnEmptyFileAndNenhumaInformacao)
{
    Query q(dm->host(), "SELECT EMPRESA FROM TABEMPRESA WHERE EMPRESA = -1");
    FileWriter w(*dm, {"GerarOrdenador", "36. ORDENADORES ", 36, "ORDENADOR"});
    int calls = 0;
    w.forEachRow(q, [&](const Query&) { ++calls; });
    w.finish();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(readAll(file("Ordenador.txt")), QByteArray());
    EXPECT_EQ(dm->statusList().at(0).state, TStatusArquivo::stNenhumaInformacao);
    EXPECT_FALSE(dm->vars().wGerouDados);
}

TEST_F(Frame, RowsAllSkippedGiveNenhumaInformacaoButDataFound)
{
    fixture().exec("UPDATE OR INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (1, 'PREFEITURA', 201001) MATCHING (EMPRESA)");
    Query q(dm->host(), "SELECT EMPRESA FROM TABEMPRESA");
    FileWriter w(*dm, {"GerarOrdenador", "36. ORDENADORES ", 36, "ORDENADOR"});
    w.forEachRow(q, [&](const Query&) {});
    w.finish();
    EXPECT_EQ(dm->statusList().at(0).state, TStatusArquivo::stNenhumaInformacao);
    EXPECT_TRUE(dm->vars().wGerouDados);
    EXPECT_TRUE(QFile::exists(file("Ordenador.txt")));
}

TEST_F(Frame, DraftBudgetPeriodTakesThePloaNameOfTheYear)
{
    gentest::RunSetup ploa = gentest::month(setup, 2026, 1);
    ploa.index = 0;
    gentest::prepareRun(*dm, ploa);
    FileWriter w(*dm, {"GerarProgramas", "02. PROGRAMAS", 2, "PROGRAMAS"});
    EXPECT_TRUE(w.isDraftBudget());
    EXPECT_EQ(w.fileName(), "PloaPrograma.txt");
    EXPECT_EQ(w.statusName(), "1234562026PloaPrograma.txt");
    EXPECT_EQ(dm->vars().wNomeArquivo, "PloaPrograma.txt");
    w.finish();
    EXPECT_TRUE(QFile::exists(out.path() + "/1234562026PloaPrograma.txt"));
}

TEST_F(Frame, AWriterLeftByAFailureLeavesNoFileAndTheOldOneIntact)
{
    QFile old(file("Empenhos.txt"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("PREVIOUS\r\n");
    old.close();
    registerWriter("GerarEmpenhos", [](GeneratorDataModule& m) {
        FileWriter w(m, {"GerarEmpenhos", "08. EMPENHOS", 8, "EMPENHOS"});
        w.writeRecord("HALF");
        throw AppError("falha no meio do arquivo");
    });
    EXPECT_THROW(dm->runWriters({7}), AppError);
    EXPECT_EQ(readAll(file("Empenhos.txt")), QByteArray("PREVIOUS\r\n"));
    EXPECT_EQ(folderEntries(), (QStringList{"123456032026Empenhos.txt", "LOG_ERROS.XML"}));
    // Its row does not go on spinning at "Sendo Preenchido".
    EXPECT_EQ(dm->statusList().at(0).state, TStatusArquivo::stNaoGerado);
}

TEST_F(Frame, AnAbandonedFileLeavesNothingBehind)
{
    {
        FileWriter w(*dm, {"GerarReceitaExtra", "19. RECEITAEXTRA", 19, "RELRECEITAEXTRA"});
        w.abandon();
    }
    EXPECT_EQ(folderEntries(), (QStringList{"LOG_ERROS.XML"}));
    EXPECT_TRUE(dm->vars().wArquivoAtual.isEmpty());
}

// A stand-in for the program under a file-size limit (ulimit -f), run by
// the test below as a process of its own (ZOBE_SIZE_LIMIT_RUN set), which
// gets the signal of a write past the limit as a program does: not
// ignored. With the database engine started, a court file larger than the
// limit is written; it prints what the file's failure said.
TEST_F(Frame, UnderAFileSizeLimitRun)
{
    if (!qEnvironmentVariableIsSet("ZOBE_SIZE_LIMIT_RUN"))
        GTEST_SKIP() << "run by the test of a court file past a file-size limit";
    {
        QFile old(file("Pagamentos.txt"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("ANTERIOR\r\n");
    }
    rlimit limit {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    limit.rlim_cur = 64 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    try {
        FileWriter w(*dm, {"GerarPagamentos", "12. PAGAMENTOS ", 12, "PAGAMENTOS"});
        for (int i = 0; i < 2000; ++i)
            w.writeRecord(QStringLiteral("REGISTRO %1 ").arg(i).leftJustified(100, u'X'));
        w.finish();
        std::puts("gravado");
    } catch (const FileWriteError& e) {
        std::puts(e.message().toUtf8().constData());
    }
    EXPECT_EQ(readAll(file("Pagamentos.txt")), QByteArray("ANTERIOR\r\n"));
}

// Under a file-size limit a court file larger than it fails with its own
// message, naming the file and the cause; the process goes on and the old
// file stays as it was.
TEST(FrameUnderASizeLimit, ACourtFileLargerThanTheLimitIsSaidNotFatal)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZOBE_SIZE_LIMIT_RUN"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    // The signal as a program gets it from its parent: not ignored.
    child.setChildProcessModifier([] { std::signal(SIGXFSZ, SIG_DFL); });
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=Frame.UnderAFileSizeLimitRun")});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << out.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("\": o arquivo excede o tamanho permitido.\rO arquivo não foi gerado; "
                                            "verifique a pasta escolhida e gere os arquivos novamente.\n")))
        << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("Não foi possível gravar o arquivo \""))) << out.toStdString();
}

TEST_F(Frame, AnOldFileThatCannotBeReplacedFailsTheFileWithAClearMessage)
{
    // A folder of the file's name cannot be replaced by a file.
    ASSERT_TRUE(QDir(out.path()).mkpath("123456032026Pagamentos.txt/sub"));
    try {
        writeThree(*dm, "GerarPagamentos", false);
        FAIL() << "no error";
    } catch (const FileWriteError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Não foi possível substituir o arquivo \"%1\": há uma pasta com o nome "
                                              "do arquivo em %2.\rO arquivo não foi gerado; verifique a pasta "
                                              "escolhida e gere os arquivos novamente.")
                                   .arg(file("Pagamentos.txt"), out.path()));
    }
    EXPECT_EQ(folderEntries(), (QStringList{"LOG_ERROS.XML"}));
    EXPECT_EQ(dm->statusList().at(0).state, TStatusArquivo::stNaoGerado);
}

// An old file of the same name keeps what the user set on it: its
// permissions (a group-shared file stays readable to the group) and its
// group, and a link stays a link to the file it leads to. A file made read-only is not replaced, and another
// user's link is not followed.
TEST_F(Frame, AnOldFileKeepsItsPermissionsOwnerAndLinkAndOneMadeReadOnlyStays)
{
    const QByteArray records("REG1 S\xe3o\r\nREG2 S\xe3o\r\nREG3 S\xe3o\r\n");
    auto attributes = [](const QString& path) {
        struct stat st {};
        if (::stat(QFile::encodeName(path).constData(), &st) != 0)
            return QStringLiteral("<missing>");
        return QStringLiteral("%1 %2:%3").arg(st.st_mode & 07777, 4, 8, QLatin1Char('0')).arg(st.st_uid).arg(st.st_gid);
    };
    QTemporaryDir elsewhere;
    const QString real = elsewhere.filePath(QStringLiteral("compartilhado.txt"));
    {
        QFile old(real);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("OLD\r\n");
    }
    ASSERT_EQ(::chmod(QFile::encodeName(real).constData(), 0660), 0);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(real).constData(), ::geteuid(), 4322), 0);
    }
    const QString before = attributes(real);
    ASSERT_TRUE(QFile::link(real, file("Pagamentos.txt")));
    writeThree(*dm, "GerarPagamentos", false);
    EXPECT_TRUE(QFileInfo(file("Pagamentos.txt")).isSymLink());
    EXPECT_EQ(readAll(real), records);
    EXPECT_EQ(attributes(real), before);
    EXPECT_EQ(folderEntries(), (QStringList{"123456032026Pagamentos.txt", "LOG_ERROS.XML"}));

    QFile::remove(file("Pagamentos.txt"));
    {
        QFile old(file("Pagamentos.txt"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("KEEP\r\n");
    }
    ASSERT_EQ(::chmod(QFile::encodeName(file("Pagamentos.txt")).constData(), 0444), 0);
    try {
        writeThree(*dm, "GerarPagamentos", false);
        FAIL() << "no error";
    } catch (const FileWriteError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Não foi possível substituir o arquivo \"%1\": o arquivo está marcado como "
                                              "somente leitura (retire essa marca para gravá-lo).\rO arquivo não foi "
                                              "gerado; verifique a pasta escolhida e gere os arquivos novamente.")
                                   .arg(file("Pagamentos.txt")));
    }
    EXPECT_EQ(readAll(file("Pagamentos.txt")), QByteArray("KEEP\r\n"));
    EXPECT_EQ(folderEntries(), (QStringList{"123456032026Pagamentos.txt", "LOG_ERROS.XML"}));

    // Another user's link under the file's name (a member of a shared
    // output folder) is not followed: the private file it leads to stays.
    if (::geteuid() == 0) {
        QFile::remove(file("Pagamentos.txt"));
        const QString privado = real + QStringLiteral(".privado");
        {
            QFile p(privado);
            ASSERT_TRUE(p.open(QIODevice::WriteOnly));
            p.write("PRIVADO\r\n");
        }
        ASSERT_TRUE(QFile::link(privado, file("Pagamentos.txt")));
        ASSERT_EQ(::lchown(QFile::encodeName(file("Pagamentos.txt")).constData(), 4321, 4321), 0);
        try {
            writeThree(*dm, "GerarPagamentos", false);
            FAIL() << "no error";
        } catch (const FileWriteError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Não foi possível criar o arquivo \"%1\": o atalho (link) \"%1\" é de "
                                                  "outro usuário (uid 4321) e não é seguido.\rO arquivo não foi gerado; "
                                                  "verifique a pasta escolhida e gere os arquivos novamente.")
                                       .arg(file("Pagamentos.txt")));
        }
        EXPECT_EQ(readAll(privado), QByteArray("PRIVADO\r\n"));
        EXPECT_TRUE(QFileInfo(file("Pagamentos.txt")).isSymLink());
    }
}

TEST_F(Frame, RunCallsTheTickedWritersInBoxOrderAndStopsOnCancelBetweenFiles)
{
    QStringList calls;
    auto fake = [&calls](const QString& id, bool cancelInside) {
        return [&calls, id, cancelInside](GeneratorDataModule& m) {
            calls << id;
            FileWriter w(m, {id, id, 0, id});
            w.beginRows(1);
            w.writeRecord(id);
            w.rowDone();
            if (cancelInside)
                m.vars().wCancelar = true;   // "Cancelar" pressed while the file is written
            w.finish();
        };
    };
    registerWriter("GerarUnidadeOrcamentaria", fake("GerarUnidadeOrcamentaria", false));
    registerWriter("GerarAcao", fake("GerarAcao", false));
    registerWriter("GerarDotacao", fake("GerarDotacao", true));
    registerWriter("GerarEmpenhos", fake("GerarEmpenhos", false));
    registerWriter("GerarPagamentos", fake("GerarPagamentos", false));

    const auto outcome = dm->runWriters({11, 0, 3, 2, 7});
    EXPECT_EQ(outcome, GeneratorDataModule::RunOutcome::Cancelled);
    EXPECT_EQ(calls, (QStringList{"GerarUnidadeOrcamentaria", "GerarAcao", "GerarDotacao"}));
    // The file being written when the user cancelled is finished first.
    EXPECT_EQ(readAll(file("Dotacao.txt")), QByteArray("GerarDotacao\r\n"));
    EXPECT_FALSE(QFile::exists(file("Empenhos.txt")));
    EXPECT_EQ(dm->gTodos().total, 5);
    EXPECT_EQ(dm->gTodos().done, 3);
}

TEST_F(Frame, BoxesWithoutAvailableWriterArePassedOver)
{
    registerWriter("GerarAcao", [](GeneratorDataModule& m) { writeThree(m, "GerarAcao", false); });
    // Boxes 1 and 4 without an available writer in this run.
    WriterRegistry::instance().remove(2026, "GerarProgramas");
    WriterRegistry::instance().remove(2026, "GerarAtualizacaoOrcamentaria");
    EXPECT_EQ(dm->runWriters({1, 2, 4}), GeneratorDataModule::RunOutcome::Finished);
    EXPECT_EQ(dm->statusList().count(), 1);
    EXPECT_TRUE(QFile::exists(file("Acao.txt")));
}

TEST_F(Frame, EntityConditionBindsTheCodesAndSelectsNothingWithoutEntities)
{
    // The codes are bound values, never pasted into the text.
    SqlParams params;
    EXPECT_EQ(entityCondition("A", dm->vars(), params), " AND (A.EMPRESA IN(:EMP0,:EMP1)) ");
    ASSERT_EQ(params.size(), 2u);
    EXPECT_EQ(params[0].first, "EMP0");
    EXPECT_EQ(params[0].second.asInt(), 1);
    EXPECT_EQ(params[1].second.asInt(), 2);

    // A court unit without entities: a valid query that returns nothing.
    dm->vars().prepararExecucao({}, dm->layout().ploaPeriodCodeIsMonthYear);
    SqlText t("SELECT T.EMPRESA FROM TABEMPRESA T WHERE 1=1 {ENTIDADES}");
    t.fillEntities("ENTIDADES", "T", dm->vars());
    t.checkFilled();
    Query q(dm->host(), t.sql);
    q.setParams(t.params);
    q.open();
    EXPECT_TRUE(q.eof());

    SqlParams none;
    dm->vars().wConsolidado = true;
    EXPECT_EQ(entityCondition("A", dm->vars(), none), "");
    EXPECT_TRUE(none.empty());
}

// A register read through {REGISTRO} is the register itself where its key
// holds (the row stored twice is the money check's case); one the program
// keeps no key for is a writer's fault, never a join read as it stands.
TEST(SqlTexts, ARegisterReadOnceIsTheRegisterWhereItsKeyHolds)
{
    ExerciseFixture own(2026);
    own.host().execute("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA')");
    own.host().execute("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'CAMARA')");
    const auto rows = [&](const char* text) {
        Query q(own.host(), SqlText(text).sql);
        q.open();
        QStringList seen;
        for (; !q.eof(); q.next())
            seen << q.value("EMPRESA").asString() + QLatin1Char('|') + q.value("NOME").asString();
        return seen;
    };
    const QStringList once = rows("SELECT E.EMPRESA, E.NOME FROM {REGISTRO:TABEMPRESA} E ORDER BY E.EMPRESA");
    EXPECT_EQ(once, (QStringList{"1|PREFEITURA", "2|CAMARA"}));
    EXPECT_EQ(once, rows("SELECT E.EMPRESA, E.NOME FROM TABEMPRESA E ORDER BY E.EMPRESA"));
    EXPECT_THROW(SqlText("SELECT 1 FROM {REGISTRO:DESPES} D"), std::invalid_argument);
}

TEST_F(Frame, CourtUnitCodeFromTheEntityTableElseTheTypedOne)
{
    fixture().exec("UPDATE OR INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (1, 'PREFEITURA', 201001) MATCHING (EMPRESA)");
    fixture().exec("UPDATE OR INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (3, 'CAMARA', 42) MATCHING (EMPRESA)");
    fixture().exec("UPDATE OR INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (4, 'FUNDO', NULL) MATCHING (EMPRESA)");
    fixture().exec("UPDATE OR INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (5, 'AUTARQUIA', 12345678) MATCHING (EMPRESA)");
    dm->vars().setUnidadeGestora(" 987 ");
    EXPECT_EQ(dm->CodigoUnidadeGestora(1), "201001");
    EXPECT_EQ(dm->CodigoUnidadeGestora(3), "000042");
    EXPECT_EQ(dm->CodigoUnidadeGestora(4), "000000");
    EXPECT_EQ(dm->CodigoUnidadeGestora(5), "12345678");
    EXPECT_EQ(dm->CodigoUnidadeGestora(99), "000987");
    // Read once per data module.
    fixture().exec("UPDATE TABEMPRESA SET CODAUDESP = 555555 WHERE EMPRESA = 1");
    EXPECT_EQ(dm->CodigoUnidadeGestora(1), "201001");
    fixture().exec("UPDATE TABEMPRESA SET CODAUDESP = 201001 WHERE EMPRESA = 1");
}

// An entity of the run whose court unit is not related (NULL, or zero) would
// give its records the unit "000000": every file of the run is refused, its
// records kept out of the court's hands, and the log says what to relate. An
// entity of another unit's run without one does not touch this run's files.
TEST_F(Frame, AnEntityOfTheRunWithoutItsCourtUnitRefusesEveryFile)
{
    fixture().exec("UPDATE OR INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (4, 'FUNDO', NULL) MATCHING (EMPRESA)");
    writeThree(*dm, "GerarPagamentos", false);
    EXPECT_EQ(dm->statusList().at(0).state, TStatusArquivo::stGeradoComSucesso);
    for (const char* unit : {"NULL", "0"}) {
        SCOPED_TRACE(unit);
        fixture().exec(QStringLiteral("UPDATE OR INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (2, 'CAMARA', %1)"
                                      " MATCHING (EMPRESA)")
                           .arg(QLatin1String(unit)));
        dm->resetErrorLog();
        writeThree(*dm, "GerarPagamentos", false);
        EXPECT_FALSE(QFile::exists(file("Pagamentos.txt")));
        EXPECT_EQ(dm->statusList().at(dm->statusList().count() - 1).state, TStatusArquivo::stDadosIncorretos);
        ASSERT_EQ(dm->errorLog().count(), 1);
        EXPECT_EQ(dm->errorLog().rows()[0].id, "ENTIDADE: 2");
        EXPECT_EQ(dm->errorLog().rows()[0].erro,
                  QStringLiteral("A ENTIDADE 2 NÃO TEM A UNIDADE GESTORA DO SAGRES RELACIONADA; O ARQUIVO NÃO PODE SER "
                                 "ENVIADO"));
    }
    fixture().exec("DELETE FROM TABEMPRESA WHERE EMPRESA IN (2, 4)");
}

// A record of an entity outside the run whose court unit is not related
// (one a consolidated export reads, or a file of every entity) would carry
// unit "000000": it is kept out with an error row naming the entity, the
// record and its amount, one row per record; the other entities' records
// are written, and the file is refused.
TEST_F(Frame, ARecordOfAnEntityWithoutItsCourtUnitIsKeptOutWithItsAmount)
{
    fixture().exec("UPDATE OR INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (1, 'PREFEITURA', 123456) MATCHING (EMPRESA)");
    fixture().exec("UPDATE OR INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (2, 'CAMARA', 123456) MATCHING (EMPRESA)");
    fixture().exec("UPDATE OR INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (4, 'FUNDO', NULL) MATCHING (EMPRESA)");
    dm->vars().wConsolidado = true;
    const RecordLayout layout{
        {"unidade gestora", 6, Chain::raw, Src::unidadeGestora("EMPRESA"), {}, KeyField},
        {"codigo", 4, Chain::number, Src::col("COD"), {}, KeyField},
        {"valor", 16, Chain::money, Src::col("VALOR"), {}, SumField},
    };
    const auto record = [](int empresa, const char* cod, const char* valor) {
        return MapRow{{"EMPRESA", empresa}, {"COD", QString::fromLatin1(cod)}, {"VALOR", *Decimal::parse(QString::fromLatin1(valor))}};
    };
    {
        FileWriter w(*dm, {"GerarPagamentos", "12. PAGAMENTOS "});
        EXPECT_TRUE(w.writeRecord(layout, record(1, "1", "10.00")));
        EXPECT_FALSE(w.writeRecord(layout, record(4, "2", "25.50")));
        EXPECT_FALSE(w.writeRecord(layout, record(4, "3", "4.00")));
        w.finish();
    }
    EXPECT_FALSE(QFile::exists(file("Pagamentos.txt")));
    ASSERT_EQ(dm->errorLog().count(), 2);
    const ErrorLogRow& e = dm->errorLog().rows()[0];
    EXPECT_EQ(e.id, "ENTIDADE: 4 (000000 0002)");
    EXPECT_EQ(e.erro, QStringLiteral("A ENTIDADE 4 NÃO TEM A UNIDADE GESTORA DO SAGRES RELACIONADA; O REGISTRO NÃO FOI "
                                     "GRAVADO; VALOR FORA DO ARQUIVO: R$ 25,50"));
    ASSERT_TRUE(e.valor.has_value());
    EXPECT_EQ(e.valor->toString(2, u','), "25,50");
    EXPECT_EQ(dm->errorLog().rows()[1].id, "ENTIDADE: 4 (000000 0003)");
    dm->vars().wConsolidado = false;
    fixture().exec("DELETE FROM TABEMPRESA WHERE EMPRESA IN (1, 2, 4)");
}

namespace {

// The rows row() makes are split rows (LINHA) of one payment (MOVIMENTO):
// records of one key add up.
const HostRows kSplitRowsOfOnePayment{"RATEIO_PAGAMENTO", {"MOVIMENTO"}, {"LINHA"}};

MapRow row(const QString& cod, const QString& nome, const Decimal& valor, const QString& tipo = QStringLiteral("7"),
           const QString& conta = QStringLiteral("001"))
{
    static int linha = 0;
    return MapRow{{"COD", cod},     {"NOME", nome},     {"VALOR", valor},
                  {"TIPO", tipo},   {"CONTA", conta},   {"MOVIMENTO", 1},
                  {"LINHA", ++linha}};
}

Decimal money(const char* text)
{
    return *Decimal::parse(QString::fromLatin1(text));
}

} // namespace

// A key field is never written from nothing: a key field that comes out
// zeros or blanks (a NULL, a blank or a zero at the source: a court unit
// read by the record source for an entity without one, a number not
// given) keeps its record out with an error row naming the field and the
// record's amount, in every file; a key field whose zero the court's table
// gives as a value (ZeroKeyField), fields outside the key and a register's
// record without amount (left to its writer's checks) are written.
TEST_F(Frame, AKeyFieldFromNothingKeepsTheRecordOutWithItsAmount)
{
    const RecordLayout summed{
        {"unidade gestora", 6, Chain::number, Src::col("UG"), {}, KeyField},
        {"numero", 7, Chain::number, Src::col("NUM"), {}, KeyField},
        {"ano", 4, Chain::plain, Src::col("ANO"), {}, KeyField},
        {"fonte", 1, Chain::number, Src::col("FONTE"), {}, KeyField | ZeroKeyField},
        {"conta", 3, Chain::number, Src::col("CONTA")},
        {"valor", 16, Chain::money, Src::col("VALOR"), {}, SumField},
    };
    // A commitment's record: its amount adds up nothing.
    const RecordLayout commitment{
        {"unidade gestora", 6, Chain::number, Src::col("UG"), {}, KeyField},
        {"numero", 7, Chain::number, Src::col("NUM"), {}, KeyField},
        {"ano", 4, Chain::plain, Src::col("ANO"), {}, KeyField},
        {"fonte", 1, Chain::number, Src::col("FONTE"), {}, KeyField | ZeroKeyField},
        {"conta", 3, Chain::number, Src::col("CONTA")},
        {"valor", 16, Chain::money, Src::col("VALOR"), {}, AmountField},
    };
    // A register's record: no amount.
    const RecordLayout registerRecord{
        {"unidade gestora", 6, Chain::number, Src::col("UG"), {}, KeyField},
        {"numero", 7, Chain::number, Src::col("NUM"), {}, KeyField},
        {"conta", 3, Chain::number, Src::col("CONTA")},
    };
    struct Case {
        const char* name;
        const RecordLayout* layout;
        DbValue ug, num, ano, fonte, conta;
        bool empresa;            // the row names its entity
        const char* id;          // nullptr: the record is written
        const char* erro;        // the error row's text, its amount included
    } const cases[] = {
        {"every key given", &summed, 201001, QStringLiteral("9721"), QStringLiteral("2026"), 1, 7, false, nullptr, nullptr},
        {"a key field whose zero is a value", &summed, 201001, QStringLiteral("9721"), QStringLiteral("2026"), 0, 7,
         false, nullptr, nullptr},
        {"a zero outside the key", &summed, 201001, QStringLiteral("9721"), QStringLiteral("2026"), 1, 0, false,
         nullptr, nullptr},
        {"a NULL court unit read by the source", &summed, DbValue(), QStringLiteral("9721"), QStringLiteral("2026"), 1,
         7, false, "UNIDADE GESTORA: NÃO INFORMADO (000000 0009721 2026 1)",
         "O CAMPO 1 - UNIDADE GESTORA, DA CHAVE DO REGISTRO, NÃO FOI INFORMADO NA ORIGEM (\"000000\"); O REGISTRO "
         "NÃO FOI GRAVADO; VALOR FORA DO ARQUIVO: R$ 66,00"},
        {"a zero court unit of an entity the row names", &summed, 0, QStringLiteral("9721"), QStringLiteral("2026"), 1,
         7, true, "ENTIDADE: 2 (000000 0009721 2026 1)",
         "A ENTIDADE 2 NÃO TEM A UNIDADE GESTORA DO SAGRES RELACIONADA (CAMPO 1 - UNIDADE GESTORA); O REGISTRO NÃO "
         "FOI GRAVADO; VALOR FORA DO ARQUIVO: R$ 66,00"},
        {"a blank number", &summed, 201001, QStringLiteral("   "), QStringLiteral("2026"), 1, 7, false,
         "NUMERO: NÃO INFORMADO (201001 0000000 2026 1)",
         "O CAMPO 2 - NUMERO, DA CHAVE DO REGISTRO, NÃO FOI INFORMADO NA ORIGEM (\"0000000\"); O REGISTRO NÃO FOI "
         "GRAVADO; VALOR FORA DO ARQUIVO: R$ 66,00"},
        {"a zero number", &summed, 201001, QStringLiteral("0"), QStringLiteral("2026"), 1, 7, false,
         "NUMERO: NÃO INFORMADO (201001 0000000 2026 1)", nullptr},
        {"a NULL year written as it stands", &summed, 201001, QStringLiteral("9721"), DbValue(), 1, 7, false,
         "ANO: NÃO INFORMADO (201001 0009721  1)",
         "O CAMPO 3 - ANO, DA CHAVE DO REGISTRO, NÃO FOI INFORMADO NA ORIGEM (\"    \"); O REGISTRO NÃO FOI GRAVADO; "
         "VALOR FORA DO ARQUIVO: R$ 66,00"},
        {"two key fields from nothing", &summed, DbValue(), DbValue(), QStringLiteral("2026"), 1, 7, false,
         "UNIDADE GESTORA: NÃO INFORMADO (000000 0000000 2026 1)",
         "OS CAMPOS 1 - UNIDADE GESTORA, 2 - NUMERO, DA CHAVE DO REGISTRO, NÃO FORAM INFORMADOS NA ORIGEM "
         "(\"000000\", \"0000000\"); O REGISTRO NÃO FOI GRAVADO; VALOR FORA DO ARQUIVO: R$ 66,00"},
        {"a register's record with a code of zeros is left to its writer", &registerRecord, 201001,
         QStringLiteral("0"), QStringLiteral("2026"), 1, 7, false, nullptr, nullptr},
        {"a register's record read without its court unit", &registerRecord, DbValue(), QStringLiteral("12"),
         QStringLiteral("2026"), 1, 7, false, "UNIDADE GESTORA: NÃO INFORMADO (000000 0000012)",
         "O CAMPO 1 - UNIDADE GESTORA, DA CHAVE DO REGISTRO, NÃO FOI INFORMADO NA ORIGEM (\"000000\"); O REGISTRO "
         "NÃO FOI GRAVADO"},
        {"a register's record of an entity without its court unit", &registerRecord, 0, QStringLiteral("12"),
         QStringLiteral("2026"), 1, 7, true, "ENTIDADE: 2 (000000 0000012)",
         "A ENTIDADE 2 NÃO TEM A UNIDADE GESTORA DO SAGRES RELACIONADA (CAMPO 1 - UNIDADE GESTORA); O REGISTRO NÃO "
         "FOI GRAVADO"},
        {"a commitment names its own amount", &commitment, DbValue(), QStringLiteral("9721"), QStringLiteral("2026"), 1,
         7, false, "UNIDADE GESTORA: NÃO INFORMADO (000000 0009721 2026 1)", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dm->errorLog().reset();
        MapRow r{{"UG", c.ug}, {"NUM", c.num}, {"ANO", c.ano}, {"FONTE", c.fonte}, {"CONTA", c.conta},
                 {"VALOR", money("66.00")}};
        if (c.empresa)
            r.set(QStringLiteral("EMPRESA"), DbValue(2));
        {
            FileWriter w(*dm, {"GerarDespesaExtra", "12. DESPESA EXTRA "});
            EXPECT_EQ(w.writeRecord(*c.layout, r), c.id == nullptr);
            w.finish();
        }
        if (!c.id) {
            EXPECT_EQ(dm->errorLog().count(), 0);
            continue;
        }
        ASSERT_EQ(dm->errorLog().count(), 1);
        const ErrorLogRow& e = dm->errorLog().rows()[0];
        EXPECT_EQ(e.id.toStdString(), c.id);
        if (c.erro) {
            EXPECT_EQ(e.erro.toStdString(), c.erro);
        }
        // A register's record names no amount.
        if (c.layout == &registerRecord) {
            EXPECT_FALSE(e.valor.has_value());
        } else {
            ASSERT_TRUE(e.valor.has_value());
            EXPECT_EQ(*e.valor, money("66.00"));
        }
        EXPECT_EQ(dm->statusList().at(dm->statusList().count() - 1).state, TStatusArquivo::stDadosIncorretos);
    }
}

// Two host rows are never one record for writing alike. Records of one
// court key are told apart by the host rows the source names (HostRows):
// rows of two movements (commitments "9721" and "09721", or two
// commitments stored under "9721") are both kept out, each named with its
// amount, whether the table adds its amounts up or not; the same row read
// twice (a join that repeats it) is one record, its amount counted once;
// shares of one movement add up where the table sums, whatever their texts
// ("9721" and "9721 "); two records of one key that differ in another field
// are refused, and so is every later record of a key refused. A register's
// rows the same in all the record holds (no amount) are one record.
TEST_F(Frame, TwoHostRowsUnderOneCourtKeyAreNeverOneRecord)
{
    const RecordLayout summed{
        {"numero", 7, Chain::number, Src::col("COD"), {}, KeyField},
        {"valor", 16, Chain::money, Src::col("VALOR"), {}, SumField},
        {"conta", 3, Chain::number, Src::col("CONTA")},
    };
    const RecordLayout plain{
        {"numero", 7, Chain::number, Src::col("COD"), {}, KeyField},
        {"valor", 16, Chain::money, Src::col("VALOR"), {}, AmountField},
        {"conta", 3, Chain::number, Src::col("CONTA")},
    };
    // A register's record: no amount.
    const RecordLayout registerRecord{
        {"numero", 7, Chain::number, Src::col("COD"), {}, KeyField},
        {"conta", 3, Chain::number, Src::col("CONTA")},
    };
    struct Rec {
        const char* cod;
        const char* valor;
        const char* conta;
        int movement; // the host's movement (PKEMP) and share (ITEM)
        int share;
    };
    struct Case {
        const char* name;
        const RecordLayout* layout;
        std::vector<Rec> records;
        const char* file;                // nullptr: refused
        const char* named;               // the amount the error rows name in all
        int errorRows;
    } const cases[] = {
        {"payments of 9721 and 09721 add up nothing", &summed,
         {{"9721", "100.00", "1", 1, 1}, {"09721", "100.00", "1", 2, 2}}, nullptr, "200.00", 1},
        {"liquidations of 9721 and 09721 are not one", &plain,
         {{"9721", "100.00", "1", 1, 1}, {"09721", "100.00", "1", 2, 2}}, nullptr, "200.00", 1},
        {"two commitments stored under one number are both refused", &plain,
         {{"9721", "100.00", "1", 1, 1}, {"9721", "100.00", "1", 2, 2}}, nullptr, "200.00", 1},
        {"two commitments' payments under one number add up nothing", &summed,
         {{"9721", "100.00", "1", 1, 1}, {"9721", "100.00", "1", 2, 2}}, nullptr, "200.00", 1},
        {"a number with a blank at its end, another commitment", &summed,
         {{"9721", "100.00", "1", 1, 1}, {"9721 ", "100.00", "1", 2, 2}}, nullptr, "200.00", 1},
        {"shares of one payment add up whatever their texts", &summed,
         {{"9721", "100.00", "1", 1, 1}, {"9721 ", "100.00", "1", 1, 2}}, "00097210000000000200,00001\r\n", nullptr,
         0},
        {"shares of one payment add up", &summed,
         {{"9721", "60.00", "1", 1, 1}, {"9721", "40.00", "1", 1, 2}, {"12", "5.00", "1", 3, 3}},
         "00097210000000000100,00001\r\n00000120000000000005,00001\r\n", nullptr, 0},
        {"a share read twice counts once", &summed,
         {{"9721", "60.00", "1", 1, 1}, {"9721", "40.00", "1", 1, 2}, {"9721", "40.00", "1", 1, 2},
          {"9721", "60.00", "1", 1, 1}},
         "00097210000000000100,00001\r\n", nullptr, 0},
        {"two accounts under one key: neither is sent", &summed,
         {{"9721", "60.00", "1", 1, 1}, {"12", "5.00", "1", 3, 3}, {"9721", "40.00", "2", 1, 2}}, nullptr, "100.00",
         1},
        {"the merged shares are named with the share of another account", &summed,
         {{"9721", "60.00", "1", 1, 1}, {"9721", "15.00", "1", 1, 2}, {"9721", "40.00", "2", 1, 3},
          {"9721", "1.00", "1", 1, 4}},
         nullptr, "116.00", 1},
        {"a liquidation read twice is one", &plain, {{"9721", "100.00", "1", 1, 1}, {"9721", "100.00", "1", 1, 1}},
         "00097210000000000100,00001\r\n", nullptr, 0},
        {"a register's rows the same but for leading zeros are one", &registerRecord,
         {{"9721", "0", "1", 1, 1}, {"09721", "0", "1", 2, 2}}, "0009721001\r\n", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dm->errorLog().reset();
        {
            FileWriter w(*dm, {"GerarPagamentos", "12. PAGAMENTOS "});
            w.setHostRows({"RATEIO_PAGAMENTO", {"PKEMP"}, {"ITEM"}});
            for (const Rec& r : c.records)
                w.writeRecord(*c.layout, MapRow{{"COD", QString::fromLatin1(r.cod)},
                                                {"VALOR", money(r.valor)},
                                                {"CONTA", QString::fromLatin1(r.conta)},
                                                {"PKEMP", r.movement},
                                                {"ITEM", r.share}});
            w.finish();
        }
        if (c.file) {
            EXPECT_EQ(readAll(file("Pagamentos.txt")), QByteArray(c.file));
            EXPECT_EQ(dm->errorLog().count(), 0);
            continue;
        }
        EXPECT_FALSE(QFile::exists(file("Pagamentos.txt")));
        ASSERT_EQ(dm->errorLog().count(), c.errorRows);
        Decimal named;
        for (const ErrorLogRow& e : dm->errorLog().rows()) {
            ASSERT_TRUE(e.valor.has_value()) << e.id.toStdString();
            named += *e.valor;
        }
        EXPECT_EQ(named, money(c.named));
    }
    // The refused file holds neither record of the key: what it holds and
    // what its error rows name add up to the rows read. The row says what
    // tells the two apart at the source: a text the formatting changed, else
    // the movement.
    const QString refused = out.path() + QStringLiteral("/recusados/");
    QDir().mkpath(refused);
    dm->setRefusedFilesFolder(refused);
    struct Named {
        const char* third;
        const char* erro;
    } const named[] = {
        {"09721", "OUTRO REGISTRO DO ARQUIVO TEM A MESMA CHAVE (NUMERO) E DIFERE EM: A CHAVE NA ORIGEM (ESTE: NUMERO "
                  "\"09721\"); VALOR FORA DO ARQUIVO: R$ 200,00 = R$ 100,00 + R$ 100,00"},
        {"9721", "OUTRO REGISTRO DO ARQUIVO TEM A MESMA CHAVE (NUMERO) E DIFERE EM: OUTRO LANÇAMENTO NA ORIGEM (ESTE: "
                 "RATEIO_PAGAMENTO PKEMP 3); VALOR FORA DO ARQUIVO: R$ 200,00 = R$ 100,00 + R$ 100,00"},
    };
    for (const Named& n : named) {
        SCOPED_TRACE(n.third);
        dm->errorLog().reset();
        {
            FileWriter w(*dm, {"GerarPagamentos", "12. PAGAMENTOS "});
            w.setHostRows({"RATEIO_PAGAMENTO", {"PKEMP"}, {"ITEM"}});
            int pkemp = 0;
            for (const char* cod : {"9721", "12", n.third}) {
                ++pkemp;
                w.writeRecord(summed, MapRow{{"COD", QString::fromLatin1(cod)},
                                             {"VALOR", money("100.00")},
                                             {"CONTA", 1},
                                             {"PKEMP", pkemp},
                                             {"ITEM", pkemp}});
            }
            w.finish();
        }
        EXPECT_EQ(readAll(refused + QStringLiteral("123456032026Pagamentos.txt")),
                  QByteArray("00000120000000000100,00001\r\n"));
        ASSERT_EQ(dm->errorLog().count(), 1);
        EXPECT_EQ(dm->errorLog().rows()[0].id, "CHAVE: 0009721");
        EXPECT_EQ(dm->errorLog().rows()[0].erro.toStdString(), n.erro);
        EXPECT_EQ(dm->statusList().at(dm->statusList().count() - 1).linhas, "1");
    }
    // A file whose records of money repeat a key without naming its host
    // rows is a writer's fault.
    {
        FileWriter w(*dm, {"GerarPagamentos", "12. PAGAMENTOS "});
        w.writeRecord(summed, MapRow{{"COD", QStringLiteral("1")}, {"VALOR", money("1.00")}, {"CONTA", 1}});
        EXPECT_THROW(
            w.writeRecord(summed, MapRow{{"COD", QStringLiteral("1")}, {"VALOR", money("1.00")}, {"CONTA", 1}}),
            std::logic_error);
        w.abandon();
    }
}


// Every field of a record made from a table comes out its width: a text is
// cut to it, a number, code or amount too long for it (or a value written as
// it stands that is not exactly as wide) keeps the record out of the file,
// names the field and marks the file. Written without its own sequence and
// type, the file logs under its box's number and its name.
TEST_F(Frame, RecordFieldsThatDoNotFitKeepTheRecordOut)
{
    const RecordLayout layout{
        {"codigo", 4, Chain::number, Src::col("COD")},
        {"nome", 5, Chain::text, Src::col("NOME")},
        {"valor", 16, Chain::money, Src::col("VALOR")},
        {"tipo", 1, Chain::raw, Src::col("TIPO")},
        {"conta", 3, Chain::plain, Src::col("CONTA"), {}, NumberField},
    };
    {
        FileWriter w(*dm, {"GerarPagamentos", "12. PAGAMENTOS "});
        w.beginRows(6);
        EXPECT_TRUE(w.writeRecord(layout, row("12", "Ação longa", money("1.5"))));
        EXPECT_FALSE(w.writeRecord(layout, row("12345", "A", money("1"))));
        EXPECT_FALSE(w.writeRecord(layout, row("1", "B", money("12345678901234"))));
        EXPECT_FALSE(w.writeRecord(layout, row("2", "C", money("1"), QString())));
        EXPECT_FALSE(w.writeRecord(layout, row("3", "D", money("1"), "7", "0001")));
        EXPECT_TRUE(w.writeRecord(layout, row("4", "E", money("2"))));
        w.finish();
    }
    EXPECT_FALSE(QFile::exists(file("Pagamentos.txt")));
    EXPECT_EQ(dm->statusList().at(0).state, TStatusArquivo::stDadosIncorretos);
    EXPECT_EQ(dm->statusList().at(0).linhas, "2");
    struct Expected {
        const char* id;
        const char* erro;
        const char* solucao;
    } const expected[] = {
        {"CODIGO: 12345", "O VALOR \"12345\" NÃO CABE NO CAMPO 1 - CODIGO (4 POSIÇÕES, DE 1 A 4); O REGISTRO NÃO FOI GRAVADO",
         "CORRIJA A ORIGEM DO VALOR: O LEIAUTE DO TRIBUNAL NÃO ADMITE MAIS DE 4 CARACTERES NESTE CAMPO."},
        {"VALOR: 12345678901234,00",
         "O VALOR \"12345678901234,00\" NÃO CABE NO CAMPO 3 - VALOR (16 POSIÇÕES, DE 10 A 25); O REGISTRO NÃO FOI GRAVADO",
         "CORRIJA A ORIGEM DO VALOR: O LEIAUTE DO TRIBUNAL NÃO ADMITE MAIS DE 16 CARACTERES NESTE CAMPO."},
        {"TIPO: ", "O VALOR \"\" NÃO PREENCHE O CAMPO 4 - TIPO (1 POSIÇÕES, DE 26 A 26); O REGISTRO NÃO FOI GRAVADO",
         "CORRIJA A ORIGEM DO VALOR: O LEIAUTE DO TRIBUNAL EXIGE 1 CARACTERES NESTE CAMPO."},
        {"CONTA: 0001", "O VALOR \"0001\" NÃO CABE NO CAMPO 5 - CONTA (3 POSIÇÕES, DE 27 A 29); O REGISTRO NÃO FOI GRAVADO",
         "CORRIJA A ORIGEM DO VALOR: O LEIAUTE DO TRIBUNAL NÃO ADMITE MAIS DE 3 CARACTERES NESTE CAMPO."},
    };
    const auto& log = dm->errorLog().rows();
    ASSERT_EQ(log.size(), std::size(expected));
    for (size_t i = 0; i < log.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(log[i].seq, 12);
        EXPECT_EQ(log[i].tipo, "PAGAMENTOS");
        EXPECT_EQ(log[i].id.toStdString(), expected[i].id);
        EXPECT_EQ(log[i].erro.toStdString(), expected[i].erro);
        EXPECT_EQ(log[i].solucao.toStdString(), expected[i].solucao);
    }
}

// A record kept out for a value that does not fit is named with its amount
// when the writer names it (through the hook that names a record refused
// for its key): once, with the first of its error rows, so the refused file
// says what money it lacks.
TEST_F(Frame, ARecordThatDoesNotFitIsNamedWithTheAmountItsWriterGives)
{
    const RecordLayout layout{
        {"codigo", 4, Chain::number, Src::col("COD")},
        {"valor", 16, Chain::money, Src::col("VALOR")},
        {"tipo", 1, Chain::raw, Src::col("TIPO")},
    };
    {
        FileWriter w(*dm, {"GerarPagamentos", "12. PAGAMENTOS "});
        w.setRepeatedKeyHook([](RepeatedKey& refused) {
            if (refused.misfit)
                refused.valor = refused.row->value(QStringLiteral("VALOR")).asDecimal();
        });
        w.beginRows(2);
        EXPECT_FALSE(w.writeRecord(layout, row("12345", "A", money("98500"), QString())));
        EXPECT_TRUE(w.writeRecord(layout, row("4", "E", money("2"))));
        w.finish();
    }
    EXPECT_EQ(dm->statusList().at(0).state, TStatusArquivo::stDadosIncorretos);
    const auto& log = dm->errorLog().rows();
    ASSERT_EQ(log.size(), 2u);
    ASSERT_TRUE(log[0].valor.has_value());
    EXPECT_EQ(log[0].valor->toString().toStdString(), money("98500").toString().toStdString());
    EXPECT_TRUE(log[0].erro.endsWith(QStringLiteral("O REGISTRO NÃO FOI GRAVADO; VALOR FORA DO ARQUIVO: R$ 98.500,00"))) << log[0].erro.toStdString();
    EXPECT_FALSE(log[1].valor.has_value());
    EXPECT_TRUE(log[1].erro.endsWith(QStringLiteral("; O REGISTRO NÃO FOI GRAVADO"))) << log[1].erro.toStdString();
}

// With key fields marked, a file holds one record per key: a record whose
// key repeats is merged into the first record of that key when the two
// differ only in amounts (added up) and details kept once (the first
// record's stay); otherwise neither is sent, under one error row naming the
// key and what differs; merged records that come to zero are left out, and
// the records keep the order of their first rows.
TEST_F(Frame, RepeatedKeysAreMergedOrRefusedByWhatDiffers)
{
    const RecordLayout plain{
        {"codigo", 4, Chain::number, Src::col("COD"), {}, KeyField},
        {"nome", 5, Chain::text, Src::col("NOME")},
    };
    {
        FileWriter w(*dm, {"GerarEstornoPagamento", "13. ESTORNOPAGAMENTO"});
        w.setHostRows(kSplitRowsOfOnePayment);
        EXPECT_TRUE(w.writeRecord(plain, row("1", "A", money("0"))));
        EXPECT_TRUE(w.writeRecord(plain, row("2", "B", money("0"))));
        EXPECT_TRUE(w.writeRecord(plain, row("1", "A", money("0"))));   // the same record again: once
        w.finish();
    }
    EXPECT_EQ(readAll(file("EstornoPagamento.txt")), QByteArray("0001A    \r\n0002B    \r\n"));
    EXPECT_EQ(dm->errorLog().count(), 0);
    {
        FileWriter w(*dm, {"GerarEstornoPagamento", "13. ESTORNOPAGAMENTO"});
        w.setHostRows(kSplitRowsOfOnePayment);
        EXPECT_TRUE(w.writeRecord(plain, row("1", "A", money("0"))));
        EXPECT_TRUE(w.writeRecord(plain, row("2", "B", money("0"))));
        EXPECT_FALSE(w.writeRecord(plain, row("1", "C", money("0"))));
        w.finish();
    }
    EXPECT_FALSE(QFile::exists(file("EstornoPagamento.txt")));
    // Neither record of the key is sent: only 0002 is left.
    EXPECT_EQ(dm->statusList().at(1).linhas, "1");
    ASSERT_EQ(dm->errorLog().count(), 1);
    const ErrorLogRow& e = dm->errorLog().rows()[0];
    EXPECT_EQ(e.seq, 13);
    EXPECT_EQ(e.tipo, "ESTORNOPAGAMENTO");
    EXPECT_EQ(e.id, "CHAVE: 0001");
    EXPECT_EQ(e.erro.toStdString(), "OUTRO REGISTRO DO ARQUIVO TEM A MESMA CHAVE (CODIGO) E DIFERE EM: NOME (\"A\" E \"C\")");
    EXPECT_EQ(e.solucao.toStdString(), "NÃO DEVERÃO SER INFORMADOS REGISTROS EM DUPLICIDADE, CONFORME CHAVE DA TABELA. CORRIJA OS "
                         "LANÇAMENTOS QUE DÃO ORIGEM A ESSES REGISTROS.");

    // Amounts add up; the name is a detail kept once.
    const RecordLayout merged{
        {"codigo", 4, Chain::number, Src::col("COD"), {}, KeyField},
        {"valor", 16, Chain::money, Src::col("VALOR"), {}, SumField},
        {"nome", 5, Chain::text, Src::col("NOME"), {}, FirstKeptField},
        {"conta", 3, Chain::number, Src::col("CONTA")},
    };
    {
        FileWriter w(*dm, {"GerarPagamentos", "12. PAGAMENTOS "});
        w.setHostRows(kSplitRowsOfOnePayment);
        EXPECT_TRUE(w.writeRecord(merged, row("1", "A", money("10.00"))));
        EXPECT_TRUE(w.writeRecord(merged, row("2", "B", money("5.00"))));
        w.writeRecord(QStringLiteral("FEITO A MAO"));
        EXPECT_TRUE(w.writeRecord(merged, row("1", "C", money("2.50"))));
        EXPECT_TRUE(w.writeRecord(merged, row("3", "D", money("4.00"))));
        EXPECT_TRUE(w.writeRecord(merged, row("3", "E", money("-4.00"))));
        EXPECT_TRUE(w.writeRecord(merged, row("4", "F", money("1.00"))));
        w.finish();
    }
    EXPECT_EQ(readAll(file("Pagamentos.txt")), QByteArray("00010000000000012,50A    001\r\n"
                                                          "00020000000000005,00B    001\r\n"
                                                          "FEITO A MAO\r\n"
                                                          "00040000000000001,00F    001\r\n"));
    EXPECT_EQ(dm->statusList().at(2).state, TStatusArquivo::stGeradoComSucesso);
    EXPECT_EQ(dm->statusList().at(2).linhas, "4");
    EXPECT_EQ(dm->errorLog().count(), 1);

    // An account is no detail: two records of one key on two accounts are
    // refused, whatever their amounts.
    {
        FileWriter w(*dm, {"GerarPagamentos", "12. PAGAMENTOS "});
        w.setHostRows(kSplitRowsOfOnePayment);
        EXPECT_TRUE(w.writeRecord(merged, row("1", "A", money("10.00"), "7", "001")));
        EXPECT_FALSE(w.writeRecord(merged, row("1", "A", money("5.00"), "7", "002")));
        w.finish();
    }
    EXPECT_FALSE(QFile::exists(file("Pagamentos.txt")));
    ASSERT_EQ(dm->errorLog().count(), 2);
    EXPECT_EQ(dm->errorLog().rows()[1].id, "CHAVE: 0001");
    EXPECT_EQ(dm->errorLog().rows()[1].erro.toStdString(),
              "OUTRO REGISTRO DO ARQUIVO TEM A MESMA CHAVE (CODIGO) E DIFERE EM: CONTA (\"001\" E \"002\"); VALOR FORA DO "
              "ARQUIVO: R$ 15,00 = R$ 10,00 + R$ 5,00");

    // Amounts that no longer fit once added up: the merged record is
    // refused like any other that does not fit.
    {
        FileWriter w(*dm, {"GerarPagamentos", "12. PAGAMENTOS "});
        w.setHostRows(kSplitRowsOfOnePayment);
        EXPECT_TRUE(w.writeRecord(merged, row("4", "F", money("9999999999999.99"))));
        EXPECT_TRUE(w.writeRecord(merged, row("4", "G", money("0.01"))));
        w.finish();
    }
    EXPECT_FALSE(QFile::exists(file("Pagamentos.txt")));
    ASSERT_EQ(dm->errorLog().count(), 3);
    EXPECT_EQ(dm->errorLog().rows()[2].id, "VALOR: 10000000000000,00");

    // A key of several fields, another field between them: the error row
    // names every key field and gives each one's value, trimmed.
    const RecordLayout twoKeys{
        {"codigo", 4, Chain::number, Src::col("COD"), {}, KeyField},
        {"nome", 5, Chain::text, Src::col("NOME")},
        {"tipo", 3, Chain::text, Src::col("TIPO"), {}, KeyField},
    };
    {
        FileWriter w(*dm, {"GerarPagamentos", "12. PAGAMENTOS "});
        w.setHostRows(kSplitRowsOfOnePayment);
        EXPECT_TRUE(w.writeRecord(twoKeys, row("1", "A", money("0"), "X")));
        EXPECT_TRUE(w.writeRecord(twoKeys, row("1", "B", money("0"), "Y")));
        EXPECT_FALSE(w.writeRecord(twoKeys, row("1", "C", money("0"), "X")));
        w.finish();
    }
    ASSERT_EQ(dm->errorLog().count(), 4);
    EXPECT_EQ(dm->errorLog().rows()[3].id, "CHAVE: 0001 X");
    EXPECT_EQ(dm->errorLog().rows()[3].erro.toStdString(),
              "OUTRO REGISTRO DO ARQUIVO TEM A MESMA CHAVE (CODIGO, TIPO) E DIFERE EM: NOME (\"A\" E \"C\")");
}

// Amounts of more than two decimals (a host column may keep four): records
// of one key add up each amount as it is written, to the cent, so that the
// merged record is the sum of what its records would each write, as a
// query's sums are and as a file that writes each movement adds up. Three
// amounts of 33,335 are 100,02, never 100,01 (their sum, rounded once).
TEST_F(Frame, RecordsOfOneKeyAddUpTheirAmountsToTheCent)
{
    const RecordLayout merged{
        {"codigo", 4, Chain::number, Src::col("COD"), {}, KeyField},
        {"valor", 16, Chain::money, Src::col("VALOR"), {}, SumField},
    };
    {
        FileWriter w(*dm, {"GerarRetencao", "14. RETENCAO "});
        w.setHostRows(kSplitRowsOfOnePayment);
        for (const char* v : {"33.335", "33.3350", "33.33500"})
            EXPECT_TRUE(w.writeRecord(merged, row("1", "A", money(v))));
        EXPECT_TRUE(w.writeRecord(merged, row("2", "B", money("0.004"))));
        EXPECT_TRUE(w.writeRecord(merged, row("2", "B", money("0.004"))));
        EXPECT_TRUE(w.writeRecord(merged, row("3", "C", money("-0.005"))));
        EXPECT_TRUE(w.writeRecord(merged, row("3", "C", money("0.015"))));
        w.finish();
    }
    // 0,004 twice is nothing at the cent: the merged record is left out.
    EXPECT_EQ(readAll(file("Retencao.txt")), QByteArray("00010000000000100,02\r\n"
                                                         "00030000000000000,01\r\n"));
}

// Records refused for a repeated key are out of the file, the first of
// the key with the later one: the key's error row names each one's amount
// (a record of one amount field) once (the log keeps one row per key,
// adding up what it names), the first's with what merged into it; a record
// of several amounts or none names none, and the writer's hook may say the
// amount is counted elsewhere.
TEST_F(Frame, ARecordRefusedForARepeatedKeyNamesItsOwnAmountOnce)
{
    const RecordLayout dated{
        {"codigo", 4, Chain::number, Src::col("COD"), {}, KeyField},
        {"data", 8, Chain::date, Src::col("DATA")},
        {"valor", 16, Chain::money, Src::col("VALOR"), {}, SumField},
    };
    const RecordLayout twoAmounts{
        {"codigo", 4, Chain::number, Src::col("COD"), {}, KeyField},
        {"data", 8, Chain::date, Src::col("DATA")},
        {"valor", 16, Chain::money, Src::col("VALOR"), {}, SumField},
        {"outro", 16, Chain::money, Src::col("VALOR"), {}, SumField},
    };
    const RecordLayout noAmount{
        {"codigo", 4, Chain::number, Src::col("COD"), {}, KeyField},
        {"data", 8, Chain::date, Src::col("DATA")},
    };
    struct Rec {
        const char* cod;
        int day;
        const char* valor;
    };
    struct Case {
        const char* name;
        const RecordLayout* layout;
        std::vector<Rec> records;
        std::function<void(RepeatedKey&)> hook;
        std::vector<const char*> named;   // per error row: its amount, or nullptr for none
    } const cases[] = {
        {"a share of another day", &dated, {{"1", 2, "10.00"}, {"1", 3, "5.00"}}, {}, {"15.00"}},
        {"shares of three days", &dated, {{"1", 2, "10.00"}, {"1", 3, "5.00"}, {"1", 4, "2.50"}}, {}, {"17.50"}},
        {"two keys, each a share of another day", &dated,
         {{"1", 2, "10.00"}, {"2", 2, "1.00"}, {"2", 3, "0.25"}, {"1", 3, "5.00"}}, {}, {"1.25", "15.00"}},
        {"merged first, then one of another day", &dated,
         {{"1", 2, "10.00"}, {"1", 2, "3.00"}, {"2", 3, "1.00"}, {"1", 3, "4.00"}}, {}, {"17.00"}},
        // Written without sign: named by its size, as the file writes it.
        {"a reversal's negative amount", &dated, {{"1", 2, "-10.00"}, {"1", 3, "-5.00"}}, {}, {"15.00"}},
        {"several amounts", &twoAmounts, {{"1", 2, "10.00"}, {"1", 3, "5.00"}}, {}, {nullptr}},
        {"no amount", &noAmount, {{"1", 2, "10.00"}, {"1", 3, "5.00"}}, {}, {nullptr}},
        {"the hook counts it elsewhere", &dated, {{"1", 2, "10.00"}, {"1", 3, "5.00"}},
         [](RepeatedKey& r) { r.valor.reset(); }, {nullptr}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dm->errorLog().reset();
        {
            FileWriter w(*dm, {"GerarPagamentos", "12. PAGAMENTOS "});
            w.setHostRows(kSplitRowsOfOnePayment);
            if (c.hook)
                w.setRepeatedKeyHook(c.hook);
            for (const Rec& r : c.records) {
                MapRow mapped = row(QString::fromLatin1(r.cod), "N", money(r.valor));
                mapped.set(QStringLiteral("DATA"), DbValue(QDate(2024, 3, r.day)));
                w.writeRecord(*c.layout, mapped);
            }
            w.finish();
        }
        EXPECT_FALSE(QFile::exists(file("Pagamentos.txt")));
        ASSERT_EQ(dm->errorLog().rows().size(), c.named.size());
        for (size_t i = 0; i < c.named.size(); ++i) {
            const ErrorLogRow& e = dm->errorLog().rows()[i];
            EXPECT_TRUE(e.erro.contains(QStringLiteral("DIFERE EM: DATA"))) << e.erro.toStdString();
            if (!c.named[i]) {
                EXPECT_FALSE(e.valor.has_value()) << i;
                continue;
            }
            ASSERT_TRUE(e.valor.has_value()) << i;
            EXPECT_EQ(*e.valor, money(c.named[i])) << i;
        }
    }
}

// The frame keeps little of each record with a key, so the amounts of a
// record must still land in their own places when thousands of keys are
// kept and a field that its condition leaves out moves the amounts after
// it (two shapes of record in one file).
TEST_F(Frame, MergedAmountsLandInTheirPlacesAmongManyKeysAndTwoShapes)
{
    const RecordLayout shifting{
        {"codigo", 5, Chain::number, Src::col("COD"), {}, KeyField},
        {"tipo", 1, Chain::raw, Src::col("TIPO"),
         [](const RecordContext& c) { return c.row.value(QStringLiteral("TIPO")).asString() == QLatin1String("1"); }},
        {"valor", 16, Chain::money, Src::col("VALOR"), {}, SumField},
        {"conta", 3, Chain::number, Src::col("CONTA"), {}, SumField},
    };
    constexpr int keys = 5000;
    {
        FileWriter w(*dm, {"GerarPagamentos", "12. PAGAMENTOS "});
        w.setHostRows(kSplitRowsOfOnePayment);
        for (int round = 0; round < 3; ++round)
            for (int k = 1; k <= keys; ++k)
                EXPECT_TRUE(w.writeRecord(shifting, row(QString::number(k), "N", Decimal(k * 100 + round, 2),
                                                        k % 2 ? QStringLiteral("1") : QStringLiteral("2"),
                                                        QString::number(round + 1))));
        w.finish();
    }
    EXPECT_EQ(dm->errorLog().count(), 0);
    const QList<QByteArray> lines = readAll(file("Pagamentos.txt")).split('\n');
    ASSERT_EQ(lines.size(), keys + 1);
    for (int k = 1; k <= keys; ++k) {
        // Three rounds: k + k + k units and 0,00 + 0,01 + 0,02; accounts 1 + 2 + 3.
        const QString amount = Decimal(3 * k * 100 + 3, 2).toString(2, u',').rightJustified(16, u'0');
        const QString expected = QString::number(k).rightJustified(5, u'0') + (k % 2 ? QStringLiteral("1") : QString())
                                 + amount + QStringLiteral("006\r");
        ASSERT_EQ(lines[k - 1].toStdString(), expected.toStdString()) << k;
    }
}

TEST(YearTables, AYearNoRowCoversIsRefusedNotClamped)
{
    const YearTable<int> t{"GerarTeste", {{2025, kLastLayoutYear, 2}, {kFirstLayoutYear, 2024, 1}}};
    EXPECT_EQ(t.at(2020), 1);
    EXPECT_EQ(t.at(2024), 1);
    EXPECT_EQ(t.at(2025), 2);
    EXPECT_EQ(t.years(), layoutYears());
    EXPECT_THROW(t.at(kFirstLayoutYear - 1), AppError);
    EXPECT_THROW(t.at(kLastLayoutYear + 1), AppError);
    EXPECT_EQ(t.find(kLastLayoutYear + 1), nullptr);
}

TEST(SqlTexts, ASlotIsFilledOnlyWithAPieceOfTextAndNeverLeftOpen)
{
    SqlText t("SELECT 1 FROM {TABELA} WHERE X = :X");
    EXPECT_THROW(t.fill("OUTRA", "DESDIS"), std::logic_error);
    EXPECT_THROW(t.checkFilled(), std::logic_error);
    t.fill("TABELA", "DESDIS").bind("X", 1).bind("X", 2);
    EXPECT_NO_THROW(t.checkFilled());
    EXPECT_EQ(t.sql, "SELECT 1 FROM DESDIS WHERE X = :X");
    ASSERT_EQ(t.params.size(), 1u);
    EXPECT_EQ(t.params[0].second.asInt(), 2);

    // A shape filled from a list, in order: a piece may bring a slot that a
    // later piece fills, and a rule it names is put in.
    SqlText shape("SELECT {COLUNAS} FROM DESDIS B{CONDICAO}");
    shape.fill({{"COLUNAS", "B.FICHA, {ORDEM}"}, {"ORDEM", "B.EMPRESA"}, {"CONDICAO", " WHERE {MARCA:B.EXTRA} = 'S'"}});
    EXPECT_EQ(shape.sql, SqlText("SELECT B.FICHA, B.EMPRESA FROM DESDIS B WHERE {MARCA:B.EXTRA} = 'S'").sql);
    EXPECT_NO_THROW(shape.checkFilled());
    EXPECT_THROW(SqlText("SELECT {A} FROM DESDIS").fill({{"A", "1"}, {"B", "2"}}), std::logic_error);
}

// The period is bound as the text names it: its first day, the day after
// its last (the exclusive end a date with a time of day needs), the last
// day itself for what takes a day; a text that compares a date with the
// last day as an inclusive end is a writer's fault.
TEST(SqlTexts, ThePeriodEndsBeforeTheDayAfterItsLastDay)
{
    RunVariables run;
    run.dataInicial = QDate(2026, 3, 1);
    run.dataFinal = QDate(2026, 3, 31);
    const auto names = [](const SqlText& t) {
        QStringList l;
        for (const auto& [name, value] : t.params)
            l << name + u'=' + value.asDate().toString(Qt::ISODate);
        return l.join(u' ');
    };
    SqlText month("SELECT 1 FROM DESPES A WHERE A.DATAE >= :DATAINICIAL AND A.DATAE < :DIASEGUINTE");
    month.bindPeriod(run);
    EXPECT_EQ(names(month), "DATAINICIAL=2026-03-01 DIASEGUINTE=2026-04-01");
    SqlText day("SELECT 1 FROM CONCILIA(:DATAFINAL) A WHERE A.DTLAN < :diaseguinte AND A.X > :DATAFINALX");
    day.bindPeriod(run);
    EXPECT_EQ(names(day), "DATAFINAL=2026-03-31 DIASEGUINTE=2026-04-01");
    for (const char* kept : {"A.DTBAIXA > :DATAFINAL", "A.FIM >= :DATAFINAL", "A.DATAE<:DIASEGUINTE"})
        EXPECT_NO_THROW(SqlText(QStringLiteral("SELECT 1 FROM T A WHERE ") + QLatin1String(kept)).bindPeriod(run)) << kept;
    for (const char* inclusive : {"A.DATAE <= :DATAFINAL", "A.DATAE<=:DATAFINAL", "A.DATAE =< :DATAFINAL",
                                  "A.DATAE = :DATAFINAL", "A.DATAE !> :DATAFINAL",
                                  "A.DATAE BETWEEN :DATAINICIAL AND :DATAFINAL", "a.datae between :x and :datafinal"})
        EXPECT_THROW(SqlText(QStringLiteral("SELECT 1 FROM T A WHERE ") + QLatin1String(inclusive)).bindPeriod(run),
                     std::logic_error)
            << inclusive;
    EXPECT_EQ(dayAfter(QDate(2026, 12, 31)), QDate(2027, 1, 1));
}

namespace {

// The per-file bar as the window sees it.
class BarRecorder : public GeneratorView {
public:
    void progressChanged(Bar bar, int done, int total) override
    {
        if (bar == Bar::Parte)
            parte.emplace_back(done, total);
    }
    std::vector<std::pair<int, int>> parte;
};

// The per-file bar's total is the record source's row count, taken by the
// frame for every writer: after the first of four records it is a quarter
// full, not full.
namespace {

// A writer of three rows of the fixture's database (codes 1 to 3, amounts
// 66,00, 24,00 and 10,00) whose rules the test gives.
class CheckedWriter : public CourtFileWriter {
public:
    using Rules = std::function<void(const Query&, RowOutcome&)>;
    CheckedWriter(GeneratorDataModule& dm, const RecordLayout& layout, Rules rules)
        : CourtFileWriter(dm, edition()), m_layout(layout), m_rules(std::move(rules))
    {
    }
    const RecordLayout& record() const override { return m_layout; }
    // Run as the payments' file, it names its rows' key as every file of
    // a family the run's ledger accounts for does.
    HostRows hostRows() const override { return {"RDB$DATABASE", {"COD"}, {}, false, {"COD"}}; }
    SqlText recordSource() const override
    {
        return SqlText(R"SQL(
 SELECT 1 AS COD, CAST(66.00 AS NUMERIC(15,2)) AS VALOR FROM RDB$DATABASE
 UNION ALL SELECT 2, 24.00 FROM RDB$DATABASE
 UNION ALL SELECT 3, 10.00 FROM RDB$DATABASE)SQL");
    }
    void checkRow(const Query& row, RowOutcome& out) override { m_rules(row, out); }

private:
    static const FileEdition& edition()
    {
        static const FileEdition e{"12. PAGAMENTOS ", 12, "PAGAMENTOS"};
        return e;
    }
    const RecordLayout& m_layout;
    Rules m_rules;
};

} // namespace

// A failed check refuses its file; behind it a record of money is kept out
// of the file and the row's first error names its amount, once, whatever
// else that record's checks say; rows of one error and key add their
// records' amounts up. A record without amount (a register's) is still
// written, and a check that names its amount and skips the row is named once.
TEST_F(Frame, AFailedCheckNamesTheAmountItKeepsOut)
{
    const RecordLayout money{
        {"codigo", 4, Chain::number, Src::col("COD"), {}, KeyField},
        {"valor", 16, Chain::money, Src::col("VALOR"), {}, AmountField},
    };
    const RecordLayout registerRecord{
        {"codigo", 4, Chain::number, Src::col("COD"), {}, KeyField},
    };
    const QString solucao = QStringLiteral("CORRIJA");
    struct Row {
        const char* id;
        const char* erro;
    };
    struct Case {
        const char* name;
        const RecordLayout* layout;
        CheckedWriter::Rules rules;
        const char* records;       // the codes written, as the refused file holds them
        std::vector<Row> rows;     // the error rows as logged
    } const cases[] = {
        {"one check on one record of money", &money,
         [&](const Query& r, RowOutcome& out) {
             if (r.value("COD").asInt() == 2)
                 out.fail(QStringLiteral("2"), QStringLiteral("CPF/CNPJ DO CREDOR INVALIDO"), solucao);
         },
         "0001 0003", {{"2", "CPF/CNPJ DO CREDOR INVALIDO; VALOR FORA DO ARQUIVO: R$ 24,00"}}},
        {"two checks on one record name its amount once", &money,
         [&](const Query& r, RowOutcome& out) {
             if (r.value("COD").asInt() == 1) {
                 out.fail(17, QStringLiteral("RESTOS"), QStringLiteral("1"), QStringLiteral("SUBELEMENTO INVALIDO"), solucao);
                 out.fail(QStringLiteral("ORDENADOR"), QStringLiteral("UNIDADE SEM ORDENADOR"), solucao);
             }
         },
         "0002 0003",
         {{"1", "SUBELEMENTO INVALIDO; VALOR FORA DO ARQUIVO: R$ 66,00"}, {"ORDENADOR", "UNIDADE SEM ORDENADOR"}}},
        {"records of one error and key add their amounts", &money,
         [&](const Query& r, RowOutcome& out) {
             if (r.value("COD").asInt() != 3)
                 out.fail(QStringLiteral("CREDOR 5003"), QStringLiteral("CPF/CNPJ DO CREDOR INVALIDO"), solucao);
         },
         "0003", {{"CREDOR 5003", "CPF/CNPJ DO CREDOR INVALIDO; VALOR FORA DO ARQUIVO: R$ 90,00 = R$ 66,00 + R$ 24,00"}}},
        {"a register's record is written", &registerRecord,
         [&](const Query& r, RowOutcome& out) {
             if (r.value("COD").asInt() == 2)
                 out.fail(QStringLiteral("2"), QStringLiteral("CPF/CNPJ DO FORNECEDOR INVALIDO"), solucao);
         },
         "0001 0002 0003", {{"2", "CPF/CNPJ DO FORNECEDOR INVALIDO"}}},
        {"a check that names its amount and skips", &money,
         [&](const Query& r, RowOutcome& out) {
             if (r.value("COD").asInt() == 3) {
                 out.fail(QStringLiteral("3"), QStringLiteral("SEM CONTA"), solucao, r.value("VALOR").asDecimal());
                 out.fail(QStringLiteral("3B"), QStringLiteral("OUTRA FALHA"), solucao);
                 out.skip();
             }
         },
         "0001 0002", {{"3", "SEM CONTA; VALOR FORA DO ARQUIVO: R$ 10,00"}, {"3B", "OUTRA FALHA"}}},
    };
    const QString refused = out.path() + QStringLiteral("/recusados/");
    QDir().mkpath(refused);
    dm->setRefusedFilesFolder(refused);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dm->errorLog().reset();
        QFile::remove(refused + QStringLiteral("123456032026Pagamentos.txt"));
        CheckedWriter writer(*dm, *c.layout, c.rules);
        runCourtFile(*dm, QStringLiteral("GerarPagamentos"), writer);
        QStringList codes;
        for (const QByteArray& line : readAll(refused + QStringLiteral("123456032026Pagamentos.txt")).split('\n'))
            if (!line.trimmed().isEmpty())
                codes << QString::fromLatin1(line.left(4));
        EXPECT_EQ(codes.join(u' ').toStdString(), c.records);
        ASSERT_EQ(dm->errorLog().count(), static_cast<int>(c.rows.size()));
        for (size_t i = 0; i < c.rows.size(); ++i) {
            const ErrorLogRow& e = dm->errorLog().rows()[i];
            EXPECT_EQ(e.id.toStdString(), c.rows[i].id);
            EXPECT_EQ(e.erro.toStdString(), c.rows[i].erro);
        }
    }
    dm->setRefusedFilesFolder(QString());
}

TEST_F(Frame, PerFileBarGetsTheRowCountOfTheRecordSource)
{
    fixture().exec(QStringLiteral("DELETE FROM TABEMPRESA"));
    for (int i = 1; i <= 4; ++i)
        fixture().exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (:E, 'ENTIDADE')"), {{"E", i}});
    BarRecorder bars;
    dm->setView(&bars);
    registerWriter("GerarOrdenador", [](GeneratorDataModule& m) {
        FileWriter w(m, {"GerarOrdenador", "36. ORDENADOR", 36, "ORDENADOR"});
        Query q(m.host(), "SELECT EMPRESA, NOME FROM TABEMPRESA WHERE EMPRESA <= :ATE ORDER BY EMPRESA");
        q.setParam("ATE", 4);
        w.forEachRow(q, [&](const Query& row) { w.writeRecord(row.value("NOME").asString()); });
        w.finish();
    });
    dm->runWriters({35});
    dm->setView(nullptr);
    ASSERT_GE(bars.parte.size(), 5u);
    EXPECT_EQ(bars.parte[0], std::make_pair(0, 4));
    EXPECT_EQ(bars.parte[1], std::make_pair(1, 4));
    EXPECT_EQ(bars.parte[4], std::make_pair(4, 4));
    fixture().exec(QStringLiteral("DELETE FROM TABEMPRESA"));
}

} // namespace
