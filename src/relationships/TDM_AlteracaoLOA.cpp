#include "relationships/TDM_AlteracaoLOA.h"

#include "generation/SqlText.h"

TDM_AlteracaoLOA::TDM_AlteracaoLOA(Connection& connection, QObject* parent)
    : SingleTableDataModule(
          connection,
          {QStringLiteral("cdslei"),
           // The laws the budget-law files send, by their rule: a law of
           // the budget, also one whose kind is not given when it shows
           // itself one (the budget law, or a law a decree names); a law of
           // no kind that does not is refused by the files, not listed.
           withRulePieces(QStringLiteral("SELECT A.* FROM AUTORCAM A WHERE {LEI_DO_ORCAMENTO:A}"
                                         " AND {LEI_SEM_TIPO:A} IS NULL ORDER BY A.DTLEI, A.LEI")),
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
