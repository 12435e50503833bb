/*
 * Describes the vehicle table to SingleTableDataModule: its statement, the fields to show, the
 * warning when it is empty and the text that names a row.
 */
#include "relationships/TDM_Veiculo.h"

QString TDM_Veiculo::sqlFrota(bool maquinas)
{
    // A null BAIXADO counts as "N", in service. A row marked "S" needs a DTBAIXA in the year held
    // in CADCLI.MEXER; with a null date it is left out.
    return QStringLiteral("SELECT * \n"
                          "  FROM VEICULO V \n"
                          "  WHERE (UPPER(V.TIPO_MARCADOR) %1 'HOR%') \n"
                          "  AND (COALESCE(V.BAIXADO,'N') = 'N' OR (COALESCE(V.BAIXADO,'N') = 'S' AND "
                          "EXTRACT(YEAR FROM V.DTBAIXA)=(SELECT MEXER FROM CADCLI)))")
        .arg(maquinas ? QStringLiteral("LIKE") : QStringLiteral("NOT LIKE"));
}

TDM_Veiculo::TDM_Veiculo(Connection& connection, QObject* parent)
    : SingleTableDataModule(
          connection,
          {QStringLiteral("cdsVeiculo"),
           sqlFrota(false),
           {{QStringLiteral("PLACA"), QStringLiteral("Placa"), true, QString()},
            {QStringLiteral("MODELO"), QStringLiteral("Descrição"), true, QString()},
            {QStringLiteral("ANOMOD"), QStringLiteral("Ano"), false, QString()},
            {QStringLiteral("VINCULO_TCE"), QStringLiteral("Modelo TCE"), false, QString()},
            {QStringLiteral("CODIF_TERCEIRO"), QStringLiteral("Proprietário"), false, QString()}},
           mensagemVazia(),
           [](const RecordView& r) {
               // Both values are trimmed, giving "Veículo ABC1234 - name".
               return QStringLiteral("Veículo %1 - %2")
                   .arg(r[QStringLiteral("PLACA")].asString().trimmed(),
                        r[QStringLiteral("MODELO")].asString().trimmed());
           }},
          parent),
      cdsVeiculo(tabela.dataSet)
{
}
