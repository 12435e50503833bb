// The demo exercise shows every revenue, transfer and extra-budget file with
// records for the month of March and for the day 15/03, in the 2026 layout
// and in an older one, with the records the court rejects on 20/03.

#include "fixtures/ExerciseFixture.h"
#include "generation/GeneratorDataModule.h"
#include "generation/GeneratorTestSupport.h"
#include "generation/WriterRegistry.h"
#include "platform/db/Query.h"
#include "platform/services/MessageService.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {

// Runs the host scripts, then copies every code table file. File names are appended straight to
// tablesFolder(), so that path must end in a separator. QFile::copy does not overwrite, so a file
// of the same name already in the folder stays as it was.
void loadDemo(ExerciseFixture& fx)
{
    ExerciseFixture::runScriptFolder(fx.host(), QStringLiteral("seed/demo/host"));
    const QDir tables(QStringLiteral(ZOBE_FIXTURES_DIR "/seed/demo/tables"));
    for (const QString& f : tables.entryList(QDir::Files))
        QFile::copy(tables.filePath(f), fx.tablesFolder() + f);
}

// The first column of the first row as text, or a null string when no row comes back. Callers
// compare text, so a COUNT is expected as "11" and a sum with both its decimals, as "1750.00".
QString scalar(ExerciseFixture& fx, const QString& sql)
{
    Query q(fx.host(), sql);
    q.open();
    return q.eof() ? QString() : q.value(0).asString();
}

// A generator data module of the demo exercise.
std::unique_ptr<GeneratorDataModule> demoModule(ExerciseFixture& fx, int year)
{
    // Runs for each module created, twice in MonthAndDayWriteEveryFile, so registering the writers
    // again must do no harm.
    registerAllWriters();
    auto dm = createGeneratorDataModule(year, fx.host());
    dm->setCodeTablesFolder(fx.tablesFolder());
    return dm;
}

// A run of a court unit and its entity, writing into `out`.
gentest::RunSetup demoRun(const char* unit, int entity, const QTemporaryDir& out)
{
    gentest::RunSetup s;
    // QTemporaryDir::path() has no separator at its end. The folder is deleted with `out`, which
    // must therefore outlive the run.
    s.folder = out.path() + u'/';
    s.unit = QString::fromLatin1(unit);
    s.entities = {entity};
    return s;
}

// MonthAndDayWriteEveryFile expects one status row for each name here, so its count of 7 changes
// with this list.
const char* const kDemoWriters[] = {"GerarReceitaOrcamentaria", "GerarTransfRecebida",  "GerarTransfConcedida",
                                "GerarReceitaExtra",        "GerarEstornoReceitaExtra", "GerarDespesaExtra",
                                "GerarEstornoDespesaExtra"};

} // namespace

TEST(RevenueDemo, DemoSeedsLoadInEveryLayoutGroup)
{
    // The demo's movements follow the exercise it is built for.
    for (int year : {2026, 2021}) {
        SCOPED_TRACE(year);
        ExerciseFixture fx(year);
        loadDemo(fx);
        const QString y = QString::number(year);
        // One arg(y) fills both %1 marks: for 2021 the range is 2021-03-01 to 2021-03-31. Entries
        // numbered below 9000 are not counted.
        EXPECT_EQ(scalar(fx, QStringLiteral("SELECT COUNT(*) FROM RECEIT WHERE NLANC >= 9000 AND DTLAN BETWEEN '%1-03-01' AND '%1-03-31'").arg(y)),
                  QStringLiteral("11"));
        EXPECT_EQ(scalar(fx, QStringLiteral("SELECT COUNT(*) FROM TRANSFENTIDADE WHERE DTLAN = '%1-03-15'").arg(y)), QStringLiteral("2"));
        // The procedures take their dates as dd.mm.yyyy text, unlike the ISO dates compared with
        // columns above.
        EXPECT_EQ(scalar(fx, QStringLiteral("SELECT MES FROM RECEITA_NIVEL('01.03.%1', '31.03.%1') WHERE FICHA = 1").arg(y)),
                  QStringLiteral("1750.00"));
        EXPECT_EQ(scalar(fx, QStringLiteral("SELECT COUNT(*) FROM CALCULA_SITUACAO('31.03.%1') WHERE PKEMP BETWEEN 9400 AND 9499").arg(y)),
                  QStringLiteral("3"));
        EXPECT_EQ(scalar(fx, QStringLiteral("SELECT SUM(VAPAG) FROM CALCULA_SITUACAO('15.03.%1') WHERE PKEMP = 9400").arg(y)),
                  QStringLiteral("135.00"));
    }
}

TEST(RevenueDemo, MonthAndDayWriteEveryFile)
{
    for (int year : {2026, 2021}) {
        SCOPED_TRACE(year);
        ExerciseFixture fx(year);
        loadDemo(fx);
        QTemporaryDir out;
        auto dm = demoModule(fx, year);
        const gentest::RunSetup setup = demoRun("201001", 1, out);
        // Writers are run by box number; two of them sharing a box would collapse into one entry
        // here.
        std::set<int> boxes;
        for (const char* w : kDemoWriters)
            boxes.insert(dm->layout().boxOfWriter(QString::fromLatin1(w)));

        struct Period {
            QDate first, last;
            bool daily;
        } const periods[] = {{QDate(year, 3, 1), QDate(year, 3, 31), false},
                             {QDate(year, 3, 15), QDate(year, 3, 15), true}};
        for (const Period& p : periods) {
            SCOPED_TRACE(p.daily ? "dia 15/03" : "março");
            gentest::prepareRun(*dm, p.daily ? gentest::day(setup, p.first) : gentest::month(setup, year, 3));
            // The same module serves both periods, so the month's error and status rows are
            // cleared before the day is checked.
            dm->resetErrorLog();
            dm->statusList().clear();
            // Rejected records do not change the outcome: the month is expected to finish too,
            // with rows in its error log.
            ASSERT_EQ(dm->runWriters(boxes), GeneratorDataModule::RunOutcome::Finished);
            ASSERT_EQ(dm->statusList().count(), 7);
            for (const StatusRow& row : dm->statusList().rows()) {
                SCOPED_TRACE(row.caption.toStdString());
                EXPECT_GT(row.linhas.toInt(), 0);
            }
            // The rejected records are dated 20/03: the day is clean.
            QStringList rejected;
            // The two texts go in through a single arg call, so a % sign inside the first is not
            // taken for a place mark.
            for (const ErrorLogRow& e : dm->errorLog().rows())
                rejected << QStringLiteral("%1 %2 %3").arg(e.seq).arg(e.tipo, e.id);
            // The order is that of text, not of seq, and the expected lists must follow it: "16
            // ..." comes before "19 ...".
            rejected.sort();
            if (p.daily)
                EXPECT_TRUE(rejected.isEmpty());
            else if (year == 2026)
                EXPECT_EQ(rejected, (QStringList{"16 RECEITAORCAMENTARIA 540-1002", "19 RELRECEITAEXTRA 218810401"}));
            else
                EXPECT_EQ(rejected, (QStringList{"9 RELACIONAMENTO RECEITA EXTRA 218810401"}));
        }
    }
}

TEST(RevenueDemo, TheChamberShowsAGivenUpFile)
{
    // The chamber's extra-budget line without the court's code: its
    // extra-budget revenue file is given up with the warning; its transfers
    // are written.
    ExerciseFixture fx(2026);
    loadDemo(fx);
    // Must be in place before the run, since the warning is read back from it at the end.
    ScopedScriptedMessages messages;
    QTemporaryDir out;
    auto dm = demoModule(fx, 2026);
    gentest::prepareRun(*dm, gentest::month(demoRun("201002", 2, out), 2026, 3));
    dm->resetErrorLog();
    // A std::set iterates by ascending box number, whatever the order written here. The checks by
    // position below expect the transfers in row 0 and the extra-budget revenue in row 1.
    const std::set<int> boxes{dm->layout().boxOfWriter(QStringLiteral("GerarTransfConcedida")),
                              dm->layout().boxOfWriter(QStringLiteral("GerarReceitaExtra"))};
    ASSERT_EQ(dm->runWriters(boxes), GeneratorDataModule::RunOutcome::Finished);
    ASSERT_EQ(dm->statusList().count(), 2);
    EXPECT_EQ(dm->statusList().rows()[0].state, TStatusArquivo::stGeradoComSucesso);
    // The caption is made of the unit, the month and the year: 201002, 03, 2026.
    EXPECT_EQ(dm->statusList().rows()[1].caption, QStringLiteral("201002032026ReceitaExtra.txt"));
    EXPECT_EQ(dm->statusList().rows()[1].state, TStatusArquivo::stNaoGerado);
    // Has to be an ASSERT: front() on an empty list is undefined.
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts().front().startsWith(QStringLiteral("Existem Registros Sem Relacionamento de Receita Extra")));
}
