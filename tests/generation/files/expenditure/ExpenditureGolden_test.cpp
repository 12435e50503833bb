// Every expenditure file of the 2026 layout and of the 2021 layout, written
// from the same exercise, compared record by record with the court's
// layout spelled out field by field.

#include "ExpenditureRun.h"
#include "shell/LayoutYears.h"

#include <gtest/gtest.h>
#include <set>

namespace {

const QString kHistorico1 = pad(QStringLiteral("AQUISICAO DE MATERIAL  10 PORCENTO"), 255);
const QString kHistorico2 = pad(QStringLiteral("."), 255);

struct Golden {
    const char* writer;
    QStringList lines;
};

std::vector<Golden> golden2026()
{
    return {
        {"GerarEmpenhos",
         {QStringLiteral("201001" "2026" "02001" "04" "122" "0002" "2001" "000000" "3" "3" "90" "30" "001" "01"
                         "000122026" "0000123" "1" "05032026" "0000000001234,50")
              + kHistorico1 + kHistorico2
              + QStringLiteral("00012345678909" "1" "2026001 " "1" "500" "11122233344" "1001")}},
        {"GerarEstorno",
         {QStringLiteral("201001" "2026" "02001" "0000123" "0000124" "06032026" "0000000000200,00")
              + pad(QStringLiteral("ANULACAO  50 PORCENTO"), 120) + QStringLiteral("S" "000000")}},
        {"GerarLiquidacao",
         {QStringLiteral("201001" "2026" "02001" "0000123" "0000001" "10032026" "01"
                         "25260312345678000190550010000045671000045670"
                         "000000000000123" "A1          " "09032026" "0000000001000,00" "0000000001000,00"
                         "0000000000" "000000")}},
        {"GerarEstornoLiquidacao",
         {QStringLiteral("201001" "2026" "02001" "0000123" "0000001" "0000002" "12032026")
              + pad(QStringLiteral("ESTORNO DA LIQUIDACAO"), 120) + QStringLiteral("0000000000250,00" "000000")}},
        {"GerarPagamentos",
         {QStringLiteral("201001" "2026" "02001" "0000123" "0000001" "15032026" "0000000001000,00" "0000000000077"
                         "012345" "001" "004567" "00000000000" "000" "000000" "0000000000000" "1" "500" "1"
                         "08765432000110")}},
        {"GerarEstornoPagamento",
         {QStringLiteral("201001" "2026" "02001" "0000123" "0000001" "20032026")
              + pad(QStringLiteral("DEVOLUCAO DO PAGAMENTO"), 120) + QStringLiteral("S" "0000000000400,00" "0000003")}},
        {"GerarRetencao", {QStringLiteral("201001" "2026" "02001" "0000123" "0000001" "0000000000150,25" "2" "000000")}},
        {"GerarEstornoRetencao",
         {QStringLiteral("201001" "2026" "02001" "0000123" "0000001" "2" "0000002" "0000000000030,00" "000000")}},
    };
}

std::vector<Golden> golden2021()
{
    return {
        {"GerarEmpenhos",
         {QStringLiteral("201001" "2021" "02001" "04" "122" "0002" "2001" "000000" "3" "3" "90" "30" "01 " "01"
                         "000122021" "0000123" "1" "05032021" "0000000001234,50")
              + kHistorico1 + kHistorico2
              + QStringLiteral("00012345678909" "7" "2021001 " "1500" "11122233344" "000000")}},
        {"GerarEstorno",
         {QStringLiteral("201001" "2021" "02001" "0000123" "0000124" "06032021" "0000000000200,00")
              + pad(QStringLiteral("ANULACAO  50 PORCENTO"), 120) + QStringLiteral("S" "000000")}},
        {"GerarLiquidacao",
         {QStringLiteral("201001" "2021" "02001" "0000123" "0000001" "10032021" "01"
                         "25260312345678000190550010000045671000045670"
                         "000000000000123" "A1          " "09032021" "0000000001000,00" "0000000001000,00"
                         "0000000000" "000000")}},
        {"GerarEstornoLiquidacao",
         {QStringLiteral("201001" "2021" "02001" "0000123" "0000001" "0000002" "12032021")
              + pad(QStringLiteral("ESTORNO DA LIQUIDACAO"), 120) + QStringLiteral("0000000000250,00" "000000")}},
        {"GerarPagamentos",
         {QStringLiteral("201001" "2021" "02001" "0000123" "0000001" "15032021" "0000000001000,00" "0000000000077"
                         "012345" "001" "004567" "00000000000" "000" "000000" "0000000000000" "1500" "1" "000000")}},
        {"GerarEstornoPagamento",
         {QStringLiteral("201001" "2021" "02001" "0000123" "0000003" "20032021")
              + pad(QStringLiteral("DEVOLUCAO DO PAGAMENTO"), 120) + QStringLiteral("S" "0000000000400,00" "0000001")}},
        {"GerarRetencao", {QStringLiteral("201001" "2021" "02001" "0000123" "0000001" "0000000000150,25" "2" "000000")}},
        {"GerarEstornoRetencao",
         {QStringLiteral("201001" "2021" "02001" "0000123" "0000001" "2" "0000003" "0000000000030,00" "000000")}},
    };
}

void checkGolden(int year, const std::vector<Golden>& expected, const std::vector<int>& widths)
{
    ExpenditureRun run(year);
    run.writeCodeTables();
    for (size_t i = 0; i < expected.size(); ++i) {
        const Golden& g = expected[i];
        SCOPED_TRACE(g.writer);
        const QStringList lines = run.run(QString::fromLatin1(g.writer));
        ASSERT_EQ(lines.size(), g.lines.size());
        for (int l = 0; l < lines.size(); ++l) {
            EXPECT_EQ(lines[l].size(), widths[i]);
            EXPECT_EQ(lines[l].toStdString(), g.lines[l].toStdString());
        }
    }
    EXPECT_TRUE(run.dm().errorLog().isEmpty());
}

} // namespace

TEST(ExpenditureGolden, EveryFileOf2026)
{
    checkGolden(2026, golden2026(), {638, 180, 166, 186, 133, 181, 52, 59});
}

TEST(ExpenditureGolden, EveryFileOf2021)
{
    checkGolden(2021, golden2021(), {640, 180, 166, 186, 125, 181, 52, 59});
}

// Every layout year through the driver's own loop over the ticked boxes:
// each file is written, one record per file, at the width of its year.
TEST(ExpenditureGolden, EveryYearThroughTheDriver)
{
    const char* writers[] = {"GerarEmpenhos", "GerarEstorno", "GerarLiquidacao", "GerarEstornoLiquidacao",
                             "GerarPagamentos", "GerarEstornoPagamento", "GerarRetencao", "GerarEstornoRetencao"};
    for (int year = kFirstLayoutYear; year <= kLastLayoutYear; ++year) {
        SCOPED_TRACE(year);
        ExpenditureRun run(year);
        run.writeCodeTables({year == 2020 ? QStringLiteral("30.01") : QStringLiteral("30.001")});
        std::set<int> boxes;
        for (const char* w : writers)
            boxes.insert(run.dm().layout().boxOfWriter(QString::fromLatin1(w)));
        ASSERT_EQ(boxes.size(), 8u);
        ASSERT_EQ(run.dm().runWriters(boxes), GeneratorDataModule::RunOutcome::Finished);
        EXPECT_TRUE(run.dm().errorLog().isEmpty());
        const int widths[] = {year <= 2021 ? 640 : 638, 180, 166, 186, year <= 2021 ? 125 : 133, 181, 52, 59};
        for (int i = 0; i < 8; ++i) {
            const FileBox* box = run.dm().layout().box(run.dm().layout().boxOfWriter(QString::fromLatin1(writers[i])));
            SCOPED_TRACE(box->fileName.toStdString());
            const QByteArray bytes = run.bytes(box->fileName);
            EXPECT_EQ(bytes.size(), widths[i] + 2);
            EXPECT_TRUE(bytes.endsWith("\r\n"));
        }
    }
}
