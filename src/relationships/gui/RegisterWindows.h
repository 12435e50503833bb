#pragma once

#include "relationships/gui/RegisterWindow.h"

class Connection;
class TDM_TipoFolha;
class TDMResponsavelSiafic;
class Tdm_AgPoliticoOrdenador;

// "Cadastro do Código do Agrupamento da Folha": the payroll grouping codes
// of each entity. Leaving the code field stores it with ten characters,
// zeros on the left.
class TFrmTipoFolha : public RegisterWindow {
    Q_OBJECT
public:
    TFrmTipoFolha(Connection& connection, int db, QWidget* parent = nullptr);

    TDBEdit* DBEdit1;
    TDBEdit* DBEdit3;
    TEvDBDateEdit* EvDBDateEdit1;

protected:
    bool gravar() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TDM_TipoFolha* m_tipo;
};

// "Cadastro de Ordenador de Despesa": the expense orderers of each entity,
// by CPF, with the term; one orderer can be registered for every entity.
class TFrmAgPoliticoOrdenador : public RegisterWindow {
    Q_OBJECT
public:
    explicit TFrmAgPoliticoOrdenador(Connection& connection, QWidget* parent = nullptr);

    TDBEdit* DBEdit1;
    TDBEdit* DBEdit3;
    TEvDBDateEdit* EvDBDateEdit1;
    TEvDBDateEdit* EvDBDateEdit2;

protected:
    void replicar() override;

private:
    Tdm_AgPoliticoOrdenador* m_ordenador;
};

// "Responsável - SIAFIC": the persons responsible for the SIAFIC of each
// entity; one person can be registered for every entity.
class TfrmResponsavelSiafic : public RegisterWindow {
    Q_OBJECT
public:
    TfrmResponsavelSiafic(Connection& connection, int db, QWidget* parent = nullptr);

    TDBEdit* DBEdit1;
    TDBEdit* DBEdit3;
    TDBEdit* DBEdit4;
    TDBEdit* DBEdit5;

protected:
    void replicar() override;

private:
    TDMResponsavelSiafic* m_responsavel;
};
