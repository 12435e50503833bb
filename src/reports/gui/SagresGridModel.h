#pragma once

#include "platform/dataset/ClientDataSetModel.h"
#include "reports/SagresListingCatalogue.h"

#include <QHash>

// A listing grid's model: the grid's columns with their titles, read only,
// rows in alternating light grey (odd record numbers) and white, black text,
// money grouped in thousands.
class SagresGridModel : public ClientDataSetModel {
    Q_OBJECT
public:
    SagresGridModel(ClientDataSet* dataSet, const SagresGrid& grid, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QHash<QString, QString> m_titles; // by field name
};
