#pragma once

#include "relationships/gui/ScreenWindow.h"

class ClientDataSet;
class Connection;
class DataSource;
class TDBGrid;
class TDM_SagreEntidade;

// The entity relationship screen: the court unit code of each accounting
// entity, typed in the grid's "Código SAGRES" column (the only one that can
// be edited). "&OK" saves; "&Voltar" drops what was not saved.
class TFSagreEntidade : public ScreenWindow {
    Q_OBJECT
public:
    // `empresas`: the shell's shared entity table.
    TFSagreEntidade(Connection& connection, ClientDataSet& empresas, QWidget* parent = nullptr);
    ~TFSagreEntidade() override;

    TDBGrid* DBGrid1;
    DataSource* dsEntidade;
    TDM_SagreEntidade* dm() const { return _DM; }

    void abrir() override;

protected:
    void confirmar() override;
    void voltar() override;

private:
    TDM_SagreEntidade* _DM;
};
