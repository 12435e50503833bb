// Shapes of the host's data that no mutation of one row makes, tried on the
// demo of every layout year as focused cases: a run mode (the consolidated
// export) meeting an entity without its court unit, and a host column of
// amounts that keeps more than two decimals.

#include "MoneyFiles.h"
#include "ShapeExercise.h"
#include "Shapes.h"

#include "generation/CourtFileWriter.h"
#include "generation/WriterRegistry.h"
#include "platform/db/Query.h"
#include "shell/LayoutYears.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

using namespace shapes;

namespace {

// The records a refused file held when the run refused it.
QStringList refusedRecords(ShapeRun& run, const QString& writer)
{
    return gentest::crlfRecordsOf(
        gentest::fileBytes(run.refusedFolder() + QFileInfo(run.path(writer)).fileName()));
}

// Runs a writer: the records of its file, or of the file it refused.
QStringList records(ShapeRun& run, const QString& writer)
{
    QDir(run.refusedFolder()).removeRecursively();
    QDir().mkpath(run.refusedFolder());
    run.dm().resetErrorLog();
    const QStringList lines = run.run(writer);
    return run.fileExists(writer) ? lines : refusedRecords(run, writer);
}


} // namespace

// The consolidated export has no entity filter: it reads the movements of
// every entity of the database, each record under its own entity's court
// unit. The chamber's commitments, liquidations and payments, its entity's
// court unit gone, went under unit 000000, which matches nothing at the
// court, in files that said "Gerado com Sucesso"; so did its extra-budget
// payments and budget revenue, whose record sources read the court unit
// themselves. Each such record is kept out with an error row naming the
// entity and its amount, and the file is refused; a file without any (the
// chamber has no retention) is written as before. In every layout year.
class ConsolidatedExport : public ::testing::TestWithParam<int> {};

TEST_P(ConsolidatedExport, KeepsOutTheRecordsOfAnEntityWithoutItsCourtUnit)
{
    const int year = GetParam();
    const auto ofTheYear = [year](const QString& writer) {
        const std::vector<QString> all = WriterRegistry::instance().writers(year);
        return std::find(all.begin(), all.end(), writer) != all.end();
    };
    const QStringList writers{QStringLiteral("GerarEmpenhos"),      QStringLiteral("GerarLiquidacao"),
                              QStringLiteral("GerarPagamentos"),    QStringLiteral("GerarRetencao"),
                              QStringLiteral("GerarDespesaExtra"),  QStringLiteral("GerarReceitaOrcamentaria"),
                              QStringLiteral("GerarReceitaExtra"),  QStringLiteral("GerarEstornoReceitaExtra")};
    // The amount of each file's record: the one it adds up, or the
    // commitment's and the liquidation's own.
    const QStringList amounts{QString(), QString(), QString(), QString(), QString(), QString(), QString(), QString()};
    // The chamber's records and amounts in the consolidated export as the
    // demo is.
    // The error rows of the demo as it is (an entry the extra-budget revenue
    // of 2020 and 2021 refuses) are not the chamber's.
    std::vector<QStringList> chamber;
    std::vector<QStringList> refusedBefore;
    std::vector<TStatusArquivo> statusBefore;
    {
        ShapeRun run(year);
        run.setConsolidated(true);
        for (const QString& writer : writers) {
            QStringList mine;
            if (!ofTheYear(writer)) {
                chamber.push_back(mine);
                refusedBefore.push_back({});
                statusBefore.push_back(TStatusArquivo::stGeradoComSucesso);
                continue;
            }
            for (const QString& record : records(run, writer))
                if (record.startsWith(QLatin1String("201002")))
                    mine << record;
            chamber.push_back(mine);
            QStringList ids;
            for (const ErrorLogRow& e : run.errors())
                ids << e.id;
            refusedBefore.push_back(ids);
            statusBefore.push_back(run.statusRow(writer)->state);
        }
    }
    ShapeRun run(year);
    run.exec(QStringLiteral("UPDATE TABEMPRESA SET CODAUDESP = NULL WHERE EMPRESA = 2"));
    run.setConsolidated(true);
    for (qsizetype i = 0; i < writers.size(); ++i) {
        const QString& writer = writers[i];
        const QStringList& before = chamber[static_cast<std::size_t>(i)];
        const QStringList& refused = refusedBefore[static_cast<std::size_t>(i)];
        SCOPED_TRACE(writer.toStdString());
        if (!ofTheYear(writer))
            continue;
        const QStringList held = records(run, writer);
        ASSERT_NE(run.statusRow(writer), nullptr);
        for (const QString& record : held)
            EXPECT_FALSE(record.startsWith(QLatin1String("000000"))) << record.toStdString();
        std::vector<ErrorLogRow> rowsOfTheChamber;
        for (const ErrorLogRow& e : run.errors())
            if (!refused.contains(e.id))
                rowsOfTheChamber.push_back(e);
        if (before.isEmpty()) {
            EXPECT_EQ(statusCaption(run.statusRow(writer)->state),
                      statusCaption(statusBefore[static_cast<std::size_t>(i)]));
            EXPECT_TRUE(rowsOfTheChamber.empty());
            continue;
        }
        EXPECT_EQ(statusCaption(run.statusRow(writer)->state), statusCaption(TStatusArquivo::stDadosIncorretos));
        EXPECT_FALSE(run.fileExists(writer));
        // One error row per record kept out, each with its amount.
        qint64 named = 0;
        int rows = 0;
        for (const ErrorLogRow& e : rowsOfTheChamber) {
            EXPECT_TRUE(e.id.startsWith(QLatin1String("ENTIDADE: 2 ("))) << e.id.toStdString();
            EXPECT_TRUE(e.erro.startsWith(QStringLiteral("A ENTIDADE 2 NÃO TEM A UNIDADE GESTORA DO SAGRES RELACIONADA")))
                << e.erro.toStdString();
            ASSERT_TRUE(e.valor.has_value()) << e.id.toStdString();
            named += (e.valor->isNegative() ? -*e.valor : *e.valor).rescaled(2).units();
            ++rows;
        }
        EXPECT_EQ(rows, before.size());
        EXPECT_GT(named, 0);
        EXPECT_EQ(named, fileCents(run, writer, before, amounts[i]));
    }
}

INSTANTIATE_TEST_SUITE_P(MoneyShapes, ConsolidatedExport, ::testing::Range(kFirstLayoutYear, kLastLayoutYear + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Year" + std::to_string(info.param); });


// One rule for every file: each movement's amount is taken to the cent
// before anything adds it up. With a host column that keeps four decimals,
// three retentions of 33,3350 on one liquidation are one retention record
// (its key) and three extra-budget revenue entries: both files send
// 100,02, the sum of what each movement is at the cent (the retentions
// sent 100,01, their sum rounded once).
class Rounding : public ::testing::TestWithParam<int> {};

TEST_P(Rounding, EveryFileAddsUpItsMovementsAtTheCent)
{
    const int year = GetParam();
    const QStringList writers{QStringLiteral("GerarRetencao"), QStringLiteral("GerarReceitaExtra")};
    // What each file holds on the demo as it is.
    // The retention's entry names its creditor, as the extra-budget revenue
    // of 2020 and 2021 asks (the demo's entry names none).
    const QString creditor = QStringLiteral("UPDATE RECEIT SET CODIF = 801 WHERE NLANC = 801");
    std::vector<qint64> before;
    std::vector<std::size_t> errorsBefore;
    {
        ShapeRun plain(year);
        plain.exec(creditor);
        for (const QString& writer : writers) {
            before.push_back(fileCents(plain, writer, records(plain, writer)));
            errorsBefore.push_back(plain.errors().size());
        }
    }
    ShapeRun run(year);
    run.exec(creditor);
    run.host().executeRaw(QStringLiteral("ALTER TABLE RECEIT ALTER COLUMN VAREC TYPE NUMERIC(18, 4)"));
    run.exec(QStringLiteral("UPDATE RECEIT SET VAREC = 33.335 WHERE NLANC = 801"));
    for (int copy = 1; copy <= 2; ++copy)
        copyRow(run.host(), QStringLiteral("RECEIT"), QStringLiteral("NLANC"), QStringLiteral("801"), {});
    for (qsizetype i = 0; i < writers.size(); ++i) {
        const QString& writer = writers[i];
        SCOPED_TRACE(writer.toStdString());
        const QStringList lines = records(run, writer);
        ASSERT_NE(run.statusRow(writer), nullptr);
        // The copies add no error row (the extra-budget revenue of 2020 and
        // 2021 refuses another entry of the demo as it is).
        EXPECT_EQ(run.errors().size(), errorsBefore[static_cast<std::size_t>(i)]);
        const QString all = lines.join(u'\n');
        // The three entries' amounts, and no record of their sum at once.
        EXPECT_FALSE(all.contains(QLatin1String("100,01"))) << all.toStdString();
        // 65,00 became three entries of 33,3350: 100,02 at the cent.
        EXPECT_EQ(fileCents(run, writer, lines) - before[static_cast<std::size_t>(i)], 10002 - 6500);
    }
}

INSTANTIATE_TEST_SUITE_P(MoneyShapes, Rounding, ::testing::Range(kFirstLayoutYear, kLastLayoutYear + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Year" + std::to_string(info.param); });

// Every sum a writer's record source makes adds amounts taken to the cent
// (SUM(ROUND(x, 2)), or the parts of a whole as each is sent,
// SUM({PARCELA:A,TABLE}); SUM(DISTINCT ROUND(x, 2)) for the copies of one
// row), whatever the file, the layout year or the host
// column's decimals: the rule above, written in each statement. The one
// sum of amounts as stored is the running total of a whole's parts inside
// that rule piece (its rows named PARTE_...), rounded as a whole.
TEST(Rounding, EverySumOfEveryRecordSourceTakesItsAmountsToTheCent)
{
    static const QRegularExpression sum(QStringLiteral("\\bSUM\\s*\\((?!\\s*(?:DISTINCT\\s+)?ROUND\\s*\\()(?!\\s*PARTE_\\w*\\.)"),
                                        QRegularExpression::CaseInsensitiveOption);
    for (int year = kFirstLayoutYear; year <= kLastLayoutYear; ++year) {
        ShapeRun run(year);
        for (const QString& id : WriterRegistry::instance().writers(year)) {
            const auto w = WriterRegistry::instance().make(run.dm(), id);
            if (!w)
                continue;
            QString sql;
            try {
                sql = w->recordSource().sql;
            } catch (const std::exception& e) {
                ADD_FAILURE() << id.toStdString() << " " << year << ": " << e.what();
                continue;
            }
            const QRegularExpressionMatch m = sum.match(sql);
            EXPECT_FALSE(m.hasMatch()) << id.toStdString() << " " << year << ": "
                                       << sql.mid(std::max<qsizetype>(0, m.capturedStart() - 40), 120).toStdString();
        }
    }
}

// Two rows of the host are never one record without a word. A commitment
// of March, liquidated and paid in March, stored again under its number
// with a leading zero ("9721" and "09721": one court key, "0009721"), with
// its liquidations, invoices and payment shares: the commitments, liquidations and
// payments files each keep both out of the file (the commitments file
// refused the second, the liquidations sent one and dropped the other, the
// payments sent their sum under one key), each named with its amount.
class NumberEqualButForLeadingZeros : public ::testing::TestWithParam<int> {};

TEST_P(NumberEqualButForLeadingZeros, BothRowsAreKeptOutWithTheirAmounts)
{
    const int year = GetParam();
    const QStringList writers{QStringLiteral("GerarEmpenhos"), QStringLiteral("GerarLiquidacao"),
                              QStringLiteral("GerarPagamentos")};
    const QStringList amounts{QString(), QString(), QString()};
    // A budget commitment of March, its number short of the field, with a
    // liquidation and a payment share in March.
    const QString pick = QStringLiteral(
        "SELECT FIRST 1 CAST(B.PKEMP AS VARCHAR(20)) FROM DESPES B"
        " JOIN DESDIS C ON C.FICHA = B.FICHA"
        " WHERE EXTRACT(MONTH FROM B.DATAE) = 3 AND B.VADEM > 0 AND CHAR_LENGTH(TRIM(B.NEMPG)) BETWEEN 1 AND 6"
        "   AND COALESCE(UPPER(TRIM(C.EXTRA)), 'N') <> 'S' AND C.EMPRESA = 1"
        "   AND EXISTS(SELECT 1 FROM DESSUB S WHERE S.PKEMP = B.PKEMP AND EXTRACT(MONTH FROM S.DATAE) = 3)"
        "   AND EXISTS(SELECT 1 FROM RATEIO_PAGAMENTO R WHERE R.PKEMP = B.PKEMP AND EXTRACT(MONTH FROM R.DTLAN) = 3"
        "              AND R.VALOR > 0)"
        " ORDER BY B.PKEMP");
    std::vector<QStringList> before;
    QString pkemp;
    {
        ShapeRun run(year);
        pkemp = run.host().scalar(pick, {}).asString().trimmed();
        ASSERT_FALSE(pkemp.isEmpty()) << "no commitment of March liquidated and paid in March";
        for (const QString& writer : writers) {
            before.push_back(records(run, writer));
            ASSERT_TRUE(run.errors().empty()) << writer.toStdString();
        }
    }
    ShapeRun run(year);
    const QString next = run.host().scalar(QStringLiteral("SELECT MAX(PKEMP) + 1 FROM DESPES"), {}).asString().trimmed();
    copyRow(run.host(), QStringLiteral("DESPES"), QStringLiteral("PKEMP"), pkemp,
            {{QStringLiteral("NEMPG"), QStringLiteral("'0' || TRIM(NEMPG)")}});
    copyRow(run.host(), QStringLiteral("DESSUB"), QStringLiteral("PKEMP"), pkemp,
            {{QStringLiteral("PKEMP"), next}});
    // Each share and invoice on its own: the copy's key is the next free one.
    const auto keysOf = [&](const QString& table, const QString& key) {
        QStringList keys;
        Query q(run.host(), QStringLiteral("SELECT CAST(%1 AS VARCHAR(20)) FROM %2 WHERE PKEMP = :P ORDER BY %1")
                                .arg(key, table));
        q.setParam(QStringLiteral("P"), DbValue(pkemp.toLongLong()));
        for (q.open(); !q.eof(); q.next())
            keys << q.value(0).asString().trimmed();
        return keys;
    };
    for (const QString& item : keysOf(QStringLiteral("RATEIO_PAGAMENTO"), QStringLiteral("ITEM")))
        copyRow(run.host(), QStringLiteral("RATEIO_PAGAMENTO"), QStringLiteral("ITEM"), item,
                {{QStringLiteral("PKEMP"), next},
                 {QStringLiteral("NEMPG"), QStringLiteral("IIF(NEMPG IS NULL, NULL, '0' || TRIM(NEMPG))")}});
    for (const QString& invoice : keysOf(QStringLiteral("NOTA"), QStringLiteral("PK_NOTA")))
        copyRow(run.host(), QStringLiteral("NOTA"), QStringLiteral("PK_NOTA"), invoice, {{QStringLiteral("PKEMP"), next}});
    for (qsizetype i = 0; i < writers.size(); ++i) {
        const QString& writer = writers[i];
        SCOPED_TRACE(writer.toStdString());
        const QStringList& was = before[static_cast<std::size_t>(i)];
        const QStringList held = records(run, writer);
        ASSERT_NE(run.statusRow(writer), nullptr);
        EXPECT_EQ(statusCaption(run.statusRow(writer)->state), statusCaption(TStatusArquivo::stDadosIncorretos));
        // The commitment's own records left the file with the copy's: what
        // the file lost is named twice (the commitment's and the copy's).
        const qint64 lost = fileCents(run, writer, was, amounts[i]) - fileCents(run, writer, held, amounts[i]);
        EXPECT_GT(lost, 0);
        EXPECT_LT(held.size(), was.size());
        qint64 named = 0;
        for (const ErrorLogRow& e : run.errors()) {
            ASSERT_TRUE(e.valor.has_value()) << e.id.toStdString() << ": " << e.erro.toStdString();
            named += e.valor->rescaled(2).units();
        }
        EXPECT_EQ(named, 2 * lost);
    }
}

INSTANTIATE_TEST_SUITE_P(MoneyShapes, NumberEqualButForLeadingZeros, ::testing::Range(kFirstLayoutYear, kLastLayoutYear + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Year" + std::to_string(info.param); });

// An extra-budget payment share is joined to its day's movement of the
// host's procedure, which gives the share's order and liquidation as the
// share holds them: a share that names no order, or no liquidation, is one
// of a movement that names none either. Joined by equality (and, in 2022,
// to its order by an inner join), such a share matched no movement and its
// money left the file, which said "Gerado com Sucesso". Each such share is
// now sent, or refused with its amount (a share without its order is
// refused by it; one without its liquidation is refused in 2022, whose
// record keys the liquidation), in every layout year of the share's record;
// the file's money is whole either way.
class ExtraBudgetShare : public ::testing::TestWithParam<int> {};

TEST_P(ExtraBudgetShare, WithoutItsOrderOrLiquidationIsSentOrNamed)
{
    const int year = GetParam();
    const QString writer = QStringLiteral("GerarDespesaExtra");
    const auto namedIn = [](ShapeRun& run) {
        qint64 named = 0;
        for (const ErrorLogRow& e : run.errors())
            if (e.valor)
                named += (e.valor->isNegative() ? -*e.valor : *e.valor).rescaled(2).units();
        return named;
    };
    // The file's money as the demo is: written and named.
    qint64 written = 0;
    qint64 namedBefore = 0;
    {
        ShapeRun plain(year);
        written = fileCents(plain, writer, records(plain, writer));
        namedBefore = namedIn(plain);
    }
    ASSERT_GT(written, 0);
    struct Case {
        const char* what;
        const char* sql;
        bool refused;
    };
    // The demo's share 9901 pays 150,00 of commitment 9400 on 15/03.
    const Case cases[] = {
        {"share without its order", "UPDATE RATEIO_PAGAMENTO SET ORDPG = NULL WHERE ITEM = 9901", true},
        {"share without its liquidation", "UPDATE RATEIO_PAGAMENTO SET NUMSUB = NULL WHERE ITEM = 9901", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShapeRun run(year);
        run.exec(QString::fromLatin1(c.sql));
        const QStringList lines = records(run, writer);
        ASSERT_NE(run.statusRow(writer), nullptr);
        const qint64 named = namedIn(run) - namedBefore;
        if (c.refused) {
            EXPECT_EQ(statusCaption(run.statusRow(writer)->state), statusCaption(TStatusArquivo::stDadosIncorretos));
            EXPECT_EQ(named, 15000);
        } else {
            EXPECT_TRUE(named == 0 || named == 15000) << named;
        }
        EXPECT_EQ(fileCents(run, writer, lines) + named, written);
    }
}

INSTANTIATE_TEST_SUITE_P(MoneyShapes, ExtraBudgetShare, ::testing::Range(2022, kLastLayoutYear + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Year" + std::to_string(info.param); });

// An extra-budget appropriation's ledger account tells the carried-over
// appropriations (3211...) from the other extra-budget ones; one that names
// none keeps its movements of commitments of earlier exercises in the
// carried-over files, refused there with their amounts. A ledger account
// left blank is none either: the carried-over files left such an
// appropriation's liquidations, retentions and cancellations out of every
// file without a word. Blank or NULL, every carried-over file of every
// layout year writes and names the same.
class CarriedOverAppropriation : public ::testing::TestWithParam<int> {};

TEST_P(CarriedOverAppropriation, LedgerAccountLeftBlankIsNotGiven)
{
    const int year = GetParam();
    const QStringList candidates{QStringLiteral("GerarPagamentosRestos"),  QStringLiteral("GerarEstornoPagamentoRestos"),
                                 QStringLiteral("GerarRetencaoRestos"),    QStringLiteral("GerarEstornoRetencaoRestos"),
                                 QStringLiteral("GerarCancelamentoRestos"), QStringLiteral("GerarLiquidacaoRestos"),
                                 QStringLiteral("GerarEstornoLiquidacaoRestos")};
    // The registry is filled by the first run of a program; this test may be its first.
    registerAllWriters();
    const std::vector<QString> all = WriterRegistry::instance().writers(year);
    QStringList writers;
    for (const QString& w : candidates)
        if (std::find(all.begin(), all.end(), w) != all.end())
            writers << w;
    ASSERT_FALSE(writers.isEmpty());
    // Each file's records and the amounts its error rows name, with the
    // carried-over appropriation 8601 naming its ledger account as `balco`.
    struct Seen {
        QStringList records;
        std::vector<qint64> named;
    };
    const auto seen = [&](const char* balco) {
        ShapeRun run(year);
        run.exec(QStringLiteral("UPDATE DESDIS SET BALCO = %1 WHERE FICHA = 8601").arg(QLatin1String(balco)));
        std::vector<Seen> files;
        for (const QString& writer : writers) {
            Seen s;
            s.records = records(run, writer);
            for (const ErrorLogRow& e : run.errors())
                s.named.push_back(e.valor ? e.valor->rescaled(2).units() : 0);
            files.push_back(s);
        }
        return files;
    };
    const std::vector<Seen> notGiven = seen("NULL");
    const std::vector<Seen> blank = seen("'   '");
    qint64 namedInAll = 0;
    for (qsizetype i = 0; i < writers.size(); ++i) {
        SCOPED_TRACE(writers[i].toStdString());
        const Seen& n = notGiven[static_cast<std::size_t>(i)];
        const Seen& b = blank[static_cast<std::size_t>(i)];
        EXPECT_EQ(b.records, n.records);
        EXPECT_EQ(b.named, n.named);
        for (const qint64 v : n.named)
            namedInAll += v < 0 ? -v : v;
    }
    // Not vacuous: the appropriation's movements are named somewhere.
    EXPECT_GT(namedInAll, 0);
}

INSTANTIATE_TEST_SUITE_P(MoneyShapes, CarriedOverAppropriation, ::testing::Range(kFirstLayoutYear, kLastLayoutYear + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Year" + std::to_string(info.param); });

// An appropriation of the carried-over accounts (3211) holds the commitments
// carried over from before, which the carried-over files send by the
// ledger account whatever the extra-budget mark says. Its mark not given
// (blank, NULL) or given in lower case, the December register took it for
// a budget one and inscribed its commitments, each refused with its amount
// still to pay; it stays out of the register as when marked 'S'.
class CarriedOverAppropriationMark : public ::testing::TestWithParam<int> {};

TEST_P(CarriedOverAppropriationMark, LeavesItsCommitmentsOutOfTheDecemberRegister)
{
    const int year = GetParam();
    const QString writer = QStringLiteral("GerarRestosInscritos");
    QStringList marked;
    {
        ShapeRun run(year);
        setRunMode(run, RunMode::December);
        marked = records(run, writer);
        ASSERT_TRUE(run.errors().empty());
        ASSERT_FALSE(marked.isEmpty());
    }
    for (const char* mark : {"' '", "NULL", "'n'"}) {
        SCOPED_TRACE(mark);
        ShapeRun run(year);
        run.host().executeRaw(QStringLiteral("UPDATE DESDIS SET EXTRA = %1 WHERE BALCO LIKE '3211%'").arg(QLatin1String(mark)));
        setRunMode(run, RunMode::December);
        EXPECT_EQ(records(run, writer), marked);
        for (const ErrorLogRow& e : run.errors())
            ADD_FAILURE() << e.id.toStdString() << ": " << e.erro.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(MoneyShapes, CarriedOverAppropriationMark, ::testing::Range(2022, kLastLayoutYear + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Year" + std::to_string(info.param); });

// The register of a period that starts in January reads the 3211
// appropriations whatever their extra-budget mark, as every file of their
// commitments' movements does. In 2022 it took them only when marked 'S':
// without the mark (blank, NULL) their commitments carried over (4.500,00
// of the demo's 10.800,00) were left out of a register that said "Gerado
// com Sucesso". Each year's register writes and names the same whatever
// way the mark is given; and it does read those appropriations: given
// another ledger account and the mark of that year's other appropriations
// left out, they leave it.
struct JanuaryRegisterMark {
    int year;
    const char* leftOut; // the mark that, on another ledger account, keeps an appropriation out
};

class CarriedOverAppropriationMarkInJanuary : public ::testing::TestWithParam<JanuaryRegisterMark> {};

TEST_P(CarriedOverAppropriationMarkInJanuary, KeepsItsCommitmentsInTheRegister)
{
    const JanuaryRegisterMark c = GetParam();
    const QString writer = QStringLiteral("GerarRestosInscritos");
    // The register's records and error rows with the 3211 appropriations
    // changed by `update` (none: as the demo holds them).
    const auto seen = [&](const QString& update) {
        ShapeRun run(c.year);
        if (!update.isEmpty())
            run.host().executeRaw(QStringLiteral("UPDATE DESDIS SET %1 WHERE BALCO LIKE '3211%'").arg(update));
        setRunMode(run, RunMode::January);
        QStringList out = records(run, writer);
        for (const ErrorLogRow& e : run.errors())
            out << QStringLiteral("%1: %2 (%3)")
                       .arg(e.id, e.erro, e.valor ? e.valor->toString() : QStringLiteral("sem valor"));
        return out.join(u'\n').toStdString();
    };
    const std::string marked = seen(QString());
    ASSERT_FALSE(marked.empty());
    for (const char* mark : {"NULL", "' '", "'n'", "'N'"}) {
        SCOPED_TRACE(mark);
        EXPECT_EQ(seen(QStringLiteral("EXTRA = %1").arg(QLatin1String(mark))), marked);
    }
    EXPECT_NE(seen(QStringLiteral("EXTRA = %1, BALCO = '111111900'").arg(QLatin1String(c.leftOut))), marked)
        << "the register does not read the 3211 appropriations: the case proves nothing";
}

INSTANTIATE_TEST_SUITE_P(MoneyShapes, CarriedOverAppropriationMarkInJanuary,
                         ::testing::Values(JanuaryRegisterMark{2020, "'S'"}, JanuaryRegisterMark{2021, "'N'"},
                                           JanuaryRegisterMark{2022, "'S'"}),
                         [](const ::testing::TestParamInfo<JanuaryRegisterMark>& info) {
                             return "Year" + std::to_string(info.param.year);
                         });

// The carried-over files take an extra-budget appropriation whose ledger
// account is not given (NULL, blank or all zeros) as a carried-over one for
// the commitments of earlier exercises, and refuse their payments with their
// amounts. The extra-budget payments took the same payments for their own
// (only a 3211 account told them otherwise), refused them again for want of
// an extra-budget item and named the money a second time. Whatever way the
// account is left out, the extra-budget payments and their reversals write
// and name what they do with the account given, and the carried-over
// payments name the payments they keep out.
class ExtraBudgetPayments : public ::testing::TestWithParam<int> {};

TEST_P(ExtraBudgetPayments, LeaveTheCarriedOverAppropriationWithoutLedgerAccountToTheCarriedOverFiles)
{
    const int year = GetParam();
    registerAllWriters();
    const std::vector<QString> all = WriterRegistry::instance().writers(year);
    const auto ofTheYear = [&all](const QString& w) { return std::find(all.begin(), all.end(), w) != all.end(); };
    QStringList extra;
    for (const QString& w : {QStringLiteral("GerarDespesaExtra"), QStringLiteral("GerarEstornoDespesaExtra")})
        if (ofTheYear(w))
            extra << w;
    ASSERT_FALSE(extra.isEmpty());
    const QString carriedOver = QStringLiteral("GerarPagamentosRestos");
    ASSERT_TRUE(ofTheYear(carriedOver));
    struct Seen {
        QStringList records;
        std::string errors;
    };
    const auto seen = [](ShapeRun& run, const QString& writer) {
        Seen s;
        s.records = records(run, writer);
        for (const ErrorLogRow& e : run.errors())
            s.errors += (e.id + QStringLiteral(": ") + e.erro).toStdString() + '\n';
        return s;
    };
    // The demo as it is: appropriation 8601 keeps its 3211 account.
    std::vector<Seen> given;
    {
        ShapeRun run(year);
        for (const QString& w : extra)
            given.push_back(seen(run, w));
    }
    for (const char* balco : {"NULL", "'   '", "'000000000'"}) {
        SCOPED_TRACE(balco);
        ShapeRun run(year);
        run.exec(QStringLiteral("UPDATE DESDIS SET BALCO = %1 WHERE FICHA = 8601").arg(QLatin1String(balco)));
        for (qsizetype i = 0; i < extra.size(); ++i) {
            SCOPED_TRACE(extra[i].toStdString());
            const Seen s = seen(run, extra[i]);
            EXPECT_EQ(s.records, given[static_cast<std::size_t>(i)].records);
            EXPECT_EQ(s.errors, given[static_cast<std::size_t>(i)].errors);
        }
        // Not vacuous: the carried-over payments keep the appropriation's
        // payments out and name their amounts.
        records(run, carriedOver);
        qint64 named = 0;
        for (const ErrorLogRow& e : run.errors())
            if (e.valor)
                named += (e.valor->isNegative() ? -*e.valor : *e.valor).rescaled(2).units();
        EXPECT_GT(named, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(MoneyShapes, ExtraBudgetPayments, ::testing::Range(kFirstLayoutYear, kLastLayoutYear + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Year" + std::to_string(info.param); });

// A payment whose commitment is gone from its register cannot be told a
// budget, carried-over or extra-budget one: the budget payments, the
// carried-over payments and the extra-budget payments each keep it and
// refuse it with its amount, and the run named the same money three times.
// The first file of the run names it; each later file's rows name no amount
// and point to that file. A run without the first file names the amount in
// the file it has.
class UnplacedPayment : public ::testing::TestWithParam<int> {};

TEST_P(UnplacedPayment, IsNamedOnceInTheRun)
{
    const int year = GetParam();
    registerAllWriters();
    const QStringList writers{QStringLiteral("GerarPagamentos"), QStringLiteral("GerarPagamentosRestos"),
                              QStringLiteral("GerarDespesaExtra")};
    // The demo's commitment 5001 (number 501) is paid in March.
    const QString gone = QStringLiteral("DELETE FROM DESPES WHERE PKEMP = 5001");
    const auto named = [](ShapeRun& run, std::size_t from) {
        qint64 cents = 0;
        for (std::size_t i = from; i < run.errors().size(); ++i)
            if (run.errors()[i].valor)
                cents += run.errors()[i].valor->rescaled(2).units();
        return cents;
    };
    // Each file alone names what it refuses.
    std::vector<qint64> alone;
    for (const QString& w : writers) {
        ShapeRun run(year);
        run.exec(gone);
        records(run, w);
        alone.push_back(named(run, 0));
        EXPECT_GT(alone.back(), 0) << w.toStdString();
    }
    // In one run the first names it, the others point to it.
    ShapeRun run(year);
    run.exec(gone);
    run.dm().resetErrorLog();
    const QString first = run.fileName(writers.front());
    for (qsizetype i = 0; i < writers.size(); ++i) {
        SCOPED_TRACE(writers[i].toStdString());
        QDir(run.refusedFolder()).removeRecursively();
        QDir().mkpath(run.refusedFolder());
        const std::size_t before = run.errors().size();
        run.run(writers[i]);
        ASSERT_GT(run.errors().size(), before);
        if (i == 0) {
            EXPECT_EQ(named(run, before), alone.front());
            continue;
        }
        for (std::size_t e = before; e < run.errors().size(); ++e) {
            const ErrorLogRow& row = run.errors()[e];
            EXPECT_FALSE(row.valor.has_value()) << row.erro.toStdString();
            EXPECT_EQ(ErrorLog::pointersIn(row.erro), QStringList{first}) << row.erro.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(MoneyShapes, UnplacedPayment, ::testing::Range(kFirstLayoutYear, kLastLayoutYear + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Year" + std::to_string(info.param); });

// The other movements of a commitment gone from its register are kept and
// refused alike by the exercise's file and the carried-over one (and a
// payment's reversal by the extra-budget reversals too): its liquidation,
// the liquidation's reversal, the payment's reversal, its retention and the
// retention's reversal. Each file alone names what it refuses; in one run
// the first file that refuses the movement names its amount, and every
// later file's rows name none and point to it. The demo's commitment 811
// of the 15th of March is liquidated (2.000,00), paid, retained (100,00)
// and has each of them partly reversed that day.
class UnplacedMovement : public ::testing::TestWithParam<int> {};

TEST_P(UnplacedMovement, IsNamedOnceInTheRun)
{
    const int year = GetParam();
    registerAllWriters();
    const std::vector<QStringList> groups = {
        {QStringLiteral("GerarLiquidacao"), QStringLiteral("GerarLiquidacaoRestos")},
        {QStringLiteral("GerarEstornoLiquidacao"), QStringLiteral("GerarEstornoLiquidacaoRestos")},
        {QStringLiteral("GerarEstornoPagamento"), QStringLiteral("GerarEstornoPagamentoRestos"),
         QStringLiteral("GerarEstornoDespesaExtra")},
        {QStringLiteral("GerarRetencao"), QStringLiteral("GerarRetencaoRestos")},
        {QStringLiteral("GerarEstornoRetencao"), QStringLiteral("GerarEstornoRetencaoRestos")},
    };
    const auto named = [](ShapeRun& run, std::size_t from) {
        qint64 cents = 0;
        for (std::size_t i = from; i < run.errors().size(); ++i)
            if (run.errors()[i].valor)
                cents += run.errors()[i].valor->rescaled(2).units();
        return cents;
    };
    ShapeRun run(year);
    run.exec(QStringLiteral("DELETE FROM DESPES WHERE PKEMP = 8011"));
    int shared = 0;
    for (const QStringList& group : groups) {
        SCOPED_TRACE(group.join(u' ').toStdString());
        // Each file alone names what it refuses; the files of a year that
        // leave the movement to the others (the carried-over liquidations
        // of 2020 and 2021) name nothing.
        QStringList refusing;
        qint64 first = 0;
        for (const QString& w : group) {
            if (!WriterRegistry::instance().contains(year, w))
                continue;
            records(run, w);
            const qint64 cents = named(run, 0);
            if (cents == 0)
                continue;
            if (refusing.isEmpty())
                first = cents;
            refusing << w;
        }
        ASSERT_FALSE(refusing.isEmpty());
        if (refusing.size() < 2)
            continue;
        ++shared;
        // In one run the first names it, the others point to it.
        run.dm().resetErrorLog();
        const QString namer = run.fileName(refusing.front());
        for (qsizetype i = 0; i < refusing.size(); ++i) {
            SCOPED_TRACE(refusing[i].toStdString());
            QDir(run.refusedFolder()).removeRecursively();
            QDir().mkpath(run.refusedFolder());
            const std::size_t before = run.errors().size();
            run.run(refusing[i]);
            ASSERT_GT(run.errors().size(), before);
            if (i == 0) {
                EXPECT_EQ(named(run, before), first);
                continue;
            }
            for (std::size_t e = before; e < run.errors().size(); ++e) {
                const ErrorLogRow& row = run.errors()[e];
                EXPECT_FALSE(row.valor.has_value()) << row.erro.toStdString();
                EXPECT_EQ(ErrorLog::pointersIn(row.erro), QStringList{namer}) << row.erro.toStdString();
            }
        }
    }
    // Not vacuous: every kind is refused by more than one file, but the
    // liquidations and their reversals up to 2021 (those layouts' carried-
    // over liquidations leave a commitment gone to the exercise's files).
    EXPECT_EQ(shared, year <= 2021 ? 3 : 5);
}

INSTANTIATE_TEST_SUITE_P(MoneyShapes, UnplacedMovement, ::testing::Range(kFirstLayoutYear, kLastLayoutYear + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Year" + std::to_string(info.param); });

// A commitment is the exercise's or carried over by one rule in every file.
// One dated in the period on an appropriation of the 3211 accounts not
// marked extra-budget is carried over (its liquidations, payments and
// retentions are the carried-over files'), so the commitments of the
// exercise do not send it either: it was sent as a commitment of the
// exercise while its movements were sent as carried over. It is refused
// with its amount, whatever the mark says short of 'S' (a deposit returned,
// the extra-budget expenses' and no budget commitment at all).
class CommitmentOnACarriedOverAppropriation : public ::testing::TestWithParam<int> {};

TEST_P(CommitmentOnACarriedOverAppropriation, IsNoCommitmentOfTheExercise)
{
    const int year = GetParam();
    registerAllWriters();
    const QString writer = QStringLiteral("GerarEmpenhos");
    const QString day = QDate(year, 3, 10).toString(Qt::ISODate);
    // The demo's appropriation 8601 (ledger account 3211...) gets a
    // commitment of 777,00 made on the 10th of March.
    const QString commitment =
        QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, CATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO,"
                       " DESDOBRO, TPEM, DATAE, VADEM, PRODU, VINGRUPO, VINCODIGO)"
                       " VALUES (8777, '877', 8601, 801, '3.3.90.30.01', '3', '3', '90', '30', '01', 'OR', '%1',"
                       " 777.00, 'Material', '1', '500')")
            .arg(day);
    QStringList before;
    {
        ShapeRun run(year);
        before = records(run, writer);
        ASSERT_FALSE(before.isEmpty());
    }
    for (const char* mark : {"'N'", "'n'", "' '", "NULL"}) {
        SCOPED_TRACE(mark);
        ShapeRun run(year);
        run.exec(QStringLiteral("UPDATE DESDIS SET EXTRA = %1 WHERE FICHA = 8601").arg(QLatin1String(mark)));
        run.exec(commitment);
        const QStringList lines = records(run, writer);
        // Nothing sent of it: the file's other records as on the demo.
        EXPECT_EQ(lines, before);
        qint64 named = 0;
        for (const ErrorLogRow& e : run.errors())
            if (e.valor)
                named += e.valor->rescaled(2).units();
        EXPECT_EQ(named, 77700);
        EXPECT_FALSE(run.fileExists(writer));
    }
    {
        // Marked 'S': a deposit returned, no commitment of the budget.
        ShapeRun run(year);
        run.exec(commitment);
        EXPECT_EQ(records(run, writer), before);
        EXPECT_TRUE(run.errors().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(MoneyShapes, CommitmentOnACarriedOverAppropriation, ::testing::Range(kFirstLayoutYear, kLastLayoutYear + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Year" + std::to_string(info.param); });

// The reversal of a payment of a commitment carried over on an appropriation
// of the 3211 accounts is the carried-over reversals', never the
// extra-budget reversals' too, in every layout year (2022's text reads the
// same movements of the period, with the same filter, as the others). The
// demo's commitment 101 of the year before has a payment reversed on the
// 15th of March (150,00).
class CarriedOverPaymentReversal : public ::testing::TestWithParam<int> {};

TEST_P(CarriedOverPaymentReversal, IsInTheCarriedOverReversalsAlone)
{
    const int year = GetParam();
    registerAllWriters();
    const QString carried = QStringLiteral("GerarEstornoPagamentoRestos");
    const QString extra = QStringLiteral("GerarEstornoDespesaExtra");
    QStringList carriedBefore, extraBefore;
    {
        ShapeRun run(year);
        carriedBefore = records(run, carried);
        extraBefore = records(run, extra);
    }
    ShapeRun run(year);
    run.exec(QStringLiteral("DELETE FROM RATEIO_PAGAMENTO WHERE ITEM = 6010"));
    EXPECT_EQ(records(run, carried).size() + 1, carriedBefore.size());
    EXPECT_EQ(records(run, extra), extraBefore);
}

INSTANTIATE_TEST_SUITE_P(MoneyShapes, CarriedOverPaymentReversal, ::testing::Range(kFirstLayoutYear, kLastLayoutYear + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Year" + std::to_string(info.param); });

// A host row is known by its own key, never by how it writes. Commitment
// 801 (PKEMP 8001) of March, liquidated and paid in March, stored a second
// time under its number (PKEMP 8091: '801' again, or '801 ' with a blank at
// its end) with the same liquidations, invoices and payments, is two
// commitments under one court key: Liquidacao sent one record of the two
// liquidations (the same text), Pagamentos one payment of the sum, as if one
// commitment's. Every file refuses both, each named with its amount: the
// error rows name twice what the commitment's own records held, and no
// other record of the file changes. The consolidated export does the same
// for the same commitment in two entities of one court unit. Split rows of
// one payment (two cheques) still add up to its one record.
namespace {

struct AlikeCase {
    const char* name;
    const char* number;   // the copy's number, from the commitment's own (B.NEMPG)
    bool otherEntity;     // the copy is the chamber's (entity 2, given court unit 201001), in the consolidated export
};

// The commitment 8001 again as 8091, with its liquidations, invoices and
// payment split rows; `number` the copy's number as an expression of the
// original's (NEMPG), `ficha` the copy's appropriation.
void copyCommitment(ShapeRun& run, const QString& number, const QString& ficha)
{
    copyRow(run.host(), QStringLiteral("DESPES"), QStringLiteral("PKEMP"), QStringLiteral("8001"),
            {{QStringLiteral("PKEMP"), QStringLiteral("8091")},
             {QStringLiteral("NEMPG"), number},
             {QStringLiteral("FICHA"), ficha}});
    copyRow(run.host(), QStringLiteral("DESSUB"), QStringLiteral("PKEMP"), QStringLiteral("8001"),
            {{QStringLiteral("PKEMP"), QStringLiteral("8091")}});
    copyRow(run.host(), QStringLiteral("NOTA"), QStringLiteral("PKEMP"), QStringLiteral("8001"),
            {{QStringLiteral("PKEMP"), QStringLiteral("8091")}, {QStringLiteral("PK_NOTA"), QStringLiteral("PK_NOTA + 100000")}});
    copyRow(run.host(), QStringLiteral("RATEIO_PAGAMENTO"), QStringLiteral("PKEMP"), QStringLiteral("8001"),
            {{QStringLiteral("PKEMP"), QStringLiteral("8091")},
             {QStringLiteral("ITEM"), QStringLiteral("ITEM + 100000")},
             {QStringLiteral("NEMPG"), number}});
}

qint64 valueOf(ShapeRun& run, const QString& sql)
{
    Query q(run.host(), sql);
    q.open();
    return q.eof() ? 0 : q.value(0).asInt();
}

} // namespace

class AlikeRows : public ::testing::TestWithParam<int> {};

TEST_P(AlikeRows, AreTwoRowsInEveryFile)
{
    const int year = GetParam();
    const AlikeCase cases[] = {
        {"the same number twice", "NEMPG", false},
        {"the number with a blank at its end", "NEMPG || ' '", false},
        {"two entities of one court unit", "NEMPG", true},
    };
    // The commitment's amount field in each file (the payments add theirs up).
    const std::vector<std::pair<QString, QString>> writers{
        {QStringLiteral("GerarEmpenhos"), QString()},
        {QStringLiteral("GerarLiquidacao"), QString()},
        {QStringLiteral("GerarPagamentos"), QString()},
    };
    for (const AlikeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto prepare = [&](ShapeRun& run) {
            if (!c.otherEntity)
                return;
            run.exec(QStringLiteral("UPDATE TABEMPRESA SET CODAUDESP = 201001 WHERE EMPRESA = 2"));
            // The commitment's appropriation again, the chamber's.
            const qint64 ficha = valueOf(run, QStringLiteral("SELECT FICHA FROM DESPES WHERE PKEMP = 8001"));
            copyRow(run.host(), QStringLiteral("DESDIS"), QStringLiteral("FICHA"), QString::number(ficha),
                    {{QStringLiteral("EMPRESA"), QStringLiteral("2")}});
            run.setConsolidated(true);
        };
        std::vector<QStringList> before;
        {
            ShapeRun plain(year);
            prepare(plain);
            for (const auto& w : writers) {
                before.push_back(records(plain, w.first));
                ASSERT_EQ(statusCaption(plain.statusRow(w.first)->state),
                          statusCaption(TStatusArquivo::stGeradoComSucesso))
                    << w.first.toStdString();
            }
        }
        ShapeRun run(year);
        prepare(run);
        if (c.otherEntity) {
            const qint64 ficha = valueOf(run, QStringLiteral("SELECT MAX(FICHA) FROM DESDIS"));
            copyCommitment(run, QString::fromLatin1(c.number), QString::number(ficha));
        } else {
            copyCommitment(run, QString::fromLatin1(c.number), QStringLiteral("FICHA"));
        }
        for (std::size_t i = 0; i < writers.size(); ++i) {
            const QString& writer = writers[i].first;
            SCOPED_TRACE(writer.toStdString());
            const QStringList lines = records(run, writer);
            EXPECT_EQ(statusCaption(run.statusRow(writer)->state), statusCaption(TStatusArquivo::stDadosIncorretos));
            EXPECT_FALSE(run.fileExists(writer));
            // The commitment's records are out, no other changed, none added.
            QStringList out;
            for (const QString& l : before[i])
                if (!lines.contains(l))
                    out << l;
            for (const QString& l : lines)
                EXPECT_TRUE(before[i].contains(l)) << l.toStdString();
            ASSERT_FALSE(out.isEmpty());
            EXPECT_EQ(lines.size() + out.size(), before[i].size());
            // Both commitments' records named, each with its amount.
            qint64 named = 0;
            for (const ErrorLogRow& e : run.errors()) {
                ASSERT_TRUE(e.valor.has_value()) << e.id.toStdString() << " " << e.erro.toStdString();
                named += e.valor->rescaled(2).units();
            }
            EXPECT_EQ(named, 2 * fileCents(run, writer, out, writers[i].second));
        }
    }
    // Two cheques of one payment are one record with their sum.
    QStringList paid;
    {
        ShapeRun plain(year);
        paid = records(plain, QStringLiteral("GerarPagamentos"));
    }
    ShapeRun run(year);
    const qint64 item = valueOf(run, QStringLiteral("SELECT MIN(ITEM) FROM RATEIO_PAGAMENTO WHERE PKEMP = 8001 AND "
                                                    "VALOR > 0 AND UPPER(TRIM(COALESCE(CHEQN, ''))) <> 'DESCONTO'"));
    ASSERT_GT(item, 0);
    copyRow(run.host(), QStringLiteral("RATEIO_PAGAMENTO"), QStringLiteral("ITEM"), QString::number(item),
            {{QStringLiteral("CHEQN"), QStringLiteral("'999999'")},
             {QStringLiteral("VALOR"), QStringLiteral("VALOR - CAST(VALOR / 2 AS NUMERIC(15, 2))")}});
    run.exec(QStringLiteral("UPDATE RATEIO_PAGAMENTO SET VALOR = CAST(VALOR / 2 AS NUMERIC(15, 2)) WHERE ITEM = ")
             + QString::number(item));
    const QStringList lines = records(run, QStringLiteral("GerarPagamentos"));
    EXPECT_EQ(statusCaption(run.statusRow(QStringLiteral("GerarPagamentos"))->state),
              statusCaption(TStatusArquivo::stGeradoComSucesso));
    for (const ErrorLogRow& e : run.errors())
        ADD_FAILURE() << e.id.toStdString() << " " << e.erro.toStdString() << " " << e.solucao.toStdString();
    EXPECT_EQ(lines.join(u'\n').toStdString(), paid.join(u'\n').toStdString());
}

INSTANTIATE_TEST_SUITE_P(MoneyShapes, AlikeRows, ::testing::Range(2020, 2027),
                         [](const ::testing::TestParamInfo<int>& info) { return "Year" + std::to_string(info.param); });

// A register's record is refused for a court unit from nothing as a record
// of money is: the consolidated export reads the orderers of every entity,
// and the chamber's, its entity's court unit gone, went out under unit
// 000000 in every layout year. It is kept out with an error row naming the
// entity (no amount), the file refused; the city hall's orderer is as it was.
class ConsolidatedOrderer : public ::testing::TestWithParam<int> {};

TEST_P(ConsolidatedOrderer, OfAnEntityWithoutItsCourtUnitIsRefused)
{
    const int year = GetParam();
    const QString writer = QStringLiteral("GerarOrdenador");
    const auto named = [](ShapeRun& run) {
        // The city hall's orderer of the year, named, and the same person
        // the chamber's.
        run.exec(QStringLiteral("DELETE FROM ZUDAZ_ORDENADOR WHERE PK_ZUDAZ_ORDENADOR <> 5001"));
        run.exec(QStringLiteral("UPDATE ZUDAZ_ORDENADOR SET NOME = 'MARIA DAS DORES' WHERE PK_ZUDAZ_ORDENADOR = 5001"));
        copyRow(run.host(), QStringLiteral("ZUDAZ_ORDENADOR"), QStringLiteral("PK_ZUDAZ_ORDENADOR"),
                QStringLiteral("5001"), {{QStringLiteral("UNIDADE"), QStringLiteral("2")}});
        run.setConsolidated(true);
    };
    QStringList before;
    {
        ShapeRun plain(year);
        named(plain);
        before = records(plain, writer);
        ASSERT_EQ(statusCaption(plain.statusRow(writer)->state), statusCaption(TStatusArquivo::stGeradoComSucesso));
        ASSERT_EQ(before.size(), 2) << before.join(u'\n').toStdString();
    }
    ShapeRun run(year);
    named(run);
    run.exec(QStringLiteral("UPDATE TABEMPRESA SET CODAUDESP = NULL WHERE EMPRESA = 2"));
    const QStringList lines = records(run, writer);
    EXPECT_EQ(statusCaption(run.statusRow(writer)->state), statusCaption(TStatusArquivo::stDadosIncorretos));
    ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.front().startsWith(QLatin1String("201001")));
    EXPECT_TRUE(before.contains(lines.front()));
    ASSERT_EQ(run.errors().size(), 1u);
    const ErrorLogRow& e = run.errors().front();
    EXPECT_TRUE(e.id.startsWith(QLatin1String("ENTIDADE: 2 (000000"))) << e.id.toStdString();
    EXPECT_TRUE(e.erro.startsWith(QStringLiteral("A ENTIDADE 2 NÃO TEM A UNIDADE GESTORA DO SAGRES RELACIONADA")))
        << e.erro.toStdString();
    EXPECT_FALSE(e.valor.has_value());
}

INSTANTIATE_TEST_SUITE_P(MoneyShapes, ConsolidatedOrderer, ::testing::Range(2020, 2027),
                         [](const ::testing::TestParamInfo<int>& info) { return "Year" + std::to_string(info.param); });
