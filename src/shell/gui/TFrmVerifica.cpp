#include "shell/gui/TFrmVerifica.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

QPointer<TFrmVerifica> FrmVerifica;

TFrmVerifica::TFrmVerifica(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmVerifica"));
    FrmVerifica = this;
    setWindowTitle(QStringLiteral("Verificações"));
    resize(640, 460);

    auto* title = new QLabel(QStringLiteral("VERIFICAÇÕES INICIAIS"), this);
    title->setObjectName(QStringLiteral("RzPanel1"));
    title->setAlignment(Qt::AlignCenter);
    title->setMinimumHeight(36);
    title->setStyleSheet(QStringLiteral("QLabel { color: white; font-weight: bold;"
                                        " background: qlineargradient(x1:0, y1:0, x2:1, y2:0,"
                                        " stop:0 #1d6f74, stop:1 #000000); }"));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);

    btncancelar = new QPushButton(QStringLiteral("Fecha&r"), this);
    btncancelar->setObjectName(QStringLiteral("btncancelar"));
    connect(btncancelar, &QPushButton::clicked, this, &TFrmVerifica::btncancelarClick);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btncancelar);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->addWidget(title);
    layout->addWidget(Memo1, 1);
    layout->addLayout(buttons);

    if (parent)
        move(parent->window()->geometry().center() - rect().center());
}

TFrmVerifica::~TFrmVerifica()
{
    if (FrmVerifica == this)
        FrmVerifica = nullptr;
}

void TFrmVerifica::btncancelarClick()
{
    done(QDialog::Rejected); // the modal result of a cancel button
}
