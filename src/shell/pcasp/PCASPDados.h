#pragma once

#include "platform/db/DbValue.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// The rows of a data packet as the rules object reads them: the column
// names and every row's values. A packet without rows still carries its
// columns.
class PCASPDados {
public:
    // Reads a packet; a packet that cannot be read raises a DataSetError.
    static PCASPDados fromPacket(const QByteArray& packet);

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
