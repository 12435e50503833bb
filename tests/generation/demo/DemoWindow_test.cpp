// The generator window over the demo exercise, as the user runs it: March
// 2026 for court unit 201001, every budget and expenditure box ticked, the
// city hall's own data and then the consolidated export. The pension fund's
// seven-digit court unit code and its change of a kind of update without
// court code keep the budget files that carry them out; the error log says
// why. Run only when ZOBE_SCREENSHOT_DIR is set: it saves what the window
// shows, for a look.

#include "generation/GeneratorTestSupport.h"
#include "generation/gui/TfrmGeraArquivoTXT.h"
#include "platform/services/MessageService.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(GeneratorDemo, Screenshots)
{
    const QString dir = QString::fromLocal8Bit(qgetenv("ZOBE_SCREENSHOT_DIR"));
    if (dir.isEmpty())
        GTEST_SKIP() << "ZOBE_SCREENSHOT_DIR not set";
    ExerciseFixture fx(2026);
    gentest::ensureHostColumns(fx.host());
    ExerciseFixture::runScriptFolder(fx.host(), QStringLiteral("seed/demo/host"));
    QTemporaryDir tmp;
    const QString out = tmp.path() + QStringLiteral("/saida");
    const QString data = tmp.path() + QStringLiteral("/dados/");
    const QString prog = tmp.path() + QStringLiteral("/programa/");
    for (const QString& d : {out, data, prog})
        QDir().mkpath(d);
    // The tables the layout asks for (only their presence is checked), then
    // the demo's own.
    ASSERT_TRUE(layoutForYear(2026));
    gentest::installCodeTables(fx.tablesFolder(), *layoutForYear(2026));
    const QDir tables(QStringLiteral(ZOBE_FIXTURES_DIR "/seed/demo/tables"));
    for (const QString& f : tables.entryList(QDir::Files)) {
        QFile::remove(fx.tablesFolder() + f);
        QFile::copy(tables.filePath(f), fx.tablesFolder() + f);
    }
    registerAllWriters();
    ScopedScriptedMessages msgs;
    gentest::ScriptedDialogs dialogs;
    GeneratorContext ctx{&fx.host(), data, fx.tablesFolder(), prog, QStringLiteral("ZOBETCEPB"), QStringLiteral("2026")};
    std::unique_ptr<TfrmGeraArquivoTXT> w(TDmGeracaoFactory::GetInstanciaFrmGeracao(2026, nullptr, ctx, &dialogs));
    ASSERT_TRUE(w);
    w->resize(1280, 860);
    w->show();
    QApplication::processEvents();
    auto edit = [&](const char* name) { return qobject_cast<QLineEdit*>(w->control(QString::fromLatin1(name))); };
    edit("edCaminho")->setText(out);
    edit("edEmpresa")->setText(QStringLiteral("1"));
    edit("edUnidade")->setText(QStringLiteral("201001"));
    qobject_cast<QComboBox*>(w->control(QStringLiteral("cboMesSAGRES")))->setCurrentIndex(4);
    qobject_cast<QPushButton*>(w->control(QStringLiteral("BtnDesmarcar")))->click();
    for (const char* writer : {"GerarUnidadeOrcamentaria", "GerarProgramas", "GerarAcao", "GerarDotacao",
                               "GerarAtualizacaoOrcamentaria", "GerarDecretoseOficios", "GerarReceitaPrevista",
                               "GerarEmpenhos", "GerarEstorno", "GerarLiquidacao", "GerarEstornoLiquidacao",
                               "GerarPagamentos", "GerarEstornoPagamento", "GerarRetencao", "GerarEstornoRetencao"})
        w->fileBox(w->layout().boxOfWriter(QString::fromLatin1(writer)))->setChecked(true);
    auto* consolidado = qobject_cast<QCheckBox*>(w->control(QStringLiteral("chConsolidado")));
    auto gerar = [&](bool consolidated, const char* picture) {
        consolidado->setCheckState(consolidated ? Qt::Checked : Qt::Unchecked);
        qobject_cast<QPushButton*>(w->control(QStringLiteral("btnGeraArq")))->click();
        QApplication::processEvents();
        w->grab().save(dir + QLatin1Char('/') + QString::fromLatin1(picture));
        std::printf("%s: %s\n", picture, qPrintable(msgs->texts().join(QStringLiteral(" | "))));
        msgs->clear();
    };
    gerar(false, "demo_2026_marco_prefeitura.png");
    gerar(true, "demo_2026_marco_consolidado.png");
    // The error grid, as the user opens it by moving the splitter.
    w->driver().cmd().ComandoDivisor(QStringLiteral("MOSTRAR"), w->driver().Tela.RzSplitter1, 55);
    QApplication::processEvents();
    w->grab().save(dir + QStringLiteral("/demo_2026_marco_consolidado_erros.png"));
    for (const ErrorLogRow& e : w->dataModule().errorLog().rows())
        std::printf("%d %s | %s | %s | %s\n", e.seq, qPrintable(e.tipo), qPrintable(e.id), qPrintable(e.erro),
                    qPrintable(e.solucao));
}
