/*
 * Presents a data set in a grid with its own titles, row colours and Brazilian formats. The
 * constructor hands the column order to the base model and keeps the titles by field name; data()
 * and headerData() answer the roles they change and leave the others to the base class.
 */
#include "reports/gui/SagresGridModel.h"

#include "platform/text/BrazilianFormat.h"

#include <QColor>

SagresGridModel::SagresGridModel(ClientDataSet* dataSet, const SagresGrid& grid, QObject* parent)
    : ClientDataSetModel(dataSet, parent)
{
    QStringList columns;
    for (const SagresGridColumn& c : grid.columns) {
        columns << c.field;
        // A column without a title is not stored, so headerData() falls back to the base class's
        // heading.
        if (!c.title.isEmpty())
            m_titles.insert(c.field, c.title);
    }
    setColumns(columns);
    setReadOnly(true);
}

QVariant SagresGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::BackgroundRole)
        return index.row() % 2 == 0 ? QColor(220, 220, 220) : QColor(Qt::white);
    if (role == Qt::ForegroundRole)
        return QColor(Qt::black);
    if (role == Qt::ToolTipRole) {
        // A long text cut by its column can be read whole.
        const QString text = ClientDataSetModel::data(index, Qt::DisplayRole).toString();
        // A text of 30 characters gets no tooltip, one of 31 does.
        return text.size() > 30 ? QVariant(text) : QVariant();
    }
    if (role == Qt::DisplayRole) {
        // Money as a Brazilian reads it: "12.409,04".
        const int f = fieldOfColumn(index.column());
        ClientDataSet* ds = dataSet();
        if (ds && f >= 0 && ds->fieldDefs()[static_cast<size_t>(f)].type == FieldType::Currency) {
            // A null amount shows as an empty cell, not as 0,00.
            const DbValue& v = ds->rowValues(index.row())[static_cast<size_t>(f)];
            return v.isNull() ? QString() : BrazilianFormat::number(v.asDecimal(), 2);
        }
        // Dates as a Brazilian writes them, "01/03/2026", not as the
        // service sends them.
        if (ds && f >= 0 && ds->fieldDefs()[static_cast<size_t>(f)].type == FieldType::Date) {
            const DbValue& v = ds->rowValues(index.row())[static_cast<size_t>(f)];
            return v.isNull() ? QString() : BrazilianFormat::date(v.asDate());
        }
    }
    return ClientDataSetModel::data(index, role);
}

QVariant SagresGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        // Asks the base class for the section's field name, because the titles are kept by field
        // and not by position.
        const QString field = ClientDataSetModel::headerData(section, orientation, FieldNameRole).toString();
        const auto it = m_titles.constFind(field);
        if (it != m_titles.constEnd())
            return *it;
    }
    return ClientDataSetModel::headerData(section, orientation, role);
}
