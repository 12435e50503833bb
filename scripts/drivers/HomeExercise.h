#pragma once

// The exercise a ZOBE.INI folder names, opened as the program opens it, for
// the driver programs that read a demo or a copy of a municipality's
// exercise.

#include "platform/db/Connection.h"
#include "platform/db/DatabaseSettings.h"
#include "platform/os/AppPaths.h"
#include "shell/ConfigPaths.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <exception>
#include <memory>

namespace home_exercise {

// Opens the host database of the exercise of `folder`/ZOBE.INI (the
// program's folder from now on); null, said on stderr, when it cannot.
inline std::unique_ptr<Connection> open(const QString& folder, int* exercise = nullptr)
{
    if (!QFile::exists(QDir(folder).filePath(QStringLiteral("ZOBE.INI")))) {
        std::fprintf(stderr, "A pasta %s não tem ZOBE.INI.\n", qPrintable(folder));
        return nullptr;
    }
    AppPaths::setProgramFolder(QDir(folder).absolutePath());
    bool ok = false;
    const int year = LeZobeIni(QStringLiteral("ano")).trimmed().toInt(&ok);
    if (!ok) {
        std::fprintf(stderr, "O ZOBE.INI de %s não informa o exercício (chave ano).\n", qPrintable(folder));
        return nullptr;
    }
    if (exercise)
        *exercise = year;
    const QString database = RetornaCaminho(QStringLiteral("B")) + QStringLiteral("ZOBE%1.FDB").arg(year);
    auto host = std::make_unique<Connection>(DatabaseSettings::load().paramsFor(database));
    try {
        host->open();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Não foi possível abrir %s: %s\n", qPrintable(database), e.what());
        return nullptr;
    }
    return host;
}

} // namespace home_exercise
