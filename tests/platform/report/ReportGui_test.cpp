// The preview and the designer offscreen: paging and saving a PDF; adding,
// moving and removing elements and groups with a live preview, undo, and
// what the report keeps when the designer is concluded or discarded.

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/report/ReportElements.h"
#include "platform/report/gui/ReportDesigner.h"
#include "platform/report/gui/ReportPreview.h"
#include "platform/report/gui/ReportViewer.h"
#include "platform/services/MessageService.h"

#include <QFile>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ReportGuiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dados.setPlain(true);
        dados.setFieldDefs({FieldDef::text(QStringLiteral("NOME"), 40), FieldDef::decimal(QStringLiteral("VALOR"), 15, 2)});
        dados.createDataSet();
        for (int i = 0; i < 90; ++i)
            dados.appendRecord({DbValue(QStringLiteral("LINHA %1").arg(i + 1)), DbValue(Decimal(1000 + i, 2))});
        ReportTemplate t;
        t.name = QStringLiteral("Teste");
        t.pageHeader.height = 8;
        t.pageHeader.elements.push_back(ReportElements::text(0, 0, 100, 6, QStringLiteral("CABEÇALHO"), 10, true));
        t.body.detail.height = 5;
        t.body.detail.elements.push_back(ReportElements::field(0, 0, 60, 5, QStringLiteral("NOME")));
        relatorio.setLayout(t);
        relatorio.setData(&dados);
    }
    ScopedScriptedMessages msgs;
    ClientDataSet dados{QStringLiteral("cdsDados")};
    Report relatorio;
};

} // namespace

TEST_F(ReportGuiTest, PreviewPagesThroughAndSavesThePdf)
{
    const ReportDocument doc = relatorio.render();
    ASSERT_GE(doc.pageCount(), 2);
    ReportPreview preview(doc);
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    auto* pagina = preview.findChild<QSpinBox*>(QStringLiteral("edPagina"));
    ASSERT_NE(pagina, nullptr);
    EXPECT_EQ(pagina->value(), 1);
    EXPECT_EQ(pagina->maximum(), doc.pageCount());
    preview.viewer()->nextPage();
    EXPECT_EQ(pagina->value(), 2);
    EXPECT_EQ(preview.viewer()->pageView()->page(), 1);
    pagina->setValue(1);
    EXPECT_EQ(preview.viewer()->page(), 0);
    const int antes = preview.viewer()->pageView()->zoom();
    preview.viewer()->zoomBy(10);
    EXPECT_EQ(preview.viewer()->pageView()->zoom(), antes + 10);
    QTemporaryDir dir;
    preview.savePdf(dir.filePath(QStringLiteral("r.pdf")));
    QFile f(dir.filePath(QStringLiteral("r.pdf")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5) == "%PDF-");
}

TEST_F(ReportGuiTest, DesignerEditsTheLayoutWithALivePreviewAndUndo)
{
    ReportDesigner d(relatorio);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    ASSERT_TRUE(d.previewViewer()->hasDocument());
    EXPECT_TRUE(d.previewViewer()->document().pages[0].contains(QStringLiteral("LINHA 1")));

    // A sum in the summary band.
    ReportDesigner::Selection s;
    s.kind = ReportDesigner::Selection::Kind::Band;
    s.section = const_cast<ReportSection*>(&d.layout().body);
    s.band = const_cast<ReportBand*>(&d.layout().body.summary);
    d.select(s);
    d.addElement(ReportElementKind::Sum);
    ASSERT_EQ(d.layout().body.summary.elements.size(), 1u);
    EXPECT_EQ(d.layout().body.summary.elements[0].field, QStringLiteral("NOME"));   // the first field
    ReportElement& soma = const_cast<ReportElement&>(d.layout().body.summary.elements[0]);
    soma.field = QStringLiteral("VALOR");
    d.changed(false);
    d.refreshPreview();
    const ReportDocument& previa = d.previewViewer()->document();
    EXPECT_TRUE(previa.pages.back().contains(QStringLiteral("940,05")));   // 10,00 + ... + 10,89

    // The arrow keys move the selected element half a millimetre.
    const double x = d.layout().body.summary.elements[0].rect.x();
    QTest::keyClick(d.canvas(), Qt::Key_Right);
    EXPECT_DOUBLE_EQ(d.layout().body.summary.elements[0].rect.x(), x + 0.5);
    QTest::keyClick(d.canvas(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_DOUBLE_EQ(d.layout().body.summary.elements[0].rect.x(), x + 0.5);

    // A group, then undo back to no group and no sum.
    d.addGroup(QStringLiteral("NOME"));
    ASSERT_EQ(d.layout().body.groups.size(), 1u);
    for (int i = 0; i < 10 && !d.layout().body.summary.elements.empty(); ++i)
        d.undo();
    EXPECT_TRUE(d.layout().body.groups.empty());
    EXPECT_TRUE(d.layout().body.summary.elements.empty());

    // Discarding leaves the report as it was; concluding keeps the edit.
    d.addGroup(QStringLiteral("NOME"));
    d.findChild<QPushButton*>(QStringLiteral("btnDescartar"))->click();
    EXPECT_TRUE(relatorio.layout().body.groups.empty());
    ReportDesigner d2(relatorio);
    d2.addGroup(QStringLiteral("NOME"));
    d2.findChild<QPushButton*>(QStringLiteral("btnConcluir"))->click();
    ASSERT_EQ(relatorio.layout().body.groups.size(), 1u);
    EXPECT_EQ(relatorio.layout().body.groups[0].field, QStringLiteral("NOME"));
}
