#include "shell/gui/ZobeApplication.h"

#include "platform/gui/ProgramIcon.h"

#include "shell/AppException.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

#include <exception>

namespace {

// Presses the focused button Enter reaches, unless the button presses
// itself (a dialog's default and auto-default buttons do) or stands for a
// state (a check box, a toggled tool button), which Space changes.
class EnterPressesFocusedButton : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* k = static_cast<QKeyEvent*>(event);
        if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)
            || (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || !button->hasFocus() || !button->isEnabled() || !button->isVisible() || button->isCheckable())
            return false;
        if (auto* push = qobject_cast<QPushButton*>(button)) {
            if (push->autoDefault() || push->isDefault())
                return false;
        } else if (!qobject_cast<QToolButton*>(button)) {
            return false;
        }
        if (!k->isAutoRepeat())
            button->click();
        return true;
    }
};

} // namespace

ZobeApplication::ZobeApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    installProgramIcon(*this);
    installEventFilter(new EnterPressesFocusedButton(this));
}

bool ZobeApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        handleApplicationException(std::current_exception());
        return false;
    }
}
