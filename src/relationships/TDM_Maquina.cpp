#include "relationships/TDM_Maquina.h"

#include "relationships/TDM_Veiculo.h"

TDM_Maquina::TDM_Maquina(Connection& connection, QObject* parent)
    : SingleTableDataModule(
          connection,
          {QStringLiteral("cdsMaquina"),
           TDM_Veiculo::sqlFrota(true),
           {{QStringLiteral("SEQUENCIA"), QStringLiteral("Código"), true, QString()},
            {QStringLiteral("MODELO"), QStringLiteral("Descrição (Modelo)"), true, QString()},
            {QStringLiteral("ANO"), QStringLiteral("Ano"), false, QString()},
            {QStringLiteral("CODIF_TERCEIRO"), QStringLiteral("Proprietário"), false, QString()}},
           mensagemVazia(),
           [](const RecordView& r) {
               return QStringLiteral("Máquina %1 - %2")
                   .arg(r[QStringLiteral("SEQUENCIA")].asString().trimmed(),
                        r[QStringLiteral("MODELO")].asString().trimmed());
           }},
          parent),
      cdsMaquina(tabela.dataSet)
{
}
