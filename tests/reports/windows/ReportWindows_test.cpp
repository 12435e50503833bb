// The annex printing window and the additional reports window offscreen:
// entity selector, the checks before printing, a click that prints, and
// their entries in the main window's screen registry.

#include "controls/TEvDateEdit.h"
#include "platform/report/ReportPresenter.h"
#include "platform/services/MessageService.h"
#include "reports/ReportsTestSupport.h"
#include "reports/gui/ReportScreens.h"
#include "reports/gui/TFrmRelatoriosAdicionais.h"
#include "reports/gui/TfrmAnexosTCE.h"
#include "shell/gui/ScreenRegistry.h"

#include <QComboBox>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace reptest;

namespace {

// Drives two report windows with simulated mouse clicks on their list rows and reads the outcome
// from two recorders, one for message texts and one for printed documents. The fixture seeds a
// single asset tied to entity 150, so a click can end in a refusal, an empty result or a document.
// Messages pile up in their recorder, so a test clears them before it compares the whole list
// again. The last test needs no fixture and works on the static screen registry.
void clicar(QTreeWidget* lista, int linha)
{
    QTreeWidgetItem* item = lista->topLevelItem(linha);
    // The rectangle is in viewport coordinates, so the click has to go to the viewport and not to
    // the list itself.
    const QRect r = lista->visualItemRect(item);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, r.center());
}

class ReportWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        clearRows();
        // The keys form a chain: the PT_CADPAT row points to PT_CADPATS 1, that one to PT_CADPATD
        // 1, which carries entity 150. The 700 dated 2026-03-10 is the asset's only movement.
        exec(QStringLiteral("INSERT INTO PT_CADPATD (CODIGO_DES, EMPRESA_DES) VALUES (1, 150)"));
        exec(QStringLiteral("INSERT INTO PT_CADPATS (CODIGO_SET, CODIGO_DES_SET) VALUES (1, 1)"));
        exec(QStringLiteral("INSERT INTO PT_CADPAT (CODIGO_PAT, BALCO_PAT, DISCR_PAT, CODIGO_SET_ATU_PAT) VALUES (1, '3311', 'MESA', 1)"));
        exec(QStringLiteral("INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, DATA_MOV, TIPO_MOV, VALOR_MOV)"
                            " VALUES (1, 1, '2026-03-10', 'A', 700)"));
    }
    ScopedScriptedMessages msgs;
    ScopedRecordingReports reports;
};

} // namespace

TEST_F(ReportWindowsTest, AnnexWindowPrintsTheClickedAnnexForTheMonthOrPeriod)
{
    TfrmAnexosTCE w(host());
    w.resize(900, 500);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_EQ(w.cboEnt()->count(), 3);
    EXPECT_EQ(w.cboEnt()->itemText(0), QStringLiteral("00 - CONSOLIDADO"));
    EXPECT_EQ(w.cboEnt()->itemText(2), QStringLiteral("150 - FUNDO DE SAÚDE"));
    EXPECT_EQ(w.cboEnt()->itemData(2).toInt(), 150);
    // Fatal on a mismatch, because the next line and the clicks dereference row 3.
    ASSERT_EQ(w.lstMunicipais()->topLevelItemCount(), 8);
    EXPECT_EQ(w.lstMunicipais()->topLevelItem(3)->text(1), QStringLiteral("Bens Incorporados"));

    // Neither month nor period.
    clicar(w.lstMunicipais(), 3);
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Escolha o Mês de Referência ou Informe um Período !")});
    EXPECT_TRUE(reports->documents().empty());

    // March, the fund's entity: annex IV of its department.
    w.CBMES()->setCurrentIndex(2);
    w.cboEnt()->setCurrentIndex(2);
    clicar(w.lstMunicipais(), 3);
    ASSERT_EQ(reports->documents().size(), 1u);
    const ReportDocument& doc = reports->documents()[0];
    EXPECT_TRUE(doc.pages[0].contains(QStringLiteral("ENTIDADE: FUNDO DE SAÚDE")));
    EXPECT_TRUE(doc.pages[0].contains(QStringLiteral("700,00")));

    // A period without the asset's date: nothing to print.
    msgs->clear();
    // The test leaves the month and entity chosen above in place, so the dates must decide here:
    // 10 March lies outside 1 to 30 April.
    w.evDataIni()->setDate(QDate(2026, 4, 1));
    w.evDataFim()->setDate(QDate(2026, 4, 30));
    clicar(w.lstMunicipais(), 3);
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Nenhuma informação para imprimir!")});
    EXPECT_EQ(reports->documents().size(), 1u);

    // The layout button needs an annex chosen.
    msgs->clear();
    // The earlier clicks left a row current, which would satisfy the check.
    w.lstMunicipais()->setCurrentItem(nullptr);
    w.abrirGerenciador(-1);
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Selecione um anexo na lista.")});
}

TEST_F(ReportWindowsTest, AdditionalReportsWindowAsksForMonthOrPeriod)
{
    TFrmRelatoriosAdicionais w(host());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.CBMES()->itemText(0), QString());
    EXPECT_EQ(w.CBMES()->itemText(12), QStringLiteral("12 - Dezembro"));
    ASSERT_EQ(w.lstMunicipais()->topLevelItemCount(), 3);
    clicar(w.lstMunicipais(), 1);
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Informe o mês de referência ou o período!")});
    msgs->clear();
    // Entry 0 is blank and entry 12 is December, so index 3 is March. The different message shows
    // that the month check was passed.
    w.CBMES()->setCurrentIndex(3);
    clicar(w.lstMunicipais(), 1);
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Nenhuma informação para imprimir!")});
}

TEST(ReportScreens, TheSideBarEntriesAreRegistered)
{
    registerReportScreens();
    EXPECT_TRUE(ScreenRegistry::find(QStringLiteral("TfrmAnexosTCE")));
    EXPECT_TRUE(ScreenRegistry::find(QStringLiteral("TFrmRelatoriosAdicionais")));
    // The registry outlives this test, so the entries are taken out again. The lookups above are
    // non-fatal, which lets this run even if one fails.
    ScreenRegistry::remove(QStringLiteral("TfrmAnexosTCE"));
    ScreenRegistry::remove(QStringLiteral("TFrmRelatoriosAdicionais"));
}
