#pragma once

#include <QString>

// What the generator's core needs of its window. The generator window
// implements it through its control record; without a window (tests, the
// benchmark) the default does nothing but let Qt process pending events.
class GeneratorView {
public:
    enum class Bar { Parte, Todos };   // per-file bar GParte, run bar GTodos

    virtual ~GeneratorView() = default;

    // The status label lblStatus.
    virtual void setStatusLabel(const QString& text);
    // A progress bar changed (done parts of total).
    virtual void progressChanged(Bar bar, int done, int total);
    // A row was added to the status list: scroll to it and give the list
    // the focus.
    virtual void statusRowAdded(int row);
    // Repaints the window at once, handling no input (AtualizarTela).
    virtual void repaint();
    // Lets the application handle its pending messages, input included
    // (ProcessarMensagens): a click on "Cancelar" is seen here.
    virtual void processMessages();

    // The view used when none is set.
    static GeneratorView& headless();
};
