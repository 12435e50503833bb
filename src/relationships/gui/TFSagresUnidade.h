#pragma once

#include "relationships/gui/ScreenWindow.h"

class Connection;
class DataSource;
class QLabel;
class QPushButton;
class TDBComboBox;
class TDBEdit;
class TDBGrid;
class TDM_SagresUnidade;

// The budget-unit screen: the units the exercise uses, browsed in a
// read-only grid (secretary, CPF or act missing: light red); a double click
// edits the current unit's court data in the fields above it ("&Salvar"
// saves every unit changed, "&Cancelar" drops the changes), and "&Voltar"
// closes.
class TFSagresUnidade : public ScreenWindow {
    Q_OBJECT
public:
    explicit TFSagresUnidade(Connection& connection, QWidget* parent = nullptr);
    TDM_SagresUnidade* dm() const { return _DM; }

    QLabel* lblCodigo;
    QLabel* lblNome;
    TDBEdit* edCodigo;
    TDBComboBox* ComboTipo;
    TDBEdit* edNome;
    TDBEdit* edCpf;
    TDBComboBox* ComboAto;
    TDBGrid* DBGrid1;
    DataSource* dsUnidade;
    QPushButton* BitOk;
    QPushButton* BitCancelar;

    void abrir() override;
    // The double click on the grid: edit mode, unless the grid is empty.
    void editar();
    bool emEdicao() const;

    void reject() override;

protected:
    // "&Salvar": the edited units, then browse mode when they were stored.
    void salvaAlteracoes() override;

private:
    void mostraAtual();
    void mostraCombos();
    TDM_SagresUnidade* _DM;
};
