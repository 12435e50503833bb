// Where the bank-account and balance files sit in each layout year: their
// boxes, captions and file names, the years their writers serve, and the
// progress label each writer shows.

#include "BankRun.h"

#include "generation/WriterRegistry.h"
#include "generation/layouts/LayoutTable.h"

#include <gtest/gtest.h>

namespace {

// The year range includes both ends: a year is served when it is neither below first nor above
// last.
struct Writer {
    const char* id;
    const char* file;
    int first, last; // the layout years that have the file
};

// Order matters here: boxOf switches on a row's position and ProgressLabels reads its labels by
// the same position, so adding or moving a row means changing all three together. Rows ending in
// kLastLayoutYear stretch by themselves when a layout year is added; the fixed 2024 does not.
const Writer kWriters[] = {
    {"GerarCadastroContaBancaria", "CadastroContaBancaria.txt", 2020, kLastLayoutYear},
    {"GerarRelacionamentoCCorrenteFontePagadora", "RelacionamentoCCorrenteFontePagadora.txt", 2020, kLastLayoutYear},
    {"GerarSaldoInicial", "SaldoInicial.txt", 2020, kLastLayoutYear},
    {"GerarSaldoMensal", "SaldoMensal.txt", 2020, kLastLayoutYear},
    {"GerarSaldoMensalCoConciliado", "SaldoMensalCoConciliado.txt", 2022, 2024},
    {"GerarConciliacaoBancaria", "ConciliacaoBancaria.txt", 2020, kLastLayoutYear},
    {"GerarMovimentacaoEntreContasBancarias", "MovimentacaoEntreContasBancarias.txt", 2025, kLastLayoutYear},
};

struct Box {
    const char* name;
    const char* caption;
};

// The box of each writer of kWriters in a layout year.
Box boxOf(size_t writer, int year)
{
    // Box names and caption numbers change between the 2023 and 2024 layouts. For row 4, which
    // runs from 2022 to 2024, this leaves 2022 and 2023 on the older side and 2024 alone on the
    // other.
    const bool older = year <= 2023;
    switch (writer) {
    case 0:
        if (older)
            return {"Ch4", "05. Contas Bancárias"};
        // The caption turns singular from 2025 while the box name stays Ch22.
        return {"Ch22", year == 2024 ? "23. Contas Bancárias" : "23. Conta Bancária"};
    case 1:
        return older ? Box{"Ch5", "06. Rel. CC Fonte Pagadora"} : Box{"Ch23", "24. Rel. CC Fonte Pagadora"};
    case 2:
        return older ? Box{"Ch28", "29. Saldo Inicial"} : Box{"Ch24", "25. Saldo Inicial"};
    case 3:
        return older ? Box{"Ch29", "30. Saldo Mensal"} : Box{"Ch25", "26. Saldo Mensal"};
    case 4:
        return older ? Box{"ch44", "45. Saldo Mensal CO"} : Box{"Ch41", "47. Saldo Mensal CO"};
    case 5:
        return older ? Box{"Ch27", "28. Conciliação Bancária"} : Box{"Ch26", "27. Conciliação Bancária"};
    // Row 6 lands here and exists only from 2025, so it needs no split by year. A row added to
    // kWriters without its own case would be compared with this box too.
    default:
        return {"ch52", "59. Mov. Contas Bancárias"};
    }
}

} // namespace

TEST(BankRegistration, LayoutBoxes)
{
    for (int year = kFirstLayoutYear; year <= kLastLayoutYear; ++year) {
        const LayoutTable* layout = layoutForYear(year);
        ASSERT_NE(layout, nullptr);
        for (size_t i = 0; i < std::size(kWriters); ++i) {
            SCOPED_TRACE(testing::Message() << year << " " << kWriters[i].id);
            const int index = layout->boxOfWriter(QString::fromLatin1(kWriters[i].id));
            // A layout without the file must give a negative index, as for
            // GerarSaldoMensalCoConciliado in 2021 or 2025.
            if (year < kWriters[i].first || year > kWriters[i].last) {
                EXPECT_LT(index, 0);
                continue;
            }
            const FileBox* box = layout->box(index);
            // ASSERT_NE leaves the test at once on a null box, which keeps the comparisons below
            // from dereferencing it.
            ASSERT_NE(box, nullptr);
            const Box want = boxOf(i, year);
            EXPECT_EQ(box->name.toStdString(), want.name);
            EXPECT_EQ(box->caption, QString::fromUtf8(want.caption));
            EXPECT_EQ(box->fileName.toStdString(), kWriters[i].file);
            EXPECT_TRUE(box->ploaFileName.isEmpty());
        }
    }
}

TEST(BankRegistration, EachWriterServesTheYearsOfItsFile)
{
    // No BankRun is built in this test, so nothing else here fills the registry before it is
    // asked.
    registerAllWriters();
    for (int year = kFirstLayoutYear; year <= kLastLayoutYear; ++year)
        for (const Writer& w : kWriters)
            EXPECT_EQ(WriterRegistry::instance().contains(year, QString::fromLatin1(w.id)),
                      year >= w.first && year <= w.last)
                << year << " " << w.id;
}

TEST(BankRegistration, ProgressLabels)
{
    // Per writer of kWriters: 2020-2023, 2024, 2025 on ("" where the
    // layout has no such file).
    const char* const labels[][3] = {
        {"5. CADASTRO DE CONTA BANCÁRIA", "23. CADASTROCONTABANCARIA", "23. CADASTROCONTABANCARIA"},
        {"6. RELACIONAMENTO CONTA CORRENTE - FONTE PAGADORA", "24. RELACIONAMENTOCONTACORRENTEFONTEPAGADORA",
         "24. RELACIONAMENTOCONTACORRENTEFONTEPAGADORA"},
        {"29. SALDOINICIAL", "25. SALDOINICIAL", "25. SALDOINICIAL"},
        {"30. SALDOMENSAL", "26. SALDOMENSAL", "26. SALDOMENSAL"},
        {"45. SALDOMENSALCO", "47. SALDOMENSALCO", ""},
        {"28. CONCILIACAOBANCARIA", "27. CONCILIACAOBANCARIA", "27. CONCILIACAOBANCARIA"},
        {"", "", "59. MOVIMENTACAOCONTABANCARIA"},
    };
    for (int year = kFirstLayoutYear; year <= kLastLayoutYear; ++year) {
        SCOPED_TRACE(year);
        BankRun run(year);
        // For example, 2023 gives 0, 2024 gives 1 and 2025 gives 2. The empty cells of the table
        // are not reached, because the year check below skips those writers first.
        const int group = year <= 2023 ? 0 : year == 2024 ? 1 : 2;
        QStringList want;
        for (size_t i = 0; i < std::size(kWriters); ++i) {
            if (year < kWriters[i].first || year > kWriters[i].last)
                continue;
            run.run(QString::fromLatin1(kWriters[i].id));
            want << QString::fromUtf8(labels[i][group]);
        }
        // One BankRun serves the whole year and gathers labels across its runs, so comparing the
        // full lists also catches a missing, repeated or misplaced label.
        EXPECT_EQ(run.labels(), want);
    }
}
