#pragma once

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSetProvider.h"
#include "platform/db/Connection.h"

#include <QObject>

// The supplier search of the fleet screens (the owner or lessor of a vehicle
// or machine): the suppliers of DESFOR whose name contains the typed text,
// in any case, the text bound as a parameter. An empty text lists them all.
class PesquisaFornecedor : public QObject {
    Q_OBJECT
public:
    explicit PesquisaFornecedor(Connection& connection, QObject* parent = nullptr);

    ClientDataSet cdsFornecedor{QStringLiteral("cdsFornecedor")};

    void pesquisa(const QString& nome);

private:
    DataSetProvider m_provider;
};
