#pragma once

#include "platform/dataset/ClientDataSet.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QPointer>
#include <functional>

// A Qt table model over an in-memory table for grids: one column per
// visible field (or the fields given), display and edit roles, sort by
// column, and a colour per row.
//
// Edits go through the table (edit, set, post); a refused edit leaves the
// row as it was and is reported by editFailed() with the table's message.
class ClientDataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Roles {
        RowColorRole = Qt::UserRole + 1, // QColor of the row (also the background)
        ValueRole,                       // the stored value as a QVariant (NULL: invalid)
        FieldNameRole,                   // the column's field name
    };
    using RowColor = std::function<QColor(const RecordView&)>;

    explicit ClientDataSetModel(ClientDataSet* dataSet, QObject* parent = nullptr);

    ClientDataSet* dataSet() const { return m_ds; }
    // The fields shown, in order ("" = every visible field).
    void setColumns(const QStringList& fieldNames);
    int fieldOfColumn(int column) const;
    int columnOfField(const QString& name) const;
    void setReadOnly(bool on) { m_readOnly = on; }
    void setRowColor(RowColor color);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    QHash<int, QByteArray> roleNames() const override;

    static QVariant toVariant(const DbValue& v);
    static DbValue fromVariant(const QVariant& v);

signals:
    void editFailed(const QString& message);

private:
    void rebuildColumns();

    QPointer<ClientDataSet> m_ds;
    QStringList m_requested;
    std::vector<int> m_columns; // field index per column
    RowColor m_rowColor;
    bool m_readOnly = false;
};
