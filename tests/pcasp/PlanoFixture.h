#pragma once

#include "fixtures/ExerciseFixture.h"
#include "pcasp/RegrasPCASP.h"
#include "platform/db/Query.h"

#include <QString>
#include <QVariant>
#include <memory>

#include <ostream>

class TPCASP;

// Texts in the test messages as text.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

// The exercise the rules-object tests share: one per test process, with
// attachments held for the whole run so that the rules object's
// disconnections stay cheap.
ExerciseFixture& planoFx();

// The rules as a builder reads them, for a plan state and an exercise (the
// client's state and the three resolved states all `uf`).
RegrasPCASP regras(const QString& uf, const QString& exercicio, const QString& filtroFonte = QString(),
                   int niveis = 8);

// A rules object built on the fixture's two databases, as the program builds
// one for the client row's state and exercise.
std::shared_ptr<TPCASP> objetoDoPlano(const QString& uf, const QString& exercicio);

// What a caller's variable holds before a request; a request that writes
// nothing leaves it.
inline QVariant antes()
{
    return QVariant(QStringLiteral("<antes>"));
}

// Runs a query on the host database and returns its number of rows; a
// query the engine refuses throws with the engine's message and the SQL.
int linhas(const QString& sql, const SqlParams& params = {});
