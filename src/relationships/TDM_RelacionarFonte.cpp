#include "relationships/TDM_RelacionarFonte.h"

TDM_RelacionarFonte::TDM_RelacionarFonte(Connection& connection, const QString& pasta, QObject* parent)
    : RelacionamentoCodigoTCE(
          connection, pasta,
          {QStringLiteral("cdsFonte"),
           QStringLiteral("SELECT V.VINGRUPO, V.VINCODIGO, (V.VINGRUPO||' '||V.VINCODIGO) AS CODIGO, "
                          "V.VINCODIGONOME AS DESCRICAO, V.VINCODIGO_TCE\n"
                          "FROM VINCODIGO V\n"
                          "ORDER BY V.VINGRUPO, V.VINCODIGO"),
           QStringLiteral("VINCODIGO"),
           {{QStringLiteral("CODIGO"), QStringLiteral("Código"), true, QString()},
            {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), true, QString()},
            {QStringLiteral("VINCODIGO_TCE"), QStringLiteral("SAGRES"), false, QString()}},
           QStringLiteral("VINCODIGO_TCE"),
           QStringLiteral("ZUDAZ_FONTE_RECURSO_2019.XML"),
           [](const RecordView& r) {
               return QStringLiteral("Vínculo %1 %2 - %3")
                   .arg(r[QStringLiteral("VINGRUPO")].asString().trimmed(),
                        r[QStringLiteral("VINCODIGO")].asString().trimmed(),
                        r[QStringLiteral("DESCRICAO")].asString().trimmed());
           }},
          parent),
      cdsFonte(tabela.dataSet)
{
}
