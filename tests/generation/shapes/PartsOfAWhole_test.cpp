// Amounts with parts of a cent, as a host may keep them (a share stored as
// computed): the parts of one whole add up to the whole as sent, in every
// file that sends a part (of the exercise and carried over), in every
// layout year, in the month's run and in a day's run. Three commitments of 1.000,005 each, on the demo of the year:
// - 9701 liquidated and paid in three parts of 333,335 (05/03, 15/03,
//   20/03): 333,34 + 333,33 + 333,34 = 1.000,01 liquidated and paid, as
//   committed; each part rounded alone made 1.000,02;
// - 9702 liquidated at once, its payment in two shares of 500,0025 (15/03,
//   one record): 500,00 + 500,01 = 1.000,01; each rounded alone made
//   1.000,00;
// - 9703 liquidated and paid at once (05/03), both reversed in three parts
//   of 333,335 (10/03, 15/03, 20/03): 333,34 + 333,33 + 333,34 reversed,
//   nothing left;
// and one of the year before, 9751, liquidated and paid in this exercise in
// three parts of 333,335: the carried-over files send 1.000,01 too.
// The day 15/03 sends the part of that day as the month sends it (333,33):
// a part is the whole's running total at the cent less what the
// whole's earlier parts were sent as, counted from the whole's first part,
// not from the run's first day. A writer that rounds the sum of its period's
// rows once (ROUND(SUM())) sends 333,34 for the part of 15/03, and one that
// rounds each row (SUM(ROUND())) sends 1.000,02 for three parts: both are
// caught here by what the files hold.

#include "ShapeExercise.h"
#include "Shapes.h"

#include "generation/CourtFileWriter.h"
#include "generation/GeneratorTestSupport.h"
#include "reports/AnnexDataModule.h"
#include "reports/AnnexPrinting.h"
#include "shell/LayoutYears.h"
#include "support/ReportLines.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <map>

using namespace shapes;

namespace {

struct Case {
    const char* writer;
    const char* amountField; // the record's amount (empty: the one the record table adds up)
    std::vector<qint64> month; // the new records' amounts in March, in cents, in order
    std::vector<qint64> day;   // and on 15/03
};

const std::vector<Case> kWholeCases{
    {"GerarEmpenhos", "valor do empenho", {100001, 100001, 100001}, {}},
    {"GerarLiquidacao", "valor da liquidação", {33333, 33334, 33334, 100001, 100001}, {33333}},
    {"GerarEstornoLiquidacao", "valor estornado", {33333, 33334, 33334}, {33333}},
    {"GerarPagamentos", "", {33333, 33334, 33334, 100001, 100001}, {33333, 100001}},
    {"GerarEstornoPagamento", "", {33333, 33334, 33334}, {33333}},
    {"GerarLiquidacaoRestos", "valor liquidado", {33333, 33334, 33334}, {33333}},
    {"GerarPagamentosRestos", "", {33333, 33334, 33334}, {33333}},
};

// The amounts of a file's records (the field of that name, or the one its
// record table adds up), in cents and without sign.
std::vector<qint64> amounts(ShapeRun& run, const Case& c, const QStringList& lines)
{
    const gentest::AmountField field = gentest::amountField(run.dm(), QString::fromLatin1(c.writer),
                                                            QString::fromUtf8(c.amountField));
    if (field.width == 0)
        throw std::runtime_error(std::string("no amount field in ") + c.writer);
    std::vector<qint64> out;
    for (const QString& l : lines)
        out.push_back(Decimal::parse(l.mid(field.offset, field.width).trimmed().remove(u'-').replace(u',', u'.'))
                          .value_or(Decimal())
                          .rescaled(2)
                          .units());
    return out;
}

// What each writer's records are in the month and on 15/03, by period.
using Records = std::map<QString, QStringList>;

Records runAll(ShapeRun& run)
{
    Records out;
    for (bool day : {false, true}) {
        day ? run.setDay(3, 15) : run.setMonth(3);
        for (const Case& c : kWholeCases) {
            const QString writer = QString::fromLatin1(c.writer);
            run.dm().resetErrorLog();
            const QStringList lines = run.run(writer);
            SCOPED_TRACE(writer.toStdString() + (day ? " 15/03" : " março"));
            const StatusRow* status = run.statusRow(writer);
            if (!status) {
                ADD_FAILURE() << "no status row";
                continue;
            }
            // Nothing is refused: the parts are money of the file like any.
            EXPECT_EQ(statusCaption(status->state), statusCaption(TStatusArquivo::stGeradoComSucesso));
            for (const ErrorLogRow& e : run.errors())
                ADD_FAILURE() << e.id.toStdString() << " / " << e.erro.toStdString();
            out[writer + (day ? QStringLiteral("@dia") : QString())] = lines;
        }
    }
    return out;
}

QString date(int year, int day)
{
    return QStringLiteral("CAST('%1-03-%2' AS DATE)").arg(year).arg(day, 2, 10, QLatin1Char('0'));
}

// The three commitments of 1.000,005 and their parts, on copies of the
// demo's commitment 9501 (its liquidation, payment share and order).
void seedParts(ShapeRun& run)
{
    Connection& c = run.host();
    for (const char* column : {"DESPES.VADEM", "DESSUB.VADEM", "RATEIO_PAGAMENTO.VALOR"}) {
        const QStringList tc = QString::fromLatin1(column).split(u'.');
        c.executeRaw(QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE NUMERIC(18, 4)").arg(tc[0], tc[1]));
    }
    const int y = run.year();
    const auto text = [](const QString& v) { return u'\'' + v + u'\''; };
    for (const QString& pk : {QStringLiteral("9701"), QStringLiteral("9702"), QStringLiteral("9703")})
        copyRow(c, QStringLiteral("DESPES"), QStringLiteral("PKEMP"), QStringLiteral("9501"),
                {{QStringLiteral("PKEMP"), pk}, {QStringLiteral("NEMPG"), text(pk)},
                 {QStringLiteral("VADEM"), QStringLiteral("1000.005")}, {QStringLiteral("DATAE"), date(y, 2)}});
    // Liquidations: commitment, number, reversed number, amount, day.
    struct Liquidation {
        int pkemp, numsub;
        const char* numsuba;
        const char* vadem;
        int day;
    };
    for (const Liquidation& l : std::vector<Liquidation>{{9701, 1, "NULL", "333.335", 5},
                                                         {9701, 2, "NULL", "333.335", 15},
                                                         {9701, 3, "NULL", "333.335", 20},
                                                         {9702, 1, "NULL", "1000.005", 5},
                                                         {9703, 1, "NULL", "1000.005", 5},
                                                         {9703, 2, "1", "-333.335", 10},
                                                         {9703, 3, "1", "-333.335", 15},
                                                         {9703, 4, "1", "-333.335", 20}})
        copyRow(c, QStringLiteral("DESSUB"), QStringLiteral("PKEMP"), QStringLiteral("9501"),
                {{QStringLiteral("PKEMP"), QString::number(l.pkemp)},
                 {QStringLiteral("NUMSUB"), QString::number(l.numsub)},
                 {QStringLiteral("NUMSUBA"), QString::fromLatin1(l.numsuba)},
                 {QStringLiteral("VADEM"), QString::fromLatin1(l.vadem)},
                 {QStringLiteral("DATAE"), date(y, l.day)},
                 {QStringLiteral("PK_VIEWLIQ"), QString::number(l.pkemp * 10 + l.numsub)}});
    // Each liquidation's invoice.
    for (const Liquidation& l : std::vector<Liquidation>{{9701, 1, "", "333.335", 5},
                                                         {9701, 2, "", "333.335", 15},
                                                         {9701, 3, "", "333.335", 20},
                                                         {9702, 1, "", "1000.005", 5},
                                                         {9703, 1, "", "1000.005", 5}}) {
        const QString pk = QString::number(l.pkemp * 10 + l.numsub);
        copyRow(c, QStringLiteral("NOTA"), QStringLiteral("PK_NOTA"), QStringLiteral("9501"),
                {{QStringLiteral("PK_NOTA"), pk}, {QStringLiteral("PKEMP"), QString::number(l.pkemp)},
                 {QStringLiteral("NUMSUB"), QString::number(l.numsub)}, {QStringLiteral("NOTA"), text(pk)},
                 {QStringLiteral("VALOR"), QString::fromLatin1(l.vadem)}, {QStringLiteral("DTLAN"), date(y, l.day)}});
    }
    // Payment shares: item (and its order), commitment, liquidation (a
    // reversal's own number), amount, day, the order it annuls.
    struct Share {
        int item, pkemp, numsub;
        const char* valor;
        int day;
        const char* annuls;
    };
    int sequence = 0;
    for (const Share& s : std::vector<Share>{{9711, 9701, 1, "333.335", 5, "NULL"},
                                             {9712, 9701, 2, "333.335", 15, "NULL"},
                                             {9713, 9701, 3, "333.335", 20, "NULL"},
                                             {9721, 9702, 1, "500.0025", 15, "NULL"},
                                             {9722, 9702, 1, "500.0025", 15, "NULL"},
                                             {9731, 9703, 1, "1000.005", 5, "NULL"},
                                             {9732, 9703, 2, "-333.335", 10, "9731"},
                                             {9733, 9703, 3, "-333.335", 15, "9731"},
                                             {9734, 9703, 4, "-333.335", 20, "9731"}}) {
        const QString item = QString::number(s.item);
        copyRow(c, QStringLiteral("ORDPAG"), QStringLiteral("ORDPG"), QStringLiteral("9501"),
                {{QStringLiteral("ORDPG"), item}, {QStringLiteral("ORDPGSEQ"), item},
                 {QStringLiteral("VALOR"), QString::fromLatin1(s.valor)},
                 {QStringLiteral("DTPAG"), date(y, s.day)},
                 {QStringLiteral("ORDPG_ANULA"), QString::fromLatin1(s.annuls)}});
        copyRow(c, QStringLiteral("RATEIO_PAGAMENTO"), QStringLiteral("ITEM"), QStringLiteral("9501"),
                {{QStringLiteral("ITEM"), item}, {QStringLiteral("ID"), item},
                 {QStringLiteral("PKEMP"), QString::number(s.pkemp)},
                 {QStringLiteral("NEMPG"), text(QString::number(s.pkemp))},
                 {QStringLiteral("NUMSUB"), QString::number(s.numsub)},
                 {QStringLiteral("VALOR"), QString::fromLatin1(s.valor)}, {QStringLiteral("DTLAN"), date(y, s.day)},
                 {QStringLiteral("ORDPG"), item}, {QStringLiteral("ORDPGSEQ"), QString::number(++sequence)},
                 {QStringLiteral("CHEQN"), text(QStringLiteral("00") + item)}});
    }
}

// A commitment of 1.000,005 of the year before (a copy of the demo's
// commitment 9501 on its budget appropriation, dated 10/12 of the year
// before, with the unit of that year), liquidated and paid in this
// exercise in three parts of 333,335 (05/03, 15/03, 20/03), each paid by an
// order of its own (copies of the demo's order 5001, its cheque and
// payment share).
void seedCarriedOverParts(ShapeRun& run)
{
    Connection& c = run.host();
    const int y = run.year();
    copyRow(c, QStringLiteral("DESPES"), QStringLiteral("PKEMP"), QStringLiteral("9501"),
            {{QStringLiteral("PKEMP"), QStringLiteral("9751")}, {QStringLiteral("NEMPG"), QStringLiteral("'9751'")},
             {QStringLiteral("VADEM"), QStringLiteral("1000.005")},
             {QStringLiteral("DATAE"), QStringLiteral("CAST('%1-12-10' AS DATE)").arg(y - 1)},
             {QStringLiteral("CODLO_ANT"), QStringLiteral("(SELECT CODLO_ANT FROM DESPES WHERE PKEMP = 6001)")}});
    for (int part = 1; part <= 3; ++part) {
        const int day = part == 1 ? 5 : part == 2 ? 15 : 20;
        const QString n = QString::number(part);
        const QString key = QString::number(9760 + part);
        // The liquidation row of 9501: 501 has three.
        copyRow(c, QStringLiteral("DESSUB"), QStringLiteral("PKEMP"), QStringLiteral("9501"),
                {{QStringLiteral("PKEMP"), QStringLiteral("9751")}, {QStringLiteral("NUMSUB"), n},
                 {QStringLiteral("NUMSUBA"), QStringLiteral("NULL")}, {QStringLiteral("VADEM"), QStringLiteral("333.335")},
                 {QStringLiteral("DATAE"), date(y, day)}, {QStringLiteral("PK_VIEWLIQ"), key}});
        copyRow(c, QStringLiteral("NOTA"), QStringLiteral("PK_NOTA"), QStringLiteral("6001"),
                {{QStringLiteral("PK_NOTA"), key}, {QStringLiteral("PKEMP"), QStringLiteral("9751")},
                 {QStringLiteral("NUMSUB"), n}, {QStringLiteral("NOTA"), u'\'' + key + u'\''},
                 {QStringLiteral("VALOR"), QStringLiteral("333.335")}, {QStringLiteral("DTLAN"), date(y, day)}});
        copyRow(c, QStringLiteral("ORDPAG"), QStringLiteral("ORDPG"), QStringLiteral("5001"),
                {{QStringLiteral("ORDPG"), key}, {QStringLiteral("ORDPGSEQ"), key},
                 {QStringLiteral("VALOR"), QStringLiteral("333.335")}});
        copyRow(c, QStringLiteral("CHEQORD"), QStringLiteral("PK_CHEQORD"), QStringLiteral("5002"),
                {{QStringLiteral("PK_CHEQORD"), key}, {QStringLiteral("ORDPG"), key}});
        copyRow(c, QStringLiteral("RATEIO_PAGAMENTO"), QStringLiteral("ITEM"), QStringLiteral("5001"),
                {{QStringLiteral("ITEM"), key}, {QStringLiteral("ID"), key}, {QStringLiteral("PKEMP"), QStringLiteral("9751")},
                 {QStringLiteral("NEMPG"), QStringLiteral("'9751'")}, {QStringLiteral("NUMSUB"), n},
                 {QStringLiteral("VALOR"), QStringLiteral("333.335")}, {QStringLiteral("DTLAN"), date(y, day)},
                 {QStringLiteral("ORDPG"), key}, {QStringLiteral("ORDPGSEQ"), key}});
    }
}

// The records of `after` that `before` does not hold, each as often as it
// is more.
QStringList added(QStringList after, const QStringList& before)
{
    for (const QString& l : before)
        after.removeOne(l);
    return after;
}

// The fixture is the file's own: the program has a type of this name too,
// and two classes of one name in two sources are one class to the linker.
class PartsOfAWhole : public ::testing::TestWithParam<int> {};

TEST_P(PartsOfAWhole, AddUpToTheWholeAsSentInEveryFileAndRunMode)
{
    const int year = GetParam();
    Records before;
    {
        ShapeRun plain(year);
        before = runAll(plain);
    }
    ShapeRun run(year);
    seedParts(run);
    seedCarriedOverParts(run);
    const Records after = runAll(run);
    for (const Case& c : kWholeCases) {
        for (bool day : {false, true}) {
            const QString key = QString::fromLatin1(c.writer) + (day ? QStringLiteral("@dia") : QString());
            SCOPED_TRACE(key.toStdString());
            const QStringList fresh = added(after.at(key), before.at(key));
            std::vector<qint64> got = amounts(run, c, fresh);
            std::sort(got.begin(), got.end());
            EXPECT_EQ(got, day ? c.day : c.month) << fresh.join(u'\n').toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(MoneyShapes, PartsOfAWhole, ::testing::Range(kFirstLayoutYear, kLastLayoutYear + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Year" + std::to_string(info.param); });

} // namespace

// Annex I prints what the files send: each commitment of 1.000,005
// committed 1.000,01, liquidated and paid what its parts were sent as; and
// each element's total is the sum of the amounts printed above it (the
// annex's sums of the amounts as stored, rounded once, printed 9.480,02
// under lines that add up to 9.480,03).
TEST(PartsOfAWhole, AnnexIPrintsTheWholesAsTheFilesSendThem)
{
    ShapeRun run(2026);
    seedParts(run);
    auto dm = AnnexPrinting::criarAnexo(0, run.host());
    dm->Tela.mes = 3;
    dm->Tela.dtIni = QDate(2026, 3, 1);
    dm->Tela.dtFim = QDate(2026, 3, 31);
    const auto doc = dm->gerar();
    ASSERT_TRUE(doc);
    const std::map<QString, QString> expected{
        {QStringLiteral("9701"), QStringLiteral("1.000,01 | 0,00 | 1.000,01 | 1.000,01 | 0,00")},
        {QStringLiteral("9702"), QStringLiteral("1.000,01 | 0,00 | 1.000,01 | 1.000,01 | 0,00")},
        {QStringLiteral("9703"), QStringLiteral("1.000,01 | 0,00 | 0,00 | 0,00 | 1.000,01")},
    };
    static const QRegularExpression numero(QStringLiteral("^\\d+$"));
    static const QRegularExpression data(QStringLiteral("^\\d{2}/\\d{2}/\\d{4}$"));
    const auto cents = [](const QString& v) {
        return Decimal::parse(QString(v).remove(u'.').replace(u',', u'.')).value_or(Decimal()).rescaled(2).units();
    };
    std::vector<qint64> sum(5, 0);
    std::map<QString, QString> printed;
    int totals = 0;
    for (const QString& linha : reportLines(*doc)) {
        const QStringList p = linha.split(QStringLiteral(" | "));
        if (p.size() == 9 && numero.match(p[1]).hasMatch() && data.match(p[2]).hasMatch()) {
            if (expected.count(p[1]))
                printed[p[1]] = p.mid(4).join(QStringLiteral(" | "));
            for (int i = 0; i < 5; ++i)
                sum[static_cast<std::size_t>(i)] += cents(p[4 + i]);
        } else if (p.size() == 6 && p[0] == QStringLiteral("TOTAL DO ELEMENTO")) {
            SCOPED_TRACE(linha.toStdString());
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(cents(p[1 + i]), sum[static_cast<std::size_t>(i)]) << i;
            sum.assign(5, 0);
            ++totals;
        }
    }
    EXPECT_GT(totals, 0);
    EXPECT_EQ(printed, expected);
}

// V001 adds the month's commitments as the commitments file sends them,
// each at the cent: three of 1.000,005 are 3.000,03 more, as Empenhos.txt
// sends (their sum rounded once is 3.000,02).
TEST(PartsOfAWhole, TheMonthsCheckAddsTheCommitmentsAsTheFileSendsThem)
{
    ShapeRun run(2026);
    const auto [before, ledgerBefore] = monthsCommitmentsCheck(run);
    seedParts(run);
    const auto [after, ledger] = monthsCommitmentsCheck(run);
    ASSERT_GE(after, 0) << "V001 found nothing";
    EXPECT_EQ(after - (before >= 0 ? before : ledger), 300003);
    if (before >= 0) {
        EXPECT_EQ(ledgerBefore, ledger);
    }
}
