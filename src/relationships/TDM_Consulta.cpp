#include "relationships/TDM_Consulta.h"

#include "platform/db/Connection.h"

TDM_Consulta::TDM_Consulta(Connection& connection, QObject* parent) : QObject(parent), dsp(connection)
{
    dsp.setReadOnly(true);
    cds.setProvider(&dsp);
}

void TDM_Consulta::_Show()
{
    cds.close();
    cds.clearParams();
    dsp.setSql(SQL);
    cds.open();
    cds.first();
}

QString TDM_Consulta::padraoContem(const QString& texto)
{
    QString p;
    p.reserve(texto.size() + 8);
    for (const QChar c : texto.toUpper()) {
        if (c == u'\\' || c == u'%' || c == u'_')
            p += u'\\';
        p += c;
    }
    return u'%' + p + u'%';
}

void TDM_Consulta::_Procurar(const QString& codigo, const QString& descricao)
{
    cds.close();
    cds.clearParams();
    dsp.setSql(SQL + FiltroCodigo + QStringLiteral(":CODIGO ESCAPE '\\'") + FiltroDescricao
               + QStringLiteral(":DESCRICAO ESCAPE '\\'"));
    cds.setParam(QStringLiteral("CODIGO"), DbValue(padraoContem(codigo)));
    cds.setParam(QStringLiteral("DESCRICAO"), DbValue(padraoContem(descricao)));
    cds.open();
    cds.first();
}
