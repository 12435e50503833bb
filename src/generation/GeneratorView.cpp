/*
 * Default view behaviour: notifications are dropped, and events are pumped only while an
 * application object exists.
 */
#include "generation/GeneratorView.h"

#include <QCoreApplication>

void GeneratorView::setStatusLabel(const QString&) {}

void GeneratorView::progressChanged(Bar, int, int) {}

void GeneratorView::statusRowAdded(int) {}

void GeneratorView::repaint()
{
    // User input is not lost: it stays queued until processMessages() runs.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void GeneratorView::processMessages()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

GeneratorView& GeneratorView::headless()
{
    // Built on the first call, then shared by later callers.
    static GeneratorView view;
    return view;
}
