#include "shell/gui/TFrmVerifica.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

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

void TFrmVerifica::mostrarLinhas(const QStringList& linhas)
{
    QStringList texto;
    for (QString l : linhas)
        texto << l.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    Memo1->setPlainText(texto.join(QLatin1Char('\n')));

    const QFontMetrics fm(Memo1->font());
    int maisLonga = 0;
    for (const QString& l : Memo1->toPlainText().split(QLatin1Char('\n')))
        maisLonga = std::max(maisLonga, fm.horizontalAdvance(l));
    // Around the text: the document's margins, the memo's frame, room for
    // its scroll bar, the cursor, and what the window keeps beside the memo.
    const int memo = maisLonga + 2 * static_cast<int>(std::ceil(Memo1->document()->documentMargin()))
                     + 2 * Memo1->frameWidth() + Memo1->verticalScrollBar()->sizeHint().width()
                     + Memo1->cursorWidth() + 2;
    const QMargins lados = layout()->contentsMargins();
    int largura = std::max(width(), memo + lados.left() + lados.right());
    if (const QScreen* tela = screen())
        largura = std::min(largura, tela->availableGeometry().width() - 40);
    resize(largura, height());
    if (parentWidget())
        move(parentWidget()->window()->geometry().center() - rect().center());
}

void TFrmVerifica::btncancelarClick()
{
    done(QDialog::Rejected); // the modal result of a cancel button
}
