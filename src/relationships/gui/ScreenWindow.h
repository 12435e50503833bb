#pragma once

#include <QDialog>
#include <QList>
#include <functional>

class ClientDataSet;
class QLabel;
class QHBoxLayout;
class QPushButton;
class QToolButton;
class QVBoxLayout;

// The window half of a relationship screen, register or pick list: a title
// panel (pNome), the screen's own controls, and a bottom bar with the help
// button (spHelp) at the left and the confirm (btnOK) and back (btncancelar)
// buttons at the right. Its data module holds the data and the logic; the
// window binds data sources to the module's tables and calls its routines.
//
// The back button, Esc and the close box all end the same way: voltar()
// runs, then the window closes with the modal result Cancel. When a table
// the screen saves holds changes not saved yet, the user is asked first
// whether to save them, drop them or stay (podeDescartarAlteracoes()).
// Enter never presses a button by itself (the screens give it their own
// meaning), only the focused one. The bottom bar comes last in the tab
// order: the screen opens with the focus in its own controls.
//
// The windows derive from the plain dialog, not from the shell's TForm, so
// showing one reports no usage-statistics page view of its own.
class ScreenWindow : public QDialog {
    Q_OBJECT
public:
    explicit ScreenWindow(QWidget* parent = nullptr);

    // The screen's opening: reads its data. Whoever shows the window runs it
    // first, so that a screen whose data cannot be read is never shown half
    // loaded (the failure goes to the caller instead).
    virtual void abrir() {}

    // Writes the pending value of every data-aware control and grid cell into
    // its table; false when one refused it (it has said why).
    bool gravaPendentes();

    // True when a table the screen saves holds a change not saved yet, or a
    // grid cell holds text typed and not yet written into its table.
    bool temAlteracoes() const;

    QLabel* pNome;
    QToolButton* spHelp;
    QPushButton* btnOK;
    QPushButton* btncancelar;

    void done(int result) override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

    // What "&OK" does; by default it closes with the modal result OK.
    virtual void confirmar();
    // What the back button does before the window closes.
    virtual void voltar() {}
    // Whether the window may close now with that result.
    virtual bool podeFechar(int) { return true; }

    // A table whose changes the screen's save writes: leaving the screen,
    // or reading its rows again, while it holds unsaved changes asks first.
    void vigiaAlteracoes(ClientDataSet& tabela);
    // Before something that drops the unsaved changes (leaving, reading the
    // rows again): with none, true at once; otherwise asks whether to save
    // them ("Sim": the screen's save, true when it went through), drop them
    // ("Não": true) or stay on the screen ("Cancelar": false).
    bool podeDescartarAlteracoes();
    // The save "Sim" runs: the OK button's unless the screen saves elsewhere.
    virtual void salvaAlteracoes() { confirmar(); }

    // The layout the screen's controls go into, between the title panel and
    // the bottom bar.
    QVBoxLayout* corpo() const { return m_body; }
    QHBoxLayout* barraInferior() const { return m_bottom; }
    // Help: ChamaAjuda with "::/IDH_Topic<n>.htm", or another action; a
    // screen with neither hides the button.
    void setAjuda(int topico);
    void setAjuda(std::function<void()> acao);
    // Runs a handler; a failure goes to the global error handler.
    static void protegido(const std::function<void()>& acao);

private:
    QVBoxLayout* m_body;
    QHBoxLayout* m_bottom;
    QWidget* m_bar;
    bool m_tabOrderSet = false;
    std::function<void()> m_help;
    QList<ClientDataSet*> m_vigiadas;
    bool m_closing = false;
};

// The help of the pick lists: where to get the code tables' files.
QString textoAjudaListas();
