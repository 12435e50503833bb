#pragma once

#include <QDialog>
#include <QPointer>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;

// The report of the daily verifications: the generator writes its findings
// into Memo1 and shows the window; "Fechar" closes it.
class TFrmVerifica : public QDialog {
    Q_OBJECT
public:
    explicit TFrmVerifica(QWidget* parent = nullptr);
    ~TFrmVerifica() override;

    QPlainTextEdit* Memo1;
    QPushButton* btncancelar;

    // Puts the findings in the memo, one line each (a line may hold line
    // breaks of its own), and makes the window as wide as the longest line
    // needs, within the screen: a line that is wider still wraps, never cut.
    void mostrarLinhas(const QStringList& linhas);

    void btncancelarClick();
};

extern QPointer<TFrmVerifica> FrmVerifica;
