#pragma once

#include "relationships/RegisterDataModule.h"

// The payroll grouping codes of each entity (ZUDAZ_TIPOFOLHA): a code of ten
// characters, zeros on the left, its description and the date it is in
// force from.
class TDM_TipoFolha : public RegisterDataModule {
    Q_OBJECT
public:
    TDM_TipoFolha(Connection& connection, int db, QObject* parent = nullptr);

    // The code as stored: its first ten characters, zeros on the left.
    static QString codigoArmazenado(const QString& digitado);
    // Checks the three texts in order (code, description, entity), saying
    // which one is missing, then saves.
    SaveOutcome _Gravar(const QString& codigo, const QString& descricao, const QString& entidade);
};

// The expense orderers of each entity (ZUDAZ_ORDENADOR): CPF, name and term.
class Tdm_AgPoliticoOrdenador : public RegisterDataModule {
    Q_OBJECT
public:
    Tdm_AgPoliticoOrdenador(Connection& connection, QObject* parent = nullptr);

    // The orderer typed, for every entity (dates as typed, dd/MM/yyyy).
    Replicacao Replicar_Ordenador(const QString& cpf, const QString& nome, const QDate& inicio, const QDate& fim);
};

// The persons responsible for the SIAFIC of each entity (ZUDAZ_RESPONSAVEL).
class TDMResponsavelSiafic : public RegisterDataModule {
    Q_OBJECT
public:
    TDMResponsavelSiafic(Connection& connection, int db, QObject* parent = nullptr);

    Replicacao Replicar_Responsavel(const QString& cpf, const QString& nome, const QString& email,
                                    const QString& fone);

private:
    int dbCliente = -1;
};
