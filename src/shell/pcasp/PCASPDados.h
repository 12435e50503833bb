#pragma once

#include "platform/db/DbValue.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <vector>

// The rows one query of the rules object returned, handed over whole: the
// column names and every row's values. A query without rows still carries
// its columns.
class PCASPDados {
public:
    QStringList colunas;
    std::vector<std::vector<DbValue>> linhas;

    bool vazio() const { return linhas.empty(); }
    int quantidade() const { return static_cast<int>(linhas.size()); }
    // Column position by name, ignoring case; -1 when missing.
    int indice(const QString& coluna) const;
    // A value of a row; a missing row or column reads as NULL.
    DbValue valor(int linha, const QString& coluna) const;
    DbValue valor(int linha, int coluna) const;
};

Q_DECLARE_METATYPE(PCASPDados)
