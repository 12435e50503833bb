#pragma once

#include <QString>

// Where the host suite's configuration file ZOBE.INI is and what its path
// codes resolve to. Nothing here keeps state: every call finds and reads
// the file again, as the suite's own programs do, so an edit of the file
// takes effect at the next call.
//
// Paths written in ZOBE.INI may use "\" or "/". Paths this workstation
// opens are built with the local separator; paths the database server
// opens ("host:path") keep the server's separator (SO_Servidor).

// The folder (with its trailing separator) holding the configuration file
// to read: the program's folder, or the per-user copy's folder when the
// installation runs under terminal services. Installs the global error
// handler first.
QString RetornaDiretorioINI(const QString& arquivo = QStringLiteral("ZOBE.INI"), bool forcaCopia = false);

// Full path of ZOBE.INI as RetornaDiretorioINI locates it.
QString CaminhoZobeIni();

// A key of section ZOBE of the located configuration file.
QString LeZobeIni(const QString& chave, const QString& padrao = QString());

// TERMINAL_SERVICES of the program folder's ZOBE.INI is "S".
bool UsaTerminalServices();

// A process environment variable, or empty when it is not set.
QString LeVariavelAmbiente(const QString& nome);

// The folder or database path for a path code ("D", "B", "TD", "TB",
// "RTM", ...). Throws AppError when a folder it must create cannot be
// created, ConversionError when the exercise or the number after a code is
// not a whole number.
QString RetornaCaminho(const QString& codigo);

// The program's executable file name in small letters, without extension.
QString RetornaNomeModulo();

// The separator of paths this workstation opens.
QChar separadorLocal();
// Both separators made the local one.
QString comSeparadorLocal(QString path);
