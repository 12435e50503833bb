#pragma once

#include <QString>

// The caller's table alias that a filter pastes in front of its columns:
// returned as given when, trimmed, it is a plain SQL name (or empty where
// the caller may leave it out); anything else is refused with AppError, so
// that no text but a name ever reaches the SQL.
QString aliasVerificado(const QString& alias);
