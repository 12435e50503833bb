/*
 * Configures SingleTableDataModule for cost centres picked by their stock requisitions; opening,
 * saving and cancelling are inherited.
 */
#include "relationships/TDMFarmacia.h"

namespace {

// The IN subquery lists a cost centre once however many requisitions match, where a join would
// repeat it. Both account prefixes must hold for the same stock item.
const char* const Consulta = "SELECT *\r\n"
                             "  FROM CENTROCUSTO C \r\n"
                             "  WHERE C.PK_CENTROCUSTO IN \r\n"
                             "  (SELECT R.FK_CENTROCUSTO FROM REQUI R \r\n"
                             "   INNER JOIN ICADREQ I ON I.FK_REQUI = R.PK_REQUI \r\n"
                             "   INNER JOIN CADEST E ON E.DB = I.DB AND E.CADPRO = I.CADPRO \r\n"
                             "   WHERE (E.BALCO_TCE LIKE '1156105%' AND E.BALCO_TCE_SAIDA LIKE '3311108%'))\r\n"
                             "  ORDER BY C.CODCCUSTO";

} // namespace

// The code and description are shown read-only, while the two RESPONSA columns can be edited.
// cdsFarmacia is a reference to the base's dataset, bound after the base is built, not a second
// dataset.
TDMFarmacia::TDMFarmacia(Connection& connection, QObject* parent)
    : SingleTableDataModule(
          connection,
          {QStringLiteral("cdsFarmacia"),
           QString::fromUtf8(Consulta),
           {{QStringLiteral("CODCCUSTO"), QStringLiteral("Código"), true, QString()},
            {QStringLiteral("DESCR"), QStringLiteral("Descrição"), true, QString()},
            {QStringLiteral("RESPONSA_CPF"), QStringLiteral("CPF Responsável"), false,
             QStringLiteral("999\\.999\\.999\\-99;1;_")},
            {QStringLiteral("RESPONSA_DOC"), QStringLiteral("CRF Responsável"), false, QString()}},
           mensagemVazia(),
           [](const RecordView& r) {
               return QStringLiteral("Centro de custo %1 - %2")
                   .arg(r[QStringLiteral("CODCCUSTO")].asString(), r[QStringLiteral("DESCR")].asString().trimmed());
           }},
          parent),
      cdsFarmacia(tabela.dataSet)
{
}
