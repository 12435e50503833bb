// Runs the generator window of the demo's exercise on its revenue, transfer
// and extra-budget files, as the main window opens it: court unit 201001
// (the city hall), March and then the day 15/03 (daily mode), then the
// chamber (201002) in March. Saves the
// window after each run and with the error grid opened, and prints the
// messages, the status list and the error log.
//
//   ZOBETCEPB_HOME=<demo> revenue_demo_run <folder for the pictures> [exercise]
//
// The court code tables that the layout requires and the demo does not
// carry are written empty into the demo's table folder (only their
// presence is checked before a run).

#include "DemoGenerator.h"
#include "controls/TEvDateEdit.h"
#include "generation/GeneratorDriver.h"
#include "generation/files/revenue/RevenueWriters.h"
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

int main(int argc, char** argv)
{
    FbApi::prepareEnvironment();
    ZobeApplication app(argc, argv);
    ScopedScriptedMessages msgs;
    if (argc < 2) {
        std::fprintf(stderr, "uso: revenue_demo_run <pasta das imagens> [exercício]\n");
        return 2;
    }
    const QString pictures = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const int exercise = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 2026;
    QDir().mkpath(pictures);
    std::unique_ptr<Tdm> module;
    try {
        module = std::make_unique<Tdm>();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    demo_driver::writeMissingCodeTables(exercise);
    TfrmGeraArquivoTXT* w = nullptr;
    std::unique_ptr<QWidget> screen = demo_driver::openGenerator(exercise, w);
    if (!screen)
        return 1;
    demo_driver::exitAfter(600);
    demo_driver::closeModalWindows(pictures);
    auto edit = [&](const char* name) { return qobject_cast<QLineEdit*>(w->control(QString::fromLatin1(name))); };
    const QString out = pictures + QStringLiteral("/arquivos");
    QDir().mkpath(out);
    edit("edCaminho")->setText(out);
    edit("edEmpresa")->setText(QStringLiteral("1"));
    edit("edUnidade")->setText(QStringLiteral("201001"));
    auto tick = [&] {
        qobject_cast<QPushButton*>(w->control(QStringLiteral("BtnDesmarcar")))->click();
        for (const QString& writer : revenue::revenueWriterIds()) {
            const int box = w->layout().boxOfWriter(writer);
            if (QCheckBox* b = box >= 0 ? w->fileBox(box) : nullptr)
                b->setChecked(true);
        }
    };
    auto gerar = [&](const char* picture) {
        qobject_cast<QPushButton*>(w->control(QStringLiteral("btnGeraArq")))->click();
        QCoreApplication::processEvents();
        w->grab().save(pictures + QLatin1Char('/') + QString::fromLatin1(picture));
        std::printf("%s: %s\n", picture, qPrintable(msgs->texts().join(QStringLiteral(" | "))));
        for (const StatusRow& r : w->dataModule().statusList().rows())
            std::printf("  %s | %s | %s linhas\n", qPrintable(r.caption), qPrintable(statusCaption(r.state)),
                        qPrintable(r.linhas));
        for (const ErrorLogRow& e : w->dataModule().errorLog().rows())
            std::printf("  erro %d %s | %s | %s | %s\n", e.seq, qPrintable(e.tipo), qPrintable(e.id),
                        qPrintable(e.erro), qPrintable(e.solucao));
        msgs->clear();
    };

    // The month of March.
    qobject_cast<QComboBox*>(w->control(QStringLiteral("cboMesSAGRES")))->setCurrentIndex(4);
    tick();
    gerar("receitas_marco.png");
    // The error grid, as the user opens it by moving the splitter.
    w->driver().cmd().ComandoDivisor(QStringLiteral("MOSTRAR"), w->driver().Tela.RzSplitter1, 55);
    QCoreApplication::processEvents();
    w->grab().save(pictures + QStringLiteral("/receitas_marco_erros.png"));

    // The day 15/03 in daily mode.
    auto* dia = qobject_cast<TEvDateEdit*>(w->control(QStringLiteral("DATA")));
    auto* diario = qobject_cast<QCheckBox*>(w->control(QStringLiteral("CHECKDIARIO")));
    if (dia && diario) {
        dia->setDate(QDate(exercise, 3, 15));
        diario->setChecked(true);
        QCoreApplication::processEvents();
        tick();
        gerar("receitas_dia_15.png");
        diario->setChecked(false);
        QCoreApplication::processEvents();
    } else {
        std::printf("sem a caixa do modo diário\n");
    }

    // The chamber, whose extra-budget line is not related to the court's
    // code: that file is given up.
    edit("edEmpresa")->setText(QStringLiteral("2"));
    edit("edUnidade")->setText(QStringLiteral("201002"));
    qobject_cast<QComboBox*>(w->control(QStringLiteral("cboMesSAGRES")))->setCurrentIndex(4);
    tick();
    gerar("receitas_camara_marco.png");
    screen.reset();
    return 0;
}
