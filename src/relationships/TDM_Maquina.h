#pragma once

#include "relationships/SingleTableDataModule.h"

// The data module of the machine screen: the machines of the fleet register
// (VEICULO rows whose marker type begins with "HOR", an hour meter) in
// service or written off during the exercise, with the owner or lessor
// (CODIF_TERCEIRO, a supplier code). The year can be mended too.
class TDM_Maquina : public SingleTableDataModule {
    Q_OBJECT
public:
    static QString mensagemVazia()
    {
        return QStringLiteral("Nenhuma Máquina Locada foi Encontrada Nessa Base de Dados!");
    }

    explicit TDM_Maquina(Connection& connection, QObject* parent = nullptr);

    ClientDataSet& cdsMaquina;
};
