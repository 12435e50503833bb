#pragma once

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSetProvider.h"
#include "platform/db/Connection.h"

#include <QObject>

// The entity search of the registers: the accounting entities (TABEMPRESA)
// by code, by the beginning of the name or by a part of it, in a table of its
// own, so the shared entity table of the other screens is never touched.
class PesquisaEntidade : public QObject {
    Q_OBJECT
public:
    enum Opcao { Codigo = 0, ComecaCom = 1, Contem = 2 };

    struct Consulta {
        QString sql;
        SqlParams params;
    };
    // The query of a search. A code that is not a whole number raises
    // ConversionError; the name words are bound parameters (words separated
    // by ";" must all be found). An empty text lists every entity.
    static Consulta monta(int opcao, const QString& texto);

    explicit PesquisaEntidade(Connection& connection, QObject* parent = nullptr);

    ClientDataSet cdsEmpresa{QStringLiteral("cdsEmpresaPesquisa")};

    // Lists every entity (the dialog's opening).
    void abre();
    void pesquisa(int opcao, const QString& texto);
    void fecha() { cdsEmpresa.close(); }

private:
    DataSetProvider m_provider;
};
