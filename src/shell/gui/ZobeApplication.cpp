#include "shell/gui/ZobeApplication.h"

#include "platform/gui/ProgramIcon.h"

#include "shell/AppException.h"

#include <exception>

ZobeApplication::ZobeApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    installProgramIcon(*this);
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
