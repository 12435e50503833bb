#pragma once

#include <QDialog>
#include <QPointer>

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

    void btncancelarClick();
};

extern QPointer<TFrmVerifica> FrmVerifica;
