#include "shell/pcasp/PCASPDados.h"

#include "platform/dataset/ClientDataSet.h"

PCASPDados PCASPDados::fromPacket(const QByteArray& packet)
{
    ClientDataSet cds;
    cds.loadFromXml(packet);
    PCASPDados d;
    for (const FieldDef& f : cds.fieldDefs())
        d.colunas << f.name;
    for (int i = 0; i < cds.recordCount(); ++i)
        d.linhas.push_back(cds.rowValues(i));
    return d;
}

int PCASPDados::indice(const QString& coluna) const
{
    for (int i = 0; i < colunas.size(); ++i)
        if (colunas.at(i).compare(coluna, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

DbValue PCASPDados::valor(int linha, int coluna) const
{
    if (linha < 0 || linha >= quantidade() || coluna < 0)
        return DbValue();
    const auto& row = linhas[static_cast<size_t>(linha)];
    if (static_cast<size_t>(coluna) >= row.size())
        return DbValue();
    return row[static_cast<size_t>(coluna)];
}

DbValue PCASPDados::valor(int linha, const QString& coluna) const
{
    return valor(linha, indice(coluna));
}
