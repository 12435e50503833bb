#pragma once

// What the generator driver programs share: the code tables the demo lacks
// and the generator window of an exercise, opened as the main window opens
// it.

#include "generation/gui/TfrmGeraArquivoTXT.h"
#include "generation/layouts/LayoutTable.h"
#include "shell/ConfigPaths.h"
#include "shell/gui/ScreenRegistry.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

namespace demo_driver {

// The court code tables that the layout requires and the demo does not
// carry, written empty into the demo's table folder (only their presence
// is checked before a run).
inline void writeMissingCodeTables(int exercise)
{
    const QString tables = RetornaCaminho(QStringLiteral("TD"));
    const LayoutTable* layout = layoutForYear(exercise);
    if (!layout)
        return;
    for (const QString& t : layout->requiredCodeTables) {
        if (QFile::exists(tables + t))
            continue;
        QFile f(tables + t);
        if (f.open(QIODevice::WriteOnly))
            f.write("<DATAPACKET Version=\"2.0\"><METADATA><FIELDS><FIELD attrname=\"CODIGO\" fieldtype=\"string\" "
                    "WIDTH=\"20\"/></FIELDS><PARAMS/></METADATA><ROWDATA/></DATAPACKET>");
        std::printf("tabela vazia criada: %s\n", qPrintable(tables + t));
    }
}

// The generator window of the exercise, shown at 1280 x 860; null (said on
// stderr) when the exercise has none.
inline std::unique_ptr<QWidget> openGenerator(int exercise, TfrmGeraArquivoTXT*& window)
{
    ScreenRegistry::registerScreens();
    std::unique_ptr<QWidget> screen(ScreenRegistry::find(QStringLiteral("TDmGeracaoFactory"))(nullptr, exercise));
    window = qobject_cast<TfrmGeraArquivoTXT*>(screen.get());
    if (!window) {
        std::fprintf(stderr, "gerador do exercício %d indisponível\n", exercise);
        return nullptr;
    }
    window->resize(1280, 860);
    window->show();
    QCoreApplication::processEvents();
    return screen;
}

// Closes every modal window the run opens (the verification window, as
// the user would after reading it), saving a picture of each first as
// <folder>/dialogo_<n>.png and printing its title.
inline void closeModalWindows(const QString& folder)
{
    auto* timer = new QTimer(qApp);
    auto count = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [folder, count] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        const QString picture = folder + QStringLiteral("/dialogo_%1.png").arg(++*count);
        modal->grab().save(picture);
        std::printf("janela \"%s\" fechada (%s)\n", qPrintable(modal->windowTitle()), qPrintable(picture));
        modal->close();
    });
    timer->start(100);
}

// Ends the program with status 3 after `seconds`, whatever it is doing: a
// driver left waiting (a window nobody closes offscreen, a database lock
// held by another program) then says so instead of hanging its caller.
// DEMO_DRIVER_TIMEOUT (seconds) overrides the limit.
inline void exitAfter(int seconds)
{
    bool ok = false;
    const int fromEnv = qEnvironmentVariableIntValue("DEMO_DRIVER_TIMEOUT", &ok);
    const int limit = ok && fromEnv > 0 ? fromEnv : seconds;
    std::thread([limit] {
        std::this_thread::sleep_for(std::chrono::seconds(limit));
        std::fprintf(stderr, "tempo esgotado (%d s): o programa ficou esperando\n", limit);
        std::fflush(stdout);
        std::_Exit(3);
    }).detach();
}

} // namespace demo_driver
