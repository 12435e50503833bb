// Every revenue, transfer and extra-budget file of the 2026 layout and of
// the 2021 layout (the 2020-2021 group), written from the same exercise
// (tests/fixtures/seed/revenue) for March and for the day 15/03, compared
// record by record with the court's layout spelled out field by field.

#include "RevenueRun.h"

#include <gtest/gtest.h>

namespace {

struct Golden {
    const char* writer;
    int width;
    QStringList lines;
};

QStringList sorted(QStringList l)
{
    l.sort();
    return l;
}

void check(RevenueRun& run, const std::vector<Golden>& expected)
{
    for (const Golden& g : expected) {
        SCOPED_TRACE(g.writer);
        const QString writer = QString::fromLatin1(g.writer);
        const QStringList got = sorted(run.run(writer));
        const QStringList want = sorted(g.lines);
        ASSERT_EQ(got.size(), want.size());
        for (int i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].size(), g.width) << "record " << i;
            EXPECT_EQ(got[i].toStdString(), want[i].toStdString()) << "record " << i;
        }
        const StatusRow* row = run.statusRow(writer);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->state, want.isEmpty() ? TStatusArquivo::stNenhumaInformacao : TStatusArquivo::stGeradoComSucesso);
        EXPECT_TRUE(run.fileExists(writer));
    }
    EXPECT_TRUE(run.dm().errorLog().isEmpty());
}

// The court unit code of the city hall (entity 1) and of its account 77's
// fund, and the other CNPJ written when an account has no fund.
const QString kFundo = QStringLiteral("11111111000191");
const QString kPrefeitura = QStringLiteral("08765432000110");

std::vector<Golden> golden2026()
{
    return {
        {"GerarReceitaOrcamentaria",
         92,
         {// IPTU on account 77 (fund, court plan 111115*: type 7) and on 88.
          QStringLiteral("201001" "0001001" "11125001" "1" "1" "500" "1" "0000000001234,50" "15032026" "1001"
                         "0000000000077" "001" "012345" "7") + kFundo,
          QStringLiteral("201001" "0001002" "11125001" "1" "1" "500" "1" "0000000000100,00" "20032026" "1001"
                         "0000000000088" "104" "000042" "1") + kPrefeitura,
          // A negative entry: movement 2, amount without sign.
          QStringLiteral("201001" "0001003" "11125001" "2" "1" "500" "1" "0000000000034,50" "20032026" "1001"
                         "0000000000088" "104" "000042" "1") + kPrefeitura,
          QStringLiteral("201001" "0001004" "17115111" "1" "1" "540" "1" "0000000005000,00" "15032026" "1070"
                         "0000000000077" "001" "012345" "7") + kFundo,
          // The FUNDEB deduction of the FPM line: the deduction's code,
          // type 3, a negative amount on a 95 code gives movement 1.
          QStringLiteral("201001" "0001005" "95171151" "1" "1" "540" "3" "0000000001000,00" "15032026" "1070"
                         "0000000000077" "001" "012345" "7") + kFundo,
          QStringLiteral("201001" "0001006" "13280100" "1" "1" "500" "4" "0000000000300,00" "15032026" "1001"
                         "0000000000077" "001" "012345" "7") + kFundo}},
        {"GerarTransfRecebida",
         75,
         {// From the pension fund (201003) to the city hall (TIPO 2: type 1),
          // one record per day.
          QStringLiteral("201001" "201003" "1" "1" "0000000002500,00" "0000000000077" "001" "012345" "7") + kFundo
              + QStringLiteral("15032026"),
          QStringLiteral("201001" "201003" "1" "2" "0000000000500,00" "0000000000077" "001" "012345" "7") + kFundo
              + QStringLiteral("20032026")}},
        {"GerarTransfConcedida",
         75,
         {// To the chamber: a positive transfer (type 9) and a negative one
          // (type 8).
          QStringLiteral("201001" "201002" "9" "1" "0000000001200,00" "0000000000088" "104" "000042" "1") + kPrefeitura
              + QStringLiteral("15032026"),
          QStringLiteral("201001" "201002" "8" "2" "0000000000200,00" "0000000000088" "104" "000042" "1") + kPrefeitura
              + QStringLiteral("20032026")}},
        {"GerarReceitaExtra",
         643,
         {// INSS retained from commitment 45: a retention account, so the
          // retention block is filled.
          QStringLiteral("201001" "0002001" "218810101" "15032026" "00012345678909" "1" "500" "0000000000077" "012345"
                         "001" "7" "0000000000150,00")
              + right(QStringLiteral("RETENCAO INSS S  PAGAMENTO"), 500)
              + QStringLiteral("21881010" "2026" "201001" "02001" "2026" "0000045" "0000001" "1") + kFundo,
          // Consignments on the register's account: no retention block.
          QStringLiteral("201001" "0002002" "218820101" "20032026" "00012345678909" "1" "500" "0000000000088" "000042"
                         "104" "1" "0000000000080,25")
              + right(QStringLiteral("CONSIGNACAO"), 500) + QStringLiteral("21881030" "2026") + blanks(30)
              + kPrefeitura}},
        {"GerarEstornoReceitaExtra",
         305,
         {// Reversal of 2001 found through the commitment's sub-items; 2004
          // names the entry it reverses.
          QStringLiteral("201001" "0002001" "0002003" "15032026" "0000000000050,00")
              + right(QStringLiteral("ESTORNO RETENCAO"), 255) + QStringLiteral("000000"),
          QStringLiteral("201001" "0002002" "0002004" "25032026" "0000000000010,00")
              + right(QStringLiteral("DEVOLUCAO DE CONSIGNACAO"), 255) + QStringLiteral("000000")}},
        {"GerarDespesaExtra",
         637,
         {// The INSS paid over: the share's 150,00, related to the retention
          // of entry 2001 (100,00 of it; last exercise's year, as the file
          // states it).
          QStringLiteral("201001" "0000031" "218810101" "15032026" "29979036000140" "1" "500" "0000000000077"
                         "012345" "001" "7" "0000000000150,00")
              + right(QStringLiteral("REPASSE DO INSS RETIDO"), 500)
              + QStringLiteral("21881011" "2026" "500" "1001" "201001" "2025" "0002001") + kFundo,
          // A deposit returned from a 3211 allocation: the plan account
          // comes from the commitment's credit account (211110102).
          QStringLiteral("201001" "0000032" "211110101" "20032026" "00012345678909" "1" "500" "0000000000088"
                         "000042" "104" "1" "0000000000080,00")
              + right(QStringLiteral("DEVOLUCAO DE CAUCAO"), 500) + QStringLiteral("21881012" "2026" "540" "1070")
              + blanks(17) + kPrefeitura}},
        {"GerarEstornoDespesaExtra",
         305,
         {QStringLiteral("201001" "0000031" "0000033" "25032026" "0000000000040,00")
              + right(QStringLiteral("ESTORNO DO REPASSE"), 255) + QStringLiteral("000000")}},
    };
}

std::vector<Golden> golden2021()
{
    return {
        {"GerarReceitaOrcamentaria",
         48,
         {// Sums per code for the month, with the court code of the line's
          // link and the month.
          QStringLiteral("201001" "11125001" "1" "1001" "1" "0000000001300,00" "032021" "000000"),
          QStringLiteral("201001" "17115111" "1" "1214" "1" "0000000005000,00" "032021" "000000"),
          QStringLiteral("201001" "13280100" "1" "1001" "4" "0000000000300,00" "032021" "000000"),
          QStringLiteral("201001" "95171151" "1" "1214" "3" "0000000001000,00" "032021" "000000")}},
        {"GerarTransfRecebida",
         36,
         {QStringLiteral("201001" "201003" "1" "1" "0000000002000,00" "000000")}},
        {"GerarTransfConcedida",
         36,
         {QStringLiteral("201001" "201002" "9" "1" "0000000001200,00" "000000"),
          QStringLiteral("201001" "201002" "8" "2" "-000000000200,00" "000000")}},
        {"GerarReceitaExtra",
         601,
         {QStringLiteral("201001" "0002001" "218810101" "15032021" "00012345678909" "1001" "0000000000077" "012345"
                         "001" "3" "0000000000150,00")
              + right(QStringLiteral("RETENCAO INSS S  PAGAMENTO"), 500) + QStringLiteral("21881010" "000000"),
          QStringLiteral("201001" "0002002" "218820101" "20032021" "00012345678909" "1214" "0000000000088" "000042"
                         "104" "1" "0000000000080,25")
              + right(QStringLiteral("CONSIGNACAO"), 500) + QStringLiteral("21881030" "000000")}},
        {"GerarEstornoReceitaExtra",
         305,
         {// As in 2026: 2004, linked by the entry it names alone, is sent too.
          QStringLiteral("201001" "0002001" "0002003" "15032021" "0000000000050,00")
              + right(QStringLiteral("ESTORNO RETENCAO"), 255) + QStringLiteral("000000"),
          QStringLiteral("201001" "0002002" "0002004" "25032021" "0000000000010,00")
              + right(QStringLiteral("DEVOLUCAO DE CONSIGNACAO"), 255) + QStringLiteral("000000")}},
        {"GerarDespesaExtra",
         601,
         {// Numbered by commitment key and sub-item; the reversal of the
          // month is written with its sign.
          QStringLiteral("201001" "0004001" "218810101" "15032021" "29979036000140" "1001" "0000000000077" "012345"
                         "001" "3" "0000000000150,00")
              + right(QStringLiteral("REPASSE DO INSS RETIDO"), 500) + QStringLiteral("21881011" "000000"),
          QStringLiteral("201001" "0004011" "211110101" "20032021" "00012345678909" "1214" "0000000000088" "000042"
                         "104" "1" "0000000000080,00")
              + right(QStringLiteral("DEVOLUCAO DE CAUCAO"), 500) + QStringLiteral("21881012" "000000"),
          QStringLiteral("201001" "0004002" "218810101" "25032021" "29979036000140" "1001" "0000000000077" "012345"
                         "001" "3" "-000000000040,00")
              + right(QStringLiteral("REPASSE DO INSS RETIDO"), 500) + QStringLiteral("21881011" "000000")}},
        {"GerarEstornoDespesaExtra",
         305,
         {// The reversal share of the commitment the 'EX' row points at,
          // once, with its own amount and date (it was the commitment's
          // 150,00 once per payment share, dated by the commitment).
          QStringLiteral("201001" "0000009" "0000400" "25032021" "0000000000040,00")
              + right(QStringLiteral("REPASSE DO INSS RETIDO"), 255) + QStringLiteral("000000")}},
    };
}

} // namespace

TEST(RevenueGolden, EveryFileOf2026)
{
    RevenueRun run(2026);
    check(run, golden2026());
}

TEST(RevenueGolden, EveryFileOf2021)
{
    RevenueRun run(2021);
    check(run, golden2021());
}

TEST(RevenueGolden, DayOf2026)
{
    // The records of the month dated 15/03, and nothing reversed that day.
    RevenueRun run(2026);
    run.setPeriod(QDate(2026, 3, 15), QDate(2026, 3, 15), true);
    auto ofTheDay = [](const char* writer, int datePosition) {
        for (const Golden& g : golden2026())
            if (qstrcmp(g.writer, writer) == 0) {
                Golden day{g.writer, g.width, {}};
                for (const QString& l : g.lines)
                    if (l.mid(datePosition - 1, 8) == QLatin1String("15032026"))
                        day.lines << l;
                return day;
            }
        return Golden{writer, 0, {}};
    };
    const std::vector<Golden> day = {ofTheDay("GerarReceitaOrcamentaria", 44), ofTheDay("GerarTransfRecebida", 68),
                                     {"GerarEstornoDespesaExtra", 305, {}}};
    ASSERT_EQ(day[0].lines.size(), 4);
    ASSERT_EQ(day[1].lines.size(), 1);
    check(run, day);
    EXPECT_EQ(run.statusRow(QStringLiteral("GerarReceitaOrcamentaria"))->caption,
              QStringLiteral("20100115032026ReceitaOrcamentaria.txt"));
}

TEST(RevenueGolden, The2021MonthAndDaySumsOfTheRevenueLevel)
{
    // 2020 to 2023 sum what the revenue-level procedure gives for the
    // period; the month-year piece is the period's, in daily mode too.
    RevenueRun run(2021);
    run.setPeriod(QDate(2021, 3, 15), QDate(2021, 3, 15), true);
    EXPECT_EQ(sorted(run.run(QStringLiteral("GerarReceitaOrcamentaria"))),
              sorted({QStringLiteral("201001" "11125001" "1" "1001" "1" "0000000001234,50" "032021" "000000"),
                      QStringLiteral("201001" "17115111" "1" "1214" "1" "0000000005000,00" "032021" "000000"),
                      QStringLiteral("201001" "13280100" "1" "1001" "4" "0000000000300,00" "032021" "000000"),
                      QStringLiteral("201001" "95171151" "1" "1214" "3" "0000000001000,00" "032021" "000000")}));
}

TEST(RevenueGolden, ReversalFilesShowTheirNameInCapitals)
{
    // The status list names the two reversal files with ".TXT"; the files
    // on disk end in ".txt".
    RevenueRun run(2026);
    for (const char* w : {"GerarEstornoReceitaExtra", "GerarEstornoDespesaExtra"}) {
        SCOPED_TRACE(w);
        const QString writer = QString::fromLatin1(w);
        run.run(writer);
        const StatusRow* row = run.statusRow(writer);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->caption.endsWith(QLatin1String(".TXT"))) << row->caption.toStdString();
        EXPECT_TRUE(run.path(writer).endsWith(QLatin1String(".txt")));
        EXPECT_TRUE(run.fileExists(writer));
    }
}

TEST(RevenueGolden, ConsolidatedExportAndOtherUnits)
{
    // The chamber's court unit: transfers are selected by the unit typed
    // for the run, whatever the entity list and the consolidated box say.
    RevenueRun run(2026);
    run.setCourtUnit(QStringLiteral("201002"), {2});
    const QStringList received = sorted(run.run(QStringLiteral("GerarTransfRecebida")));
    ASSERT_EQ(received.size(), 2);
    // From the city hall (201001) to the chamber (TIPO 1): type 9 and 8.
    EXPECT_EQ(received[0].left(14).toStdString(), "201002201001" "8" "2");
    EXPECT_EQ(received[1].left(14).toStdString(), "201002201001" "9" "1");
    run.setConsolidated(true);
    EXPECT_EQ(sorted(run.run(QStringLiteral("GerarTransfRecebida"))), received);
    // The city hall's revenue is not the chamber's ...
    run.setConsolidated(false);
    EXPECT_TRUE(run.run(QStringLiteral("GerarReceitaOrcamentaria")).isEmpty());
    // ... but the consolidated export takes every entity.
    run.setConsolidated(true);
    EXPECT_EQ(run.run(QStringLiteral("GerarReceitaOrcamentaria")).size(), 6);
}
