#include "shell/SecondStart.h"

#include <QDir>
#include <QFileInfo>

namespace SecondStart {

namespace {

// "no exercício 2026 (pasta /x/)", or "na pasta /x/" when the exercise is
// not known.
QString onde(const QString& exercise, const QString& home)
{
    if (exercise.trimmed().isEmpty())
        return QStringLiteral("na pasta %1").arg(home);
    return QStringLiteral("no exercício %1 (pasta %2)").arg(exercise.trimmed(), home);
}

QString paraTrabalhar(const QString& exercise, const QString& home)
{
    return exercise.trimmed().isEmpty()
        ? QStringLiteral("Para trabalhar na pasta %1, feche o programa aberto e abra-o de novo.").arg(home)
        : QStringLiteral("Para trabalhar no exercício %1 (pasta %2), feche o programa aberto e abra-o de novo.")
              .arg(exercise.trimmed(), home);
}

} // namespace

QString unbroken(const QString& path)
{
    QString out;
    out.reserve(path.size() * 2);
    for (qsizetype i = 0; i < path.size(); ++i) {
        out += path.at(i);
        // Never between the halves of a character outside the basic plane.
        if (i + 1 < path.size() && !path.at(i + 1).isLowSurrogate())
            out += QChar(0x2060);
    }
    return out;
}

bool sameFolder(const QString& a, const QString& b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    const QString cb = QFileInfo(b).canonicalFilePath();
    if (!ca.isEmpty() && !cb.isEmpty())
        return ca == cb;
    return QDir::cleanPath(a) == QDir::cleanPath(b);
}

Notice notice(SingleInstance::Running running, const SingleInstance& instance, const QString& exercise,
              const QString& home)
{
    switch (running) {
    case SingleInstance::Running::None:
        return {QString(), QString(), false, false};
    case SingleInstance::Running::Foreign:
        // Not this user's copy: nothing of it is obeyed, and the user gets
        // the program they asked for.
        return {QStringLiteral("Um programa de outro usuário responde no endereço de comunicação deste programa "
                               "(%1) e não foi atendido: o programa abre normalmente.")
                    .arg(instance.serverPath()),
                QString(), false, false};
    case SingleInstance::Running::Busy: {
        const QString ocupado = QStringLiteral("O programa já está aberto e está ocupado com uma tarefa demorada.\r"
                                               "Ele virá para a frente assim que terminá-la.");
        return {ocupado, ocupado, true, true};
    }
    case SingleInstance::Running::Shown:
        break;
    }
    const QString& itsExercise = instance.runningExercise();
    const QString& itsHome = instance.runningHome();
    if (itsHome.isEmpty())
        return {QStringLiteral("O programa já está aberto e foi trazido para a frente."), QString(), false, true};
    const bool same = itsExercise.trimmed() == exercise.trimmed() && sameFolder(itsHome, home);
    // The same words on stderr and in the box; the box keeps each path whole.
    auto texto = [&](QString (*pasta)(const QString&)) {
        const QString aberto = QStringLiteral("O programa já está aberto %1 e foi trazido para a frente.")
                                   .arg(onde(itsExercise, pasta(itsHome)));
        if (same)
            return aberto;
        // The user asked for another exercise or folder and gets the open
        // one: say so, and how to get what was asked for.
        return aberto + QStringLiteral(" Só uma cópia do programa fica aberta por usuário.\r")
            + paraTrabalhar(exercise, pasta(home));
    };
    return {texto([](const QString& p) { return p; }), texto(unbroken), !same, true};
}

} // namespace SecondStart
