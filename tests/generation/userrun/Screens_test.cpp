#include "generation/gui/GeneratorDialogsQt.h"
#include "generation/userrun/UserRunSupport.h"

#include <QHeaderView>
#include <QScrollBar>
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

} // namespace
