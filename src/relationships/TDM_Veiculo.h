#pragma once

#include "relationships/SingleTableDataModule.h"

// The data module of the vehicle screen: the vehicles of the fleet register
// (VEICULO rows whose marker type does not begin with "HOR", an hour meter)
// in service or written off during the exercise, with the court's model code
// (VINCULO_TCE, from the court's vehicle table, list 24) and the owner or
// lessor (CODIF_TERCEIRO, a supplier code). The model year can be mended too.
class TDM_Veiculo : public SingleTableDataModule {
    Q_OBJECT
public:
    static QString mensagemVazia()
    {
        return QStringLiteral("Nenhum Veículo Locado foi Encontrado Nessa Base de Dados!");
    }
    // The fleet rows of one kind: machines (an hour meter) or vehicles (any
    // other marker type; a row with no marker type is neither), in service or
    // written off during the exercise.
    static QString sqlFrota(bool maquinas);

    explicit TDM_Veiculo(Connection& connection, QObject* parent = nullptr);

    ClientDataSet& cdsVeiculo;
};
