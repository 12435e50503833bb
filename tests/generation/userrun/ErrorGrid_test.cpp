#include "generation/userrun/UserRunSupport.h"

#include <QSplitter>
#include <QTableView>

using namespace userrun;

namespace {

void errorWriter(int year)
{
    WriterRegistry::instance().add(year, QStringLiteral("GerarDotacao"), [](GeneratorDataModule& dm) {
        FileWriter fw(dm, {QStringLiteral("GerarDotacao"), QStringLiteral("4. DOTACAO "), 4, QStringLiteral("DOTACAO")});
        fw.beginRows(1);
        fw.logError(QStringLiteral("FICHA 1"), QStringLiteral("ELEMENTO INVÁLIDO"), QStringLiteral("Corrija a ficha"));
        fw.writeRecord(QStringLiteral("X"));
        fw.rowDone();
        fw.finish();
    });
}

// A run that logged errors ends with the error grid in view under a handle
// that can be seen and grabbed; a run without errors leaves the grid as it
// was (collapsed at first).
TEST_F(UserRun, ErrorGridShownWhenTheLogHasRows)
{
    seedEntity();
    ScopedWriters writers(2026);
    writers.add(QStringLiteral("GerarUnidadeOrcamentaria"));
    writers.add(QStringLiteral("GerarDotacao"));
    auto w = open();
    auto* split = qobject_cast<QSplitter*>(w->control(QStringLiteral("RzSplitter1")));
    auto* grid = qobject_cast<QTableView*>(w->control(QStringLiteral("DBGridLog")));
    ASSERT_TRUE(split && grid);
    EXPECT_GE(split->handleWidth(), 6);
    fill(*w, 4);
    tickOnly(*w, {0});
    gerar(*w);
    QApplication::processEvents();
    EXPECT_EQ(split->sizes().value(1), 0);   // no error: still collapsed

    errorWriter(2026);
    tickOnly(*w, {0, 3});
    msgs->clear();
    gerar(*w);
    QApplication::processEvents();
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!")});
    EXPECT_EQ(w->driver().cmd().ComandoDivisor(QStringLiteral("PEGAR_PORCENTAGEM"), w->driver().Tela.RzSplitter1).toInt(), 70);
    EXPECT_GT(grid->height(), 50);
    EXPECT_TRUE(grid->isVisible());
    EXPECT_EQ(grid->model()->rowCount(), 1);
}

} // namespace
