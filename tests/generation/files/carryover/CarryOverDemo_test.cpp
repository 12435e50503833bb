// The demo exercise (every demo script, as make_demo builds it) writes
// every carried-over file with lines for the month of March and for the
// day 15/03 in the 2026 layout and in older ones; the month shows the
// family's rejected rows in the error log, the day none of its own.
//
// Also the fixture these files need: the schema script adds only what is
// missing, the host's amounts-to-pay procedure answers as of a day, and the
// seed follows the exercise's year.

#include "CarryOverRun.h"

#include "generation/WriterRegistry.h"
#include "platform/db/Query.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

namespace {

// Every file of the family, in every layout year.
QStringList writers()
{
    return {QStringLiteral("GerarPagamentosRestos"),       QStringLiteral("GerarRetencaoRestos"),
            QStringLiteral("GerarEstornoRetencaoRestos"),  QStringLiteral("GerarRestosInscritos"),
            QStringLiteral("GerarLiquidacaoRestos"),       QStringLiteral("GerarEstornoPagamentoRestos"),
            QStringLiteral("GerarCancelamentoRestos"),     QStringLiteral("GerarEstornoLiquidacaoRestos")};
}

std::set<int> pkemps(Connection& c, const QString& sql)
{
    std::set<int> s;
    Query q(c, sql);
    for (q.open(); !q.eof(); q.next())
        s.insert(static_cast<int>(q.value("PKEMP").asInt()));
    return s;
}

QString schemaScript()
{
    QFile f(QStringLiteral(ZOBE_FIXTURES_DIR) + QStringLiteral("/schema/host/940_carryover.sql"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromUtf8(f.readAll());
}

// Runs every file of the family on the demo built for the year, for March
// and for 15/03: every file has lines; the month logs the rows of `want`,
// the day those of `wantDay`.
void checkDemo(int year, const std::set<QString>& want, const std::set<QString>& wantDay = {})
{
    {
        ExerciseFixture fx(year);
        fx.seedDemo();
        registerAllWriters();
        auto dm = createGeneratorDataModule(year, fx.host());
        dm->setCodeTablesFolder(fx.tablesFolder());
        QTemporaryDir out;
        dm->setDataFolder(out.path() + u'/');
        gentest::RunSetup setup;
        setup.folder = out.path() + u'/';

        std::set<int> boxes;
        for (const QString& w : writers())
            boxes.insert(dm->layout().boxOfWriter(w));

        for (bool daily : {false, true}) {
            SCOPED_TRACE(daily ? "dia 15/03" : "março");
            gentest::prepareRun(*dm, daily ? gentest::day(setup, QDate(year, 3, 15)) : gentest::month(setup, year, 3));
            dm->statusList().clear();
            dm->resetErrorLog();
            ASSERT_EQ(dm->runWriters(boxes), GeneratorDataModule::RunOutcome::Finished);
            ASSERT_EQ(dm->statusList().count(), writers().size());
            for (const StatusRow& r : dm->statusList().rows()) {
                SCOPED_TRACE(r.caption.toStdString());
                EXPECT_GT(r.linhas.toInt(), 0);
            }
            // The register holds the commitments of earlier exercises alone
            // (the demo's procedure answers for every commitment still to
            // pay, the exercise's too, which the commitments file sends):
            // each record's year of the commitment is an earlier one. The
            // 2022 layout's register outside January is the court's list of
            // every budget commitment still to pay, the exercise's too.
            const QString inscritos =
                dm->layout().box(dm->layout().boxOfWriter(QStringLiteral("GerarRestosInscritos")))->fileName;
            int registers = 0;
            for (const StatusRow& r : dm->statusList().rows()) {
                QFile f(r.caminho);
                if (!r.caminho.endsWith(inscritos) || !f.open(QIODevice::ReadOnly))
                    continue;
                ++registers;
                const int at = year <= 2024 ? 256 : 6;
                for (const QByteArray& line : f.readAll().split('\n')) {
                    if (line.trimmed().isEmpty())
                        continue;
                    if (year == 2022)
                        EXPECT_LE(line.mid(at, 4).toInt(), year) << line.left(120).toStdString();
                    else
                        EXPECT_LT(line.mid(at, 4).toInt(), year) << line.left(120).toStdString();
                }
            }
            EXPECT_LE(registers, 1);
            std::set<std::string> ids;
            for (const ErrorLogRow& e : dm->errorLog().rows())
                ids.insert(e.id.toStdString() + " " + e.erro.toStdString());
            std::set<std::string> got;
            for (const std::string& i : ids)
                got.insert(i.substr(0, i.find(' ')));
            std::set<std::string> expected;
            for (const QString& w : daily ? wantDay : want)
                expected.insert(w.toStdString());
            EXPECT_EQ(got, expected) << ::testing::PrintToString(ids);
            // The cancellation without its commitment is kept out and named
            // as the file would have written it, without sign (it was named
            // "R$ -40,00").
            for (const ErrorLogRow& e : dm->errorLog().rows()) {
                if (e.id.trimmed() == QLatin1String("193")) {
                    EXPECT_EQ(e.erro.toStdString(), "EMPENHO CANCELADO NÃO ENCONTRADO PARA O CANCELAMENTO - [193] ; "
                                                    "VALOR FORA DO ARQUIVO: R$ 40,00");
                }
            }
        }
    }
}

} // namespace

// The fuel liquidation without invoice, the travel allowances'
// sub-element, the cancellation without commitment; up to 2024 the service
// reversal without invoice (the reversals' older invoice table).
TEST(CarryOverDemo, EveryFileHasLinesForTheMonthAndTheDay2026)
{
    // The other families' demo rows that the amounts-to-pay rows carry over
    // (the revenue demo's extra-budget commitment 801, the reports demo's
    // commitments) are written too: their natures are stored as the host
    // stores them, c.g.mm.ee.ss, and their sub-elements are in the court's
    // table. The day has no rejected row: its register of the commitments
    // carried over is written.
    checkDemo(2026, {QStringLiteral("191"), QStringLiteral("193"), QStringLiteral("294")});
}

TEST(CarryOverDemo, EveryFileHasLinesForTheMonthAndTheDay2024)
{
    checkDemo(2024, {QStringLiteral("191"), QStringLiteral("192"), QStringLiteral("193"), QStringLiteral("294")});
}

TEST(CarryOverDemo, EveryFileHasLinesForTheMonthAndTheDay2023)
{
    checkDemo(2023, {QStringLiteral("191"), QStringLiteral("192"), QStringLiteral("193"), QStringLiteral("294")});
}

// The older layouts: the same rows; the meals liquidated without invoice
// (2020, whose carried-over liquidations are the budget's) and the
// cancellation without commitment. The cesspit cleaning of 2022, whose
// creditor (5003) has no CNPJ, is a commitment of the exercise still to pay
// at March's end (from the 16th): the 2022 register lists it, as the
// commitments file does, and refuses it with its amount; on the 15th it is
// not yet to pay.
TEST(CarryOverDemo, EveryFileHasLinesForTheMonthAndTheDay2022)
{
    checkDemo(2022,
              {QStringLiteral("191"), QStringLiteral("192"), QStringLiteral("193"), QStringLiteral("294"),
               QStringLiteral("5003")});
}

TEST(CarryOverDemo, EveryFileHasLinesForTheMonthAndTheDay2020)
{
    // The revenue demo's extra-budget commitment 801 and the reports demo's
    // 9802 and 9805, still to pay, are commitments of the exercise: the
    // register of the commitments carried over leaves them to the
    // commitments file (it refused them for their sources, which the 2019
    // table lacks), and the day has no rejected row of the family.
    checkDemo(2020, {QStringLiteral("193"), QStringLiteral("592")});
}

TEST(CarryOverDemo, TheSchemaScriptAddsOnlyWhatIsMissing)
{
    // Run a second time over a database that has everything, as when another
    // module's script made the same tables and the same procedure first.
    ExerciseFixture fx(2026);
    for (int i = 0; i < 2; ++i) {
        fx.host().startTransaction();
        EXPECT_NO_THROW(ExerciseFixture::runScript(fx.host(), schemaScript()));
        fx.host().commit();
    }
    EXPECT_TRUE(pkemps(fx.host(), QStringLiteral("SELECT PKEMP FROM CALCULA_APAGAR(CURRENT_DATE)")).empty());
}

TEST(CarryOverDemo, TheSeedFollowsTheExerciseAndTheAmountsToPayTheDay)
{
    for (int year : {2023, 2026}) {
        SCOPED_TRACE(year);
        CarryOverRun run(year, CarryOverRun::Rejects::Kept);
        Connection& c = run.fx().host();
        const QString y = QString::number(year);
        // Still to pay on the 15th: the two commitments of the budget; from
        // the 16th also the travel allowances.
        EXPECT_EQ(pkemps(c, QStringLiteral("SELECT PKEMP FROM CALCULA_APAGAR('%1-03-15')").arg(y)),
                  (std::set<int>{6021, 6022}));
        EXPECT_EQ(pkemps(c, QStringLiteral("SELECT PKEMP FROM CALCULA_APAGAR('%1-03-31')").arg(y)),
                  (std::set<int>{6021, 6022, 6094}));
        // Movements in March of the exercise, commitments of earlier years.
        EXPECT_EQ(pkemps(c, QStringLiteral("SELECT PKEMP FROM DESSUB WHERE DATAE = '%1-03-15'").arg(y)),
                  (std::set<int>{6001, 6002, 6004}));
        EXPECT_EQ(pkemps(c, QStringLiteral("SELECT PKEMP FROM DESPES WHERE EXTRACT(YEAR FROM DATAE) = %1 - 1")
                                .arg(y)),
                  (std::set<int>{6001, 6003, 6004, 6021, 6091, 6092, 6094}));
        // The rows the court rejects are these keys, after the 15th.
        EXPECT_EQ(pkemps(c, QStringLiteral("SELECT PKEMP FROM DESPES WHERE PKEMP >= 6090")),
                  (std::set<int>{6091, 6092, 6093, 6094}));
    }
}

TEST(CarryOverDemo, TheDemoBuildsForAnOlderExercise)
{
    ExerciseFixture fx(2024);
    ASSERT_NO_THROW(fx.seedDemo());
    EXPECT_EQ(pkemps(fx.host(), QStringLiteral("SELECT PKEMP FROM RATEIO_PAGAMENTO WHERE DTLAN = '2024-03-15'"
                                               " AND PKEMP BETWEEN 6001 AND 6099")),
              (std::set<int>{6001, 6002}));
}
