#include "shell/ExecutaPrograma.h"

#include <QProcess>

bool ExecutaPrograma(const QString& program, const QStringList& arguments)
{
    if (program.trimmed().isEmpty())
        return false;
    return QProcess::startDetached(program, arguments);
}
