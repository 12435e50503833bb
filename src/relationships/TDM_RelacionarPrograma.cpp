#include "relationships/TDM_RelacionarPrograma.h"

TDM_RelacionarPrograma::TDM_RelacionarPrograma(Connection& connection, const QString& pasta, QObject* parent)
    : RelacionamentoCodigoTCE(connection, pasta,
                              {QStringLiteral("cdsPrograma"),
                               QStringLiteral("SELECT DISTINCT A.PROGRAMA, A.NOME, A.OBJ_MILENIO\n"
                                              " FROM TABPROGRAMA A\n"
                                              "ORDER BY A.PROGRAMA"),
                               QStringLiteral("TABPROGRAMA"),
                               {{QStringLiteral("PROGRAMA"), QStringLiteral("Programa"), true, QString()},
                                {QStringLiteral("NOME"), QStringLiteral("Descrição do Programa"), true, QString()},
                                {QStringLiteral("OBJ_MILENIO"), QStringLiteral("OBJ Milênio"), false, QString()}},
                               QStringLiteral("OBJ_MILENIO"),
                               QStringLiteral("ZUDAZ_OBJMILENIO_2014.XML"),
                               [](const RecordView& r) {
                                   return QStringLiteral("Programa %1 - %2")
                                       .arg(r[QStringLiteral("PROGRAMA")].asString().trimmed(),
                                            r[QStringLiteral("NOME")].asString().trimmed());
                               }},
                              parent),
      cdsPrograma(tabela.dataSet)
{
}
