// Where the carried-over commitment files sit in each layout year: their
// boxes, captions and file names, their writers, and the status label each
// writer shows.

#include "CarryOverRun.h"

#include "generation/WriterRegistry.h"
#include "generation/layouts/LayoutTable.h"

#include <gtest/gtest.h>

namespace {

// One expected row: year and writer are the lookup key, the other fields are what the tests
// compare. The fields only point at string literals, so copying a row is cheap. Caption and label
// are decoded as UTF-8, but writer is read as Latin-1, so accented text belongs only in the first
// two.
struct Entry {
    int year;
    const char* writer;
    // Compared with the name of the layout's box. In these rows the number in the caption is one
    // above the box's, as in Ch24 with "25. Pagamento Restos".
    const char* box;
    const char* caption;
    const char* file;
    // Matched exactly, so a missing trailing blank fails the test. Its number need not agree with
    // the caption's: the 2020 row of GerarRestosInscritos has caption 43 and label 17.
    const char* label; // the status label, trailing blank included
};

// The files of this family in the 2023 to 2026 layouts. In 2023 the
// cancellations, payment reversals and liquidation reversals are written
// as in 2022 (olderEntries).
const Entry kEntries[] = {
    {2023, "GerarPagamentosRestos", "Ch24", "25. Pagamento Restos", "PagamentosRestos.txt", "25. PAGAMENTOSRESTOS"},
    {2023, "GerarRetencaoRestos", "Ch26", "27. Retenção Restos", "RetencaoRestos.txt", "27. RETENCAO RESTOS"},
    {2023, "GerarEstornoRetencaoRestos", "Ch38", "39. Est. de Ret. de Restos", "EstornoRetencaoRestos.txt",
     "39. ESTORNO RETENCAO RESTOS"},
    {2023, "GerarLiquidacaoRestos", "Ch39", "40. Liquidação de Restos", "LiquidacaoRestos.txt",
     "40. LIQUIDACAORESTOS "},
    {2023, "GerarRestosInscritos", "Ch42", "43. Restos Inscritos", "RestosInscritos.txt", "43. RESTOS INSCRITOS "},

    {2024, "GerarPagamentosRestos", "Ch27", "28. Pagamento Restos", "PagamentosRestos.txt", "28. PAGAMENTORESTOS"},
    {2024, "GerarEstornoPagamentoRestos", "Ch28", "29. Estorno Pag. Restos", "EstornoPagamentoRestos.txt",
     "29. ESTORNOPAGAMENTORESTOS "},
    {2024, "GerarCancelamentoRestos", "Ch29", "30. Cancelamento Restos", "CancelamentoRestos.txt",
     "30. CANCELAMENTORESTOS"},
    {2024, "GerarLiquidacaoRestos", "Ch30", "31. Liquidação Restos", "LiquidacaoRestos.txt", "31. LIQUIDACAORESTOS "},
    {2024, "GerarEstornoLiquidacaoRestos", "Ch31", "32. Estorno Liq. Restos", "EstornoLiquidacaoRestos.txt",
     "32. ESTORNOLIQUIDACAORESTOS "},
    {2024, "GerarRetencaoRestos", "Ch32", "33. Retenção Restos", "RetencaoRestos.txt", "33. RETENCAORESTOS"},
    {2024, "GerarEstornoRetencaoRestos", "Ch33", "34. Estorno Ret. Restos", "EstornoRetencaoRestos.txt",
     "34. ESTORNORETENCAORESTOS"},
    {2024, "GerarRestosInscritos", "Ch39", "40. Restos Inscritos", "RestosInscritos.txt", "40. RESTOSINSCRITOS "},

    {2025, "GerarPagamentosRestos", "Ch27", "28. Pagamentos Restos", "PagamentosRestos.txt", "28. PAGAMENTORESTOS"},
    {2025, "GerarEstornoPagamentoRestos", "Ch28", "29. Estorno Pag. Restos", "EstornoPagamentoRestos.txt",
     "29. ESTORNOPAGAMENTORESTOS "},
    {2025, "GerarCancelamentoRestos", "Ch29", "30. Cancelamento Restos", "CancelamentoRestos.txt",
     "30. CANCELAMENTORESTOS"},
    {2025, "GerarLiquidacaoRestos", "Ch30", "31. Liquidação Restos", "LiquidacaoRestos.txt", "31. LIQUIDACAORESTOS "},
    {2025, "GerarEstornoLiquidacaoRestos", "Ch31", "32. Estorno Liq. Restos", "EstornoLiquidacaoRestos.txt",
     "32. ESTORNOLIQUIDACAORESTOS "},
    {2025, "GerarRetencaoRestos", "Ch32", "33. Retenção Restos", "RetencaoRestos.txt", "33. RETENCAORESTOS"},
    {2025, "GerarEstornoRetencaoRestos", "Ch33", "34. Estorno Retenção Restos", "EstornoRetencaoRestos.txt",
     "34. ESTORNORETENCAORESTOS"},
    {2025, "GerarRestosInscritos", "Ch39", "40. Restos Inscritos", "RestosInscritos.txt", "40. RESTOSINSCRITOS "},

    {2026, "GerarPagamentosRestos", "Ch27", "28. Pagamentos Restos", "PagamentosRestos.txt", "28. PAGAMENTORESTOS"},
    {2026, "GerarEstornoPagamentoRestos", "Ch28", "29. Estorno Pag. Restos", "EstornoPagamentoRestos.txt",
     "29. ESTORNOPAGAMENTORESTOS "},
    {2026, "GerarCancelamentoRestos", "Ch29", "30. Cancelamento Restos", "CancelamentoRestos.txt",
     "30. CANCELAMENTORESTOS"},
    {2026, "GerarLiquidacaoRestos", "Ch30", "31. Liquidação Restos", "LiquidacaoRestos.txt", "31. LIQUIDACAORESTOS "},
    {2026, "GerarEstornoLiquidacaoRestos", "Ch31", "32. Estorno Liq. Restos", "EstornoLiquidacaoRestos.txt",
     "32. ESTORNOLIQUIDACAORESTOS "},
    {2026, "GerarRetencaoRestos", "Ch32", "33. Retenção Restos", "RetencaoRestos.txt", "33. RETENCAORESTOS"},
    {2026, "GerarEstornoRetencaoRestos", "Ch33", "34. Estorno Retenção Restos", "EstornoRetencaoRestos.txt",
     "34. ESTORNORETENCAORESTOS"},
    {2026, "GerarRestosInscritos", "Ch39", "40. Restos Inscritos", "RestosInscritos.txt", "40. RESTOSINSCRITOS "},
};

// The files of the 2020 to 2022 layouts (the same boxes every year; three
// labels changed in 2022), and the three files the 2023 layout writes as
// 2022 did.
std::vector<Entry> olderEntries()
{
    std::vector<Entry> out;
    for (int year = 2020; year <= 2023; ++year) {
        // Picks the 2020 and 2021 wording of the labels; 2022 and 2023 take the other branch.
        const bool older = year <= 2021;
        // 2023 is left out here because kEntries has its own rows for these five writers; adding
        // them again would check each of them twice.
        if (year <= 2022) {
            out.push_back({year, "GerarPagamentosRestos", "Ch24", "25. Pagamento Restos", "PagamentosRestos.txt",
                           "25. PAGAMENTOSRESTOS"});
            out.push_back({year, "GerarRetencaoRestos", "Ch26", "27. Retenção Restos", "RetencaoRestos.txt",
                           "27. RETENCAO RESTOS"});
            out.push_back({year, "GerarEstornoRetencaoRestos", "Ch38", "39. Est. de Ret. de Restos",
                           "EstornoRetencaoRestos.txt", "39. ESTORNO RETENCAO RESTOS"});
            // Only the label depends on the year: 2021 expects number 39 and 2022 expects 40,
            // while the caption says 40 in both.
            out.push_back({year, "GerarLiquidacaoRestos", "Ch39", "40. Liquidação de Restos", "LiquidacaoRestos.txt",
                           older ? "39. LIQUIDACAORESTOS " : "40. LIQUIDACAORESTOS "});
            out.push_back({year, "GerarRestosInscritos", "Ch42", "43. Restos Inscritos", "RestosInscritos.txt",
                           older ? "17. RESTOS INSCRITOS " : "43. RESTOS INSCRITOS "});
        }
        // From here on the rows also apply to 2023. This label ends in RESTO and has no trailing
        // blank, unlike the 2024 wording, so it must not be aligned with that.
        out.push_back({year, "GerarCancelamentoRestos", "Ch23", "24. Cancelamento Restos", "CancelamentoRestos.txt",
                       "24. CANCELAMENTORESTO"});
        out.push_back({year, "GerarEstornoPagamentoRestos", "Ch25", "26. Estorno Pag. Restos",
                       "EstornoPagamentoRestos.txt",
                       older ? "26. ESTORNO PAGAMENTOS RESTO " : "26. ESTORNO PAGAMENTOS RESTOS "});
        // Both the number and the spacing change: 40 with the words run together up to 2021, 41
        // with blanks between them from 2022.
        out.push_back({year, "GerarEstornoLiquidacaoRestos", "Ch40", "41. Estorno Liq. de Restos",
                       "EstornoLiquidacaoRestos.txt",
                       older ? "40. ESTORNOLIQUIDACAORESTOS " : "41. ESTORNO LIQUIDACAO RESTOS "});
    }
    // 27 rows: eight for each of 2020, 2021 and 2022, and three for 2023.
    return out;
}

// Every file of the family in every layout year.
std::vector<Entry> allEntries()
{
    // The 27 older rows plus the 29 of kEntries give 56, eight for each year from 2020 to 2026.
    // The 2023 rows come from both sources, so a caller that wants one year has to filter by it.
    std::vector<Entry> out = olderEntries();
    out.insert(out.end(), std::begin(kEntries), std::end(kEntries));
    return out;
}

} // namespace

// Goes from year to layout, from writer name to box number, and from there to the box. Both
// pointers are asserted before use, so a missing layout or box ends the whole test at that row,
// while a wrong text only records a failure and lets the next row run.
TEST(CarryOverRegistration, LayoutBoxes)
{
    for (const Entry& e : allEntries()) {
        SCOPED_TRACE(testing::Message() << e.year << " " << e.writer);
        const LayoutTable* layout = layoutForYear(e.year);
        ASSERT_NE(layout, nullptr);
        const FileBox* box = layout->box(layout->boxOfWriter(QString::fromLatin1(e.writer)));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->name.toStdString(), e.box);
        EXPECT_EQ(box->caption, QString::fromUtf8(e.caption));
        EXPECT_EQ(box->fileName.toStdString(), e.file);
        // None of these files has a second name for the PLOA field, in any year.
        EXPECT_TRUE(box->ploaFileName.isEmpty());
    }
}

TEST(CarryOverRegistration, EveryWriterIsRegisteredForItsYears)
{
    // Registration has to come before the lookups, since this test may run alone, without a
    // CarryOverRun whose constructor would do it. The lookup is by year and writer together, so a
    // writer registered for 2024 only would still fail its 2025 row.
    registerAllWriters();
    for (const Entry& e : allEntries())
        EXPECT_TRUE(WriterRegistry::instance().contains(e.year, QString::fromLatin1(e.writer)))
            << e.year << " " << e.writer;
}

// Builds one CarryOverRun per layout year and runs that year's writers on it one after another,
// which saves copying the seeded databases for every writer.
TEST(CarryOverRegistration, StatusLabels)
{
    const std::vector<Entry> entries = allEntries();
    for (int year = kFirstLayoutYear; year <= kLastLayoutYear; ++year) {
        SCOPED_TRACE(year);
        CarryOverRun run(year);
        for (const Entry& e : entries) {
            if (e.year != year)
                continue;
            SCOPED_TRACE(e.writer);
            run.run(QString::fromLatin1(e.writer));
            // Each run clears the view's labels first, so the list holds what this writer alone
            // showed. Comparing whole lists also fails when a writer shows a second label or none.
            EXPECT_EQ(run.labels(), QStringList{QString::fromUtf8(e.label)});
        }
    }
}
