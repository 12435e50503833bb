#include "shell/gui/TFrmFundo.h"

#include "shell/gui/ModalResult.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <array>

namespace {
std::array<QPointer<TFrmFundo>, TFrmFundo::Levels>& levels()
{
    static std::array<QPointer<TFrmFundo>, TFrmFundo::Levels> l;
    return l;
}
} // namespace

TFrmFundo* TFrmFundo::FrmFundo(int level)
{
    if (level < 1 || level > Levels)
        return nullptr;
    return levels()[level - 1].data();
}

TFrmFundo::TFrmFundo(int level, QDialog* window)
    : TForm(nullptr, Qt::Dialog | Qt::FramelessWindowHint), X(window), m_level(level), Timer1(new QTimer(this))
{
    setObjectName(level == 1 ? QStringLiteral("FrmFundo") : QStringLiteral("FrmFundo%1").arg(level));
    levels()[level - 1] = this;
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(83, 83, 83));
    setPalette(p);
    setWindowOpacity(200.0 / 255.0);
    // The work area of the desktop, or the whole screen when it cannot be read.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area = screen->availableGeometry();
        if (area.isEmpty())
            area = screen->geometry();
        setGeometry(area);
    }
    Timer1->setInterval(level <= 3 ? 100 : 50);
    Timer1->setSingleShot(false);
    connect(Timer1, &QTimer::timeout, this, &TFrmFundo::Timer1Timer);
}

TFrmFundo::~TFrmFundo()
{
    if (levels()[m_level - 1] == this)
        levels()[m_level - 1] = nullptr;
}

void TFrmFundo::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    if (!m_windowShown)
        Timer1->start();
}

void TFrmFundo::Timer1Timer()
{
    Timer1->stop();
    if (m_windowShown)
        return;
    m_windowShown = true;
    int result = mrCancel;
    try {
        if (!X)
            throw std::runtime_error("ExibeModal: no window");
        // Keep the screen above its backdrop without making the backdrop
        // its owner (the caller frees the screen).
        X->winId();
        if (QWindow* handle = X->windowHandle())
            handle->setTransientParent(windowHandle());
        result = toModalResult(X->exec());
    } catch (...) {
        failure = std::current_exception();
        result = mrCancel;
    }
    done(result);
}

void TFrmFundo::keyPressEvent(QKeyEvent* event)
{
    // The backdrop is never closed from the keyboard.
    if (event->key() == Qt::Key_Escape || (event->key() == Qt::Key_F4 && (event->modifiers() & Qt::AltModifier))) {
        event->accept();
        return;
    }
    TForm::keyPressEvent(event);
}

void TFrmFundo::closeEvent(QCloseEvent* event)
{
    // Only the window over it ends the backdrop's modal state.
    if (!m_windowShown || (X && X->isVisible())) {
        event->ignore();
        return;
    }
    TForm::closeEvent(event);
}

int ExibeModal(QDialog* window)
{
    int level = 0;
    for (int l = 1; l <= TFrmFundo::Levels; ++l) {
        if (!TFrmFundo::FrmFundo(l)) {
            level = l;
            break;
        }
    }
    if (level == 0)
        return mrNone;

    auto* backdrop = new TFrmFundo(level, window);
    int result = mrNone;
    std::exception_ptr failure;
    try {
        result = backdrop->exec();
        failure = backdrop->failure;
    } catch (...) {
        failure = std::current_exception();
    }
    delete backdrop; // empties its level
    if (failure)
        std::rethrow_exception(failure);
    return result;
}
