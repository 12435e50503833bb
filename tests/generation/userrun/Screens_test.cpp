#include "generation/gui/GeneratorDialogsQt.h"
#include "generation/userrun/UserRunSupport.h"
#include "support/DesktopFonts.h"
#include "support/TextsWhole.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTableWidget>

using namespace userrun;

namespace {

// The title bar of the generator shows its caption, not its object name.
TEST_F(UserRun, GeneratorTitleBarShowsItsCaption)
{
    auto w = open(2026);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("S A G R E S  -  2026"));
}

// On a 1366-pixel screen, beside the main window's side bar, every layout
// year's generator fits whole: "Fechar Seleção" and "Sair" stay in reach.
TEST_F(UserRun, GeneratorFitsBesideTheSideBarOfA1366PixelScreen)
{
    for (int year : {2020, 2022, 2024, 2026}) {
        auto w = open(year);
        EXPECT_LE(w->minimumSizeHint().width(), 1366 - 180 - 20) << year;
    }
}

// Nothing the user reads is cut: the court unit column of the entity search
// is whole in view, the editor dialog is wide enough for its title and its
// button shows its caption whole.
TEST_F(UserRun, DialogsShowTheirTextsWhole)
{
    fixture().exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (1, 'PREFEITURA MUNICIPAL "
                                  "DE SÃO JOÃO DO EXEMPLO', 201001)"));
    {
        TFrmPesquisaEmpresa d(fixture().host());
        d.show();
        QApplication::processEvents();
        auto* grid = d.findChild<QTableWidget*>(QStringLiteral("gridpesquisa"));
        ASSERT_TRUE(grid);
        EXPECT_LE(grid->columnViewportPosition(2) + grid->columnWidth(2), grid->viewport()->width());
        EXPECT_GE(grid->columnWidth(2), grid->horizontalHeader()->sectionSizeHint(2));
        EXPECT_GE(grid->columnWidth(2), grid->fontMetrics().horizontalAdvance(QStringLiteral("201001")));
        EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
    }
    {
        TfrmCaminhoNotas d(data);
        d.show();
        QApplication::processEvents();
        QFont negrito = d.font();
        negrito.setBold(true);
        EXPECT_GE(d.width(), QFontMetrics(negrito).horizontalAdvance(d.windowTitle()) + 100);
        auto* salvar = d.findChild<QPushButton*>(QStringLiteral("btnOK"));
        ASSERT_TRUE(salvar);
        EXPECT_GE(salvar->width(), salvar->fontMetrics().horizontalAdvance(QStringLiteral("Salvar")) + 24);
    }
}

// In the program's style, at its least size, and in a desktop font larger
// than the usual one, the window still shows whole the longest period of
// its list ("01 - Orçamento", closed and open), the day typed in "DIÁRIO",
// and, after a run with errors, every title and text of the status grid
// (a long file name, its folder) and of the error grid (a long error and
// its solution).
TEST_F(UserRun, PeriodsDaysStatusAndErrorsReadWholeAtTheLeastSize)
{
    const ScopedProgramStyle style;
    for (const DesktopFont& c : desktopFonts()) {
        SCOPED_TRACE(c.name);
        const ScopedApplicationFont font(c.font);
        auto w = open(2026);
        w->resize(w->minimumSizeHint());
        QApplication::processEvents();

        QComboBox* periodos = combo(*w);
        EXPECT_TRUE(cutInClosedCombo(*periodos).empty()) << ::testing::PrintToString(cutInClosedCombo(*periodos));
        EXPECT_TRUE(cutInOpenCombo(*periodos).empty()) << ::testing::PrintToString(cutInOpenCombo(*periodos));

        auto* dia = qobject_cast<QLineEdit*>(w->control(QStringLiteral("DATA")));
        ASSERT_TRUE(dia);
        EXPECT_GE(dia->width() - dia->textMargins().left() - dia->textMargins().right(),
                  dia->fontMetrics().horizontalAdvance(QStringLiteral("28/03/2026")));

        // Rows as a run with errors leaves them.
        StatusList& linhas = w->dataModule().statusList();
        const int row = linhas.addRow(QStringLiteral("201001032026RelacionamentoCCorrenteFontePagadora.txt"));
        linhas.setDetails(row, 120000, QStringLiteral("28/03/2026"), QStringLiteral("1234,56 Kb"),
                          QStringLiteral("/home/contador/Documentos/SAGRES/2026/Marco/"
                                         "201001032026RelacionamentoCCorrenteFontePagadora.txt"));
        w->dataModule().errorLog().add(
            5, QStringLiteral("ATUALIZACAOORCAMENTARIA"), QStringLiteral("DECRETO: 15 TIPO: 6"),
            QStringLiteral("O TIPO DE ATUALIZAÇÃO 6 DAS ALTERAÇÕES DO DECRETO 15 NÃO TEM CÓDIGO NO LEIAUTE DO TRIBUNAL"),
            QStringLiteral("CORRIJA O TIPO DE ATUALIZAÇÃO DAS ALTERAÇÕES DO DECRETO NO MÓDULO DE CONTABILIDADE"));
        QApplication::processEvents();
        for (const char* name : {"lstStatus", "DBGridLog"}) {
            auto* grid = qobject_cast<QTableView*>(w->control(QString::fromLatin1(name)));
            ASSERT_TRUE(grid) << name;
            EXPECT_TRUE(cutInTable(*grid).empty()) << name << ": " << ::testing::PrintToString(cutInTable(*grid));
        }
        keepPicture(*w, QStringLiteral("gerador-%1").arg(c.name));
    }
}

} // namespace
