// Runs the generator window of the exercise as the main window opens it,
// on the demo municipality: March of the exercise for court unit 201001,
// every budget and expenditure box ticked (or the boxes of the writers
// named), the city hall's own data and
// then the consolidated export, which takes in the pension fund and its
// change of an appropriation under a kind of update the court has no code
// for. Saves the window after each run
// and with the error grid opened, and prints the messages and the error
// log. Then the register, relationship, fleet, pharmacy and payroll files
// of the city hall in March, pictured with their error grid, and the
// bank-account and balance files of the city hall on the day 15/03 (these
// are ticked in March too).
//
//   ZOBETCEPB_HOME=<demo> generator_demo_run <folder for the pictures> [exercise [writer,writer...]]
//
// The exercise (2026 by default) is the one the demo was built for; the
// journal files of 2020 and 2021 are ticked too when the year has them.
//
// The court code tables that the layout requires and the demo does not
// carry are written empty into the demo's table folder (only their
// presence is checked by these files). A run that takes more than ten
// minutes (DEMO_DRIVER_TIMEOUT seconds) ends with status 3 and says so.

#include "DemoGenerator.h"
#include "controls/TEvDateEdit.h"
#include "generation/GeneratorDriver.h"
#include "generation/files/bank/BankWriter.h"
#include "generation/files/budget/BudgetWriter.h"
#include "generation/files/registers/RegisterFiles.h"
#include "generation/gui/TfrmGeraArquivoTXT.h"
#include "platform/db/FbApi.h"
#include "platform/services/MessageService.h"
#include "shell/BaseDados.h"
#include "shell/ConfigPaths.h"
#include "shell/gui/ScreenRegistry.h"
#include "shell/gui/ZobeApplication.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>
#include <memory>
#include <vector>

int main(int argc, char** argv)
{
    FbApi::prepareEnvironment();
    ZobeApplication app(argc, argv);
    ScopedScriptedMessages msgs;
    if (argc < 2) {
        std::fprintf(stderr, "uso: generator_demo_run <pasta das imagens> [exercício [escritor,escritor...]]\n");
        return 2;
    }
    const QString pictures = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(pictures);
    std::unique_ptr<Tdm> module;
    try {
        module = std::make_unique<Tdm>();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    const int exercise = argc >= 3 ? QString::fromLocal8Bit(argv[2]).toInt() : 2026;
    QStringList writers = {"GerarUnidadeOrcamentaria", "GerarProgramas", "GerarAcao", "GerarDotacao",
                           "GerarAtualizacaoOrcamentaria", "GerarDecretoseOficios", "GerarReceitaPrevista",
                           "GerarEmpenhos", "GerarEstorno", "GerarLiquidacao", "GerarEstornoLiquidacao",
                           "GerarPagamentos", "GerarEstornoPagamento", "GerarRetencao", "GerarEstornoRetencao",
                           "GerarDiarioFinanceiro", "GerarLancamentoContabil"};
    QStringList bankWriters;
    for (const QString& id : bank::bankWriterIds())
        bankWriters << id;
    writers += bankWriters;
    if (argc >= 4)
        writers = QString::fromLocal8Bit(argv[3]).split(u',', Qt::SkipEmptyParts);
    demo_driver::exitAfter(600);
    demo_driver::writeMissingCodeTables(exercise);
    TfrmGeraArquivoTXT* w = nullptr;
    std::unique_ptr<QWidget> screen = demo_driver::openGenerator(exercise, w);
    if (!screen)
        return 1;
    demo_driver::closeModalWindows(pictures);
    auto edit = [&](const char* name) { return qobject_cast<QLineEdit*>(w->control(QString::fromLatin1(name))); };
    const QString out = pictures + QStringLiteral("/arquivos");
    QDir().mkpath(out);
    edit("edCaminho")->setText(out);
    edit("edEmpresa")->setText(QStringLiteral("1"));
    edit("edUnidade")->setText(QStringLiteral("201001"));
    qobject_cast<QComboBox*>(w->control(QStringLiteral("cboMesSAGRES")))->setCurrentIndex(4);
    // Only these files' boxes ticked.
    auto tick = [&](const auto& ids) {
        qobject_cast<QPushButton*>(w->control(QStringLiteral("BtnDesmarcar")))->click();
        for (const QString& writer : ids) {
            const int box = w->layout().boxOfWriter(writer);
            if (QCheckBox* b = box >= 0 ? w->fileBox(box) : nullptr)
                b->setChecked(true);
        }
    };
    tick(writers);
    auto* consolidado = qobject_cast<QCheckBox*>(w->control(QStringLiteral("chConsolidado")));
    auto gerar = [&](bool consolidated, const char* picture) {
        consolidado->setCheckState(consolidated ? Qt::Checked : Qt::Unchecked);
        qobject_cast<QPushButton*>(w->control(QStringLiteral("btnGeraArq")))->click();
        QCoreApplication::processEvents();
        w->grab().save(pictures + QLatin1Char('/') + QString::fromLatin1(picture));
        std::printf("%s: %s\n", picture, qPrintable(msgs->texts().join(QStringLiteral(" | "))));
        msgs->clear();
    };
    gerar(false, "gerador_marco_prefeitura.png");
    // The file-selection page as the run left it, then back to the run page.
    qobject_cast<QPushButton*>(w->control(QStringLiteral("btnselecionaarq")))->click();
    QCoreApplication::processEvents();
    w->grab().save(pictures + QStringLiteral("/gerador_marco_selecionar.png"));
    qobject_cast<QPushButton*>(w->control(QStringLiteral("BtnFecharSelecao")))->click();
    QCoreApplication::processEvents();
    gerar(true, "gerador_marco_consolidado.png");
    // The error grid, as the user opens it by moving the splitter.
    w->driver().cmd().ComandoDivisor(QStringLiteral("MOSTRAR"), w->driver().Tela.RzSplitter1, 55);
    QCoreApplication::processEvents();
    w->grab().save(pictures + QStringLiteral("/gerador_marco_consolidado_erros.png"));
    auto printErrors = [&] {
        for (const ErrorLogRow& e : w->dataModule().errorLog().rows())
            std::printf("%d %s | %s | %s | %s\n", e.seq, qPrintable(e.tipo), qPrintable(e.id), qPrintable(e.erro),
                        qPrintable(e.solucao));
    };
    printErrors();

    // The register, relationship, fleet, pharmacy and payroll files of the
    // city hall in March.
    w->driver().cmd().ComandoDivisor(QStringLiteral("MOSTRAR"), w->driver().Tela.RzSplitter1, 100);
    tick(registers::registerWriterIds());
    gerar(false, "gerador_marco_cadastros.png");
    w->driver().cmd().ComandoDivisor(QStringLiteral("MOSTRAR"), w->driver().Tela.RzSplitter1, 55);
    QCoreApplication::processEvents();
    w->grab().save(pictures + QStringLiteral("/gerador_marco_cadastros_erros.png"));
    printErrors();

    // The bank-account and balance files of the city hall on the day 15/03.
    // (Daily mode applies its own preset: the boxes are ticked after it.)
    if (auto* data = qobject_cast<TEvDateEdit*>(w->control(QStringLiteral("DATA"))))
        data->setDate(QDate(exercise, 3, 15));
    qobject_cast<QCheckBox*>(w->control(QStringLiteral("CHECKDIARIO")))->setChecked(true);
    QCoreApplication::processEvents();
    tick(bankWriters);
    gerar(false, "gerador_dia_15_prefeitura.png");
    printErrors();
    screen.reset();
    return 0;
}
