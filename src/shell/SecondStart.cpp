#include "shell/SecondStart.h"

#include "platform/os/SafeSave.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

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

// Why the socket folder could not be had, and what to do about it; each
// path through `pasta` (as it stands, or kept whole in a box).
QString semPasta(const SingleInstance::Folder& f, QString (*pasta)(const QString&))
{
    using Problem = SingleInstance::Folder::Problem;
    QString porque;
    QString oQueFazer = QStringLiteral("peça ao administrador do computador que apague essa pasta.");
    switch (f.problem) {
    case Problem::OtherOwner:
        porque = QStringLiteral("foi criada por outro usuário (%1)").arg(f.owner);
        break;
    case Problem::NotAFolder:
        porque = QStringLiteral("é um atalho ou um arquivo, e não uma pasta");
        oQueFazer = QStringLiteral("apague esse atalho ou arquivo, ou peça ao administrador do computador que o "
                                   "apague.");
        break;
    case Problem::OpenToOthers:
        porque = QStringLiteral("pode ser aberta por outros usuários, e não foi possível fechá-la a eles");
        oQueFazer = QStringLiteral("apague essa pasta ou deixe-a só para este usuário (permissão 700).");
        break;
    case Problem::CannotMake:
    case Problem::None:
        porque = QStringLiteral("não pôde ser criada (%1)").arg(SafeSave::cause(f.error));
        oQueFazer = QStringLiteral("verifique a pasta temporária %1.").arg(pasta(QFileInfo(f.refused).path()));
        break;
    }
    return QStringLiteral("Não é possível garantir que só uma cópia do programa fique aberta para este usuário: a "
                          "pasta %1, onde uma nova abertura do programa procuraria esta cópia, %2.\r"
                          "Uma nova abertura não encontrará esta cópia e abrirá outra. O programa abre "
                          "normalmente; para que isso não aconteça, %3")
        .arg(pasta(f.refused), porque, oQueFazer);
}

QString asItStands(const QString& path)
{
    return path;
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
    case SingleInstance::Running::Unguarded: {
        const SingleInstance::Folder folder = SingleInstance::socketFolder();
        return {semPasta(folder, asItStands), semPasta(folder, unbroken), true, false};
    }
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
    return {texto(asItStands), texto(unbroken), !same, true};
}

namespace {

// On stderr, and in a message box with `icon` (none: stderr only), there
// as `boxText` (the same words, each path kept whole) when it is given.
void tell(const QString& text, MsgIcon icon, const QString& boxText = QString())
{
    std::fprintf(stderr, "%s\n", qPrintable(QString(text).replace(u'\r', u' ')));
    std::fflush(stderr);
    if (icon != MsgIcon::None)
        messages().show({QString(), boxText.isEmpty() ? text : boxText, icon});
}

} // namespace

bool handOver(SingleInstance& instance, const QString& exercise, const QString& home)
{
    const SingleInstance::Running running = instance.activateRunning();
    const Notice n = notice(running, instance, exercise, home);
    if (n.text.isEmpty())
        return n.ends;
    MsgIcon icon = MsgIcon::None;
    if (n.box)
        icon = running == SingleInstance::Running::Unguarded ? MsgIcon::Warning : MsgIcon::Information;
    tell(n.text, icon, n.boxText);
    return n.ends;
}

void listenAsTheOneCopy(SingleInstance& instance)
{
    if (instance.listen())
        return;
    // Said already when the start found no folder for it.
    if (instance.serverPath().isEmpty())
        return;
    tell(QStringLiteral("Não foi possível abrir o endereço de comunicação %1: uma nova abertura do programa não "
                        "encontrará esta cópia e abrirá outra.")
             .arg(instance.serverPath()),
         MsgIcon::Warning);
}

} // namespace SecondStart
