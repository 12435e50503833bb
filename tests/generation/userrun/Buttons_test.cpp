#include "generation/userrun/UserRunSupport.h"

#include <QTest>

using namespace userrun;

namespace {

// The second click of a double click on "Gerar Arquivos" lands while the
// run it started is working. Every button keeps its place during the run
// ("Gerar Arquivos" and "Imprimir Erros" disabled, not hidden), so that
// click meets the disabled button instead of "Cancelar" and the run ends
// as it should.
TEST_F(UserRun, DoubleClickOnGerarDoesNotCancel)
{
    seedEntity();
    ScopedWriters writers(2026);
    std::unique_ptr<TfrmGeraArquivoTXT> w;
    QMap<QString, QRect> before;
    QMap<QString, QRect> during;
    bool gerarDisabled = false;
    bool visualizarDisabled = false;
    QString underTheMouse;
    const QStringList names{QStringLiteral("btnGeraArq"), QStringLiteral("btnVisualizar"),
                            QStringLiteral("BitParar"), QStringLiteral("BtnSair")};
    writers.add(QStringLiteral("GerarUnidadeOrcamentaria"), [&](GeneratorDataModule&) {
        QApplication::processEvents();
        for (const QString& n : names)
            during[n] = w->control(n)->isVisible() ? w->control(n)->geometry() : QRect();
        gerarDisabled = !button(*w, "btnGeraArq")->isEnabled();
        visualizarDisabled = !button(*w, "btnVisualizar")->isEnabled();
        // The second click, where the first one was.
        QPushButton* gera = button(*w, "btnGeraArq");
        const QPoint at = gera->mapTo(w.get(), gera->rect().center());
        QWidget* under = w->childAt(at);
        underTheMouse = under ? under->objectName() : QString();
        if (under)
            QTest::mouseClick(under, Qt::LeftButton, Qt::NoModifier, under->mapFrom(w.get(), at));
    });
    w = open();
    fill(*w, 4);
    tickOnly(*w, {0});
    // Two runs: the second one with "Imprimir Erros" shown by the first.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        QApplication::processEvents();
        for (const QString& n : names)
            before[n] = w->control(n)->isVisible() ? w->control(n)->geometry() : QRect();
        msgs->clear();
        QTest::mouseClick(button(*w, "btnGeraArq"), Qt::LeftButton);
        EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Arquivos Gerados Com Sucesso!")});
        EXPECT_TRUE(gerarDisabled);
        EXPECT_TRUE(visualizarDisabled);
        EXPECT_EQ(underTheMouse, QStringLiteral("btnGeraArq"));
        EXPECT_EQ(during[QStringLiteral("btnGeraArq")], before[QStringLiteral("btnGeraArq")]);
        EXPECT_EQ(during[QStringLiteral("BitParar")], before[QStringLiteral("BitParar")]);
        EXPECT_EQ(during[QStringLiteral("BtnSair")], before[QStringLiteral("BtnSair")]);
        if (run == 1) {
            EXPECT_EQ(during[QStringLiteral("btnVisualizar")], before[QStringLiteral("btnVisualizar")]);
        }
        EXPECT_TRUE(button(*w, "btnGeraArq")->isEnabled());
    }
    // "Imprimir Erros" appearing after the first run moved nothing either.
    EXPECT_TRUE(button(*w, "btnVisualizar")->isVisible());
    EXPECT_EQ(w->control(QStringLiteral("BitParar"))->geometry(), before[QStringLiteral("BitParar")]);
}

} // namespace
