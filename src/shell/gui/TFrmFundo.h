#pragma once

#include "shell/gui/TForm.h"

#include <QPointer>
#include <exception>

class QDialog;
class QTimer;

// The translucent dark layer shown under a modal screen. Levels 1 to 5
// nest; each level has one backdrop at a time (FrmFundo(level)).
class TFrmFundo : public TForm {
    Q_OBJECT
public:
    static constexpr int Levels = 5;

    TFrmFundo(int level, QDialog* window);
    ~TFrmFundo() override;

    int level() const { return m_level; }
    // The window shown over the backdrop.
    QDialog* X = nullptr;
    // A failure while showing X, passed on to the caller of ExibeModal.
    std::exception_ptr failure;

    // The backdrop of a level (1 to 5) while it exists, else nullptr.
    static TFrmFundo* FrmFundo(int level);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Timer1Timer();
    int m_level;
    QTimer* Timer1;
    bool m_windowShown = false;
};

// Shows `window` modally over the first free backdrop and returns its modal
// result, or mrNone (0) when all five levels are in use (nothing is shown).
// The caller creates and frees the window.
int ExibeModal(QDialog* window);
