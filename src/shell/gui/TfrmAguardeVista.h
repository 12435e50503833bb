#pragma once

#include "shell/gui/TForm.h"

#include <QPointer>

class QLabel;
class QProgressBar;

// The small "Aguarde..." window shown while a long operation runs. The
// caller creates it, may change lblCaption, shows it, works, and frees it.
class TfrmAguardeVista : public TForm {
    Q_OBJECT
public:
    explicit TfrmAguardeVista(QWidget* parent = nullptr);
    ~TfrmAguardeVista() override;

    QLabel* lblCaption;
    QLabel* Lmens1;
    QProgressBar* Progress;
    // 99: a progress bar of more than one step is shown and the caption
    // goes back to "Aguarde..."; any other value hides the bar.
    int tag = 0;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_cursorSet = false;
};

// The wait window while one exists.
extern QPointer<TfrmAguardeVista> frmAguardeVista;
