#include "generation/gui/GeneratorDialogsQt.h"
#include "generation/userrun/UserRunSupport.h"
#include "support/DesktopFonts.h"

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

// At its least size, and in a desktop font larger than the usual one, the
// window still shows whole the longest period of its list ("01 -
// Orçamento"), the day typed in "DIÁRIO", and a day, a count and a size in
// the status grid.
TEST_F(UserRun, PeriodsDaysAndStatusColumnsReadWholeAtTheLeastSize)
{
    for (const DesktopFont& c : desktopFonts()) {
        SCOPED_TRACE(c.name);
        const ScopedApplicationFont font(c.font);
        auto w = open(2026);
        w->resize(w->minimumSizeHint());
        QApplication::processEvents();

        QComboBox* periodos = combo(*w);
        QStyleOptionComboBox opt;
        opt.initFrom(periodos);
        opt.editable = periodos->isEditable();
        const int campo =
            periodos->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, periodos).width();
        for (int i = 0; i < periodos->count(); ++i)
            EXPECT_GE(campo, periodos->fontMetrics().horizontalAdvance(periodos->itemText(i)))
                << periodos->itemText(i).toStdString();

        auto* dia = qobject_cast<QLineEdit*>(w->control(QStringLiteral("DATA")));
        ASSERT_TRUE(dia);
        EXPECT_GE(dia->width() - dia->textMargins().left() - dia->textMargins().right(),
                  dia->fontMetrics().horizontalAdvance(QStringLiteral("28/03/2026")));

        // A file's row as a run leaves it; the table's own measure of what
        // each cell needs.
        auto* status = qobject_cast<QTableView*>(w->control(QStringLiteral("lstStatus")));
        ASSERT_TRUE(status);
        StatusList& linhas = w->dataModule().statusList();
        const int row = linhas.addRow(QStringLiteral("201001032026Empenhos.txt"));
        linhas.setDetails(row, 120000, QStringLiteral("28/03/2026"), QStringLiteral("1234,56 Kb"),
                          QStringLiteral("/tmp/201001032026Empenhos.txt"));
        QApplication::processEvents();
        const QAbstractItemView* vista = status;
        for (int col : {int(StatusList::ColLinhas), int(StatusList::ColData), int(StatusList::ColTamanho)}) {
            SCOPED_TRACE(status->model()->index(row, col).data().toString().toStdString());
            EXPECT_GE(status->columnWidth(col), vista->sizeHintForColumn(col));
            EXPECT_GE(status->columnWidth(col), status->horizontalHeader()->sectionSizeHint(col));
        }
    }
}

} // namespace
