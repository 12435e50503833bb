// Where the revenue, transfer and extra-budget files sit in each layout
// year: their boxes, captions and file names, their writers, and the
// progress label each writer shows.

#include "RevenueRun.h"

#include "generation/WriterRegistry.h"
#include "generation/layouts/LayoutTable.h"

#include <gtest/gtest.h>

namespace {

// The position of a writer here is its key in every table below: the box lists and the label table
// are read with the same index, and positions 4 and 6 get a caption suffix of their own. A writer
// added or moved here must be added or moved in all of them.
const char* const kWriters[] = {"GerarReceitaOrcamentaria", "GerarTransfRecebida",  "GerarTransfConcedida",
                                "GerarReceitaExtra",        "GerarEstornoReceitaExtra", "GerarDespesaExtra",
                                "GerarEstornoDespesaExtra"};

} // namespace

TEST(RevenueRegistration, LayoutBoxes)
{
    // Plain UTF-8 bytes; the caption is decoded with fromUtf8 before the comparison because it
    // holds accented letters.
    struct Box {
        const char* name;
        const char* caption;
        const char* file;
    };
    // Per writer of kWriters: the 2020-2023 boxes, then the 2024-2026 ones.
    const Box older[] = {{"Ch18", "19. Receita Orçamentária", "ReceitaOrcamentaria.txt"},
                         {"Ch21", "22. Transf. Recebida", "TransfRecebida.txt"},
                         {"Ch22", "23. Transf. Concedida", "TransfConcedida.txt"},
                         {"Ch19", "20. Receita Extra", "ReceitaExtra.txt"},
                         {"Ch6", "07. Estorno Rec. Extra", "EstornoReceitaExtra.txt"},
                         {"Ch20", "21. Despesa Extra", "DespesaExtra.txt"},
                         {"Ch7", "08. Estorno Desp. Extra", "EstornoDespesaExtra.txt"}};
    // A box name does not identify a file across years: Ch18 is the budget revenue in the older
    // list and the extra-budget revenue here. The number in a caption is the box's number plus
    // one, as in Ch15 and "16.".
    const Box newer[] = {{"Ch15", "16. Receita Orçamentária", "ReceitaOrcamentaria.txt"},
                         {"Ch16", "17. Transf. Recebida", "TransfRecebida.txt"},
                         {"Ch17", "18. Transf. Concedida", "TransfConcedida.txt"},
                         {"Ch18", "19. Receita Extra", "ReceitaExtra.txt"},
                         {"Ch20", "21. Estorno Receita Extra", "EstornoReceitaExtra.txt"},
                         {"Ch19", "20. Despesa Extra", "DespesaExtra.txt"},
                         {"Ch21", "22. Estorno Despesa Extra", "EstornoDespesaExtra.txt"}};
    for (int year = kFirstLayoutYear; year <= kLastLayoutYear; ++year) {
        const LayoutTable* layout = layoutForYear(year);
        ASSERT_NE(layout, nullptr);
        for (size_t i = 0; i < std::size(kWriters); ++i) {
            SCOPED_TRACE(testing::Message() << year << " " << kWriters[i]);
            const Box& want = year <= 2023 ? older[i] : newer[i];
            // The lookup goes from the writer's name to its box and then to the box's data, so a
            // writer tied to the wrong box fails on the name, caption or file below.
            const FileBox* box = layout->box(layout->boxOfWriter(QString::fromLatin1(kWriters[i])));
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->name.toStdString(), want.name);
            QString caption = QString::fromUtf8(want.caption);
            // Only the two reversals differ within the older group: in 2021 position 4 reads "07.
            // Estorno Rec. Extra Orç.", in 2022 it has no suffix.
            if (year <= 2021 && (i == 4 || i == 6))
                caption += QStringLiteral(" Orç.");
            EXPECT_EQ(box->caption, caption);
            EXPECT_EQ(box->fileName.toStdString(), want.file);
            EXPECT_TRUE(box->ploaFileName.isEmpty());
        }
    }
}

TEST(RevenueRegistration, EveryWriterIsRegisteredForEveryYear)
{
    // The registry is filled first, since the loop only asks it and adds nothing.
    registerAllWriters();
    for (int year = kFirstLayoutYear; year <= kLastLayoutYear; ++year)
        for (const char* w : kWriters)
            EXPECT_TRUE(WriterRegistry::instance().contains(year, QString::fromLatin1(w))) << year << " " << w;
}

TEST(RevenueRegistration, ProgressLabels)
{
    // Per writer of kWriters: 2020-2021, 2022-2023, 2024-2026.
    const char* const labels[][3] = {
        {"19. RECEITAORCAMENTARIA", "19. RECEITAORCAMENTARIA", "16. RECEITAORCAMENTARIA"},
        {"22. TRANSFRECEBIDA", "22. TRANSFRECEBIDA", "17. TRANSFRECEBIDA"},
        {"23. TRANSFCONCEDIDA", "23. TRANSFCONCEDIDA", "18. TRANSFCONCEDIDA"},
        {"20. ReceitaExtra", "20. ReceitaExtra", "19. RECEITAEXTRA"},
        {"07. ESTORNO RECEITA EXTRA ORÇAMENTÁRIA", "7. ESTORNO RECEITA EXTRAORÇAMENTÁRIA", "21. ESTORNORECEITAEXTRA"},
        {"21. DespesaExtra", "21. DespesaExtra", "20. DESPESAEXTRA"},
        {"08. ESTORNO DESPESA EXTRA ORÇAMENTÁRIA", "8. ESTORNO DESPESA EXTRAORÇAMENTÁRIA", "22. ESTORNODESPESAEXTRA"},
    };
    for (int year = kFirstLayoutYear; year <= kLastLayoutYear; ++year) {
        SCOPED_TRACE(year);
        // A fresh run for each year, so that the labels gathered belong to that year alone.
        RevenueRun run(year);
        // Labels change at 2022 as well as at 2024, so the two box lists are not enough here:
        // position 4 starts with "07." in 2021, "7." in 2022 and "21." in 2024.
        const int group = year <= 2021 ? 0 : year <= 2023 ? 1 : 2;
        QStringList want;
        for (size_t i = 0; i < std::size(kWriters); ++i) {
            run.run(QString::fromLatin1(kWriters[i]));
            want << QString::fromUtf8(labels[i][group]);
        }
        // Whole lists are compared, so a missing, repeated or misplaced label fails too.
        EXPECT_EQ(run.labels(), want);
    }
}
