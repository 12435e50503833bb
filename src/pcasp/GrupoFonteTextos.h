#pragma once

#include <QString>
#include <QStringList>

// Pieces of the fund-group conditions that the eight-group and the
// sixteen-group rules share.
namespace GrupoFonteTextos {

// "((A.FONTE_STN LIKE 'p1') OR (A.FONTE_STN LIKE 'p2') ...)".
QString fontes(const QString& alias, const QStringList& padroes);
// The Fundeb fund sources of an exercise before 2022: those for the
// teachers' pay or the others'.
QStringList fundeb(bool magisterio, int ano);
// The nine sources of health spending tied to transfers, before 2022.
QStringList saudeVinculada();

} // namespace GrupoFonteTextos
