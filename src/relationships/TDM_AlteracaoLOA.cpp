#include "relationships/TDM_AlteracaoLOA.h"

TDM_AlteracaoLOA::TDM_AlteracaoLOA(Connection& connection, QObject* parent)
    : SingleTableDataModule(
          connection,
          {QStringLiteral("cdslei"),
           QStringLiteral("SELECT * FROM AUTORCAM WHERE TIPOLEI = 'LOA' ORDER BY DTLEI, LEI"),
           {{QStringLiteral("LEI"), QStringLiteral("Lei"), true, QString()},
            {QStringLiteral("NOME"), QStringLiteral("Descrição"), true, QString()},
            {QStringLiteral("DTLEI"), QStringLiteral("Data Lei"), true, QString()},
            {QStringLiteral("CODTCE"), QStringLiteral("Protocolo TCE"), false, QStringLiteral("000000\\/00;1;_")}},
           mensagemVazia(),
           [](const RecordView& r) { return QStringLiteral("Lei ") + r[QStringLiteral("LEI")].asString().trimmed(); }},
          parent),
      cdslei(tabela.dataSet)
{
}
