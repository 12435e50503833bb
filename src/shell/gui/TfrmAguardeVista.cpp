#include "shell/gui/TfrmAguardeVista.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

QPointer<TfrmAguardeVista> frmAguardeVista;

TfrmAguardeVista::TfrmAguardeVista(QWidget* parent)
    : TForm(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmAguardeVista"));
    frmAguardeVista = this;
    setFixedSize(400, 100);
    setStyleSheet(QStringLiteral("TfrmAguardeVista { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
                                 " stop:0 #2f6f73, stop:1 #10282a); border: 1px solid #0b1c1d; }"
                                 " QLabel { color: white; }"));

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image2"));
    picture->setPixmap(style()->standardIcon(QStyle::SP_BrowserReload).pixmap(32, 32));

    lblCaption = new QLabel(QStringLiteral("Aguarde..."), this);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    lblCaption->setAlignment(Qt::AlignCenter);
    QFont bold = lblCaption->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    lblCaption->setFont(bold);

    Lmens1 = new QLabel(QStringLiteral("..."), this);
    Lmens1->setObjectName(QStringLiteral("Lmens1"));
    Lmens1->setAlignment(Qt::AlignCenter);

    Progress = new QProgressBar(this);
    Progress->setObjectName(QStringLiteral("Progress"));
    Progress->setTextVisible(false);
    Progress->setFixedHeight(10);
    Progress->hide();

    auto* texts = new QVBoxLayout;
    texts->addWidget(lblCaption, 1);
    texts->addWidget(Lmens1);
    auto* row = new QHBoxLayout;
    row->addWidget(picture);
    row->addLayout(texts, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 0);
    layout->addLayout(row, 1);
    layout->addWidget(Progress);

    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

TfrmAguardeVista::~TfrmAguardeVista()
{
    if (m_cursorSet)
        QApplication::restoreOverrideCursor();
    if (frmAguardeVista == this)
        frmAguardeVista = nullptr;
}

void TfrmAguardeVista::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    if (!m_cursorSet) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_cursorSet = true;
    }
    if (tag == 99) {
        Progress->setVisible(Progress->maximum() > 1);
        lblCaption->setText(QStringLiteral("Aguarde..."));
    } else {
        Progress->hide();
    }
    // Paint now, before the caller's work starts.
    QApplication::processEvents();
}

void TfrmAguardeVista::hideEvent(QHideEvent* event)
{
    if (m_cursorSet) {
        QApplication::restoreOverrideCursor();
        m_cursorSet = false;
    }
    TForm::hideEvent(event);
}

void TfrmAguardeVista::keyPressEvent(QKeyEvent* event)
{
    event->accept(); // no key closes it
}
