/*
 * Presents a ClientDataSet to Qt item views as a flat table model. Cell values are not copied:
 * reads go straight to the table's visible rows, through a list that maps each view column to a
 * field index. Changes travel the other way as the table's signals, which become Qt's begin/end
 * notifications. Cell edits and sort requests are handed to the table, so the table stays the one
 * owner of data and order.
 */
#include "platform/dataset/ClientDataSetModel.h"

ClientDataSetModel::ClientDataSetModel(ClientDataSet* dataSet, QObject* parent)
    : QAbstractTableModel(parent), m_ds(dataSet)
{
    rebuildColumns();
    connect(m_ds, &ClientDataSet::aboutToReset, this, [this] { beginResetModel(); });
    // Columns are rebuilt before the reset ends because the field indexes they hold may mean other
    // fields after a wholesale change, and views query the model again once endResetModel() runs.
    connect(m_ds, &ClientDataSet::reset, this, [this] {
        rebuildColumns();
        endResetModel();
    });
    connect(m_ds, &ClientDataSet::rowChanged, this, [this](int row) {
        if (row >= 0 && row < rowCount() && columnCount() > 0)
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
    // Qt expects the row count to change between the begin and end calls. As rowCount() reads the
    // table live, the table has to emit the first signal before its visible rows change and the
    // second one afterwards.
    connect(m_ds, &ClientDataSet::aboutToInsertRow, this, [this](int row) { beginInsertRows({}, row, row); });
    connect(m_ds, &ClientDataSet::rowInserted, this, [this](int) { endInsertRows(); });
    connect(m_ds, &ClientDataSet::aboutToRemoveRow, this, [this](int row) { beginRemoveRows({}, row, row); });
    connect(m_ds, &ClientDataSet::rowRemoved, this, [this](int) { endRemoveRows(); });
}

// Without requested names, the columns are the visible fields in definition order; with them, the
// requested order rules, the visible flag is ignored and unknown names are skipped. With fields A,
// B (not visible) and C, the default list is 0, 2, while a request for C, B gives 2, 1.
void ClientDataSetModel::rebuildColumns()
{
    m_columns.clear();
    if (!m_ds)
        return;
    if (m_requested.isEmpty()) {
        for (int i = 0; i < m_ds->fieldCount(); ++i)
            if (m_ds->fieldDefs()[static_cast<size_t>(i)].visible)
                m_columns.push_back(i);
    } else {
        for (const QString& n : m_requested) {
            const int i = m_ds->findField(n);
            if (i >= 0)
                m_columns.push_back(i);
        }
    }
}

// The names are kept, not just their indexes, so that each later reset can look them up again in
// the new field definitions.
void ClientDataSetModel::setColumns(const QStringList& fieldNames)
{
    beginResetModel();
    m_requested = fieldNames;
    rebuildColumns();
    endResetModel();
}

int ClientDataSetModel::fieldOfColumn(int column) const
{
    return column >= 0 && column < static_cast<int>(m_columns.size()) ? m_columns[static_cast<size_t>(column)] : -1;
}

// An unknown name ends in -1 too: findField() then returns -1, which m_columns never holds.
int ClientDataSetModel::columnOfField(const QString& name) const
{
    if (!m_ds)
        return -1;
    const int f = m_ds->findField(name);
    for (size_t c = 0; c < m_columns.size(); ++c)
        if (m_columns[c] == f)
            return static_cast<int>(c);
    return -1;
}

void ClientDataSetModel::setRowColor(RowColor color)
{
    m_rowColor = std::move(color);
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                         {RowColorRole, Qt::BackgroundRole});
}

int ClientDataSetModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent means a cell is asked for children, and a flat table has none. A closed table
    // has no rows, though its columns may remain.
    if (parent.isValid() || !m_ds || !m_ds->isActive())
        return 0;
    return m_ds->recordCount();
}

int ClientDataSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant ClientDataSetModel::toVariant(const DbValue& v)
{
    switch (v.type()) {
    case DbValue::Type::Null: return {};
    case DbValue::Type::Text: return v.asString();
    case DbValue::Type::Integer: return QVariant::fromValue<qlonglong>(v.asInt());
    // Passed on as text, so the amount does not go through a binary double.
    case DbValue::Type::Decimal: return v.asDecimal().toString();
    case DbValue::Type::Double: return v.asDouble();
    case DbValue::Type::Date: return v.asDate();
    case DbValue::Type::Time: return v.asTime();
    case DbValue::Type::Timestamp: return v.asDateTime();
    case DbValue::Type::Bytes: return v.asBytes();
    case DbValue::Type::Boolean: return v.asBool();
    }
    return {};
}

DbValue ClientDataSetModel::fromVariant(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return DbValue();
    switch (v.metaType().id()) {
    case QMetaType::Bool: return DbValue(v.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::Short: return DbValue(static_cast<long long>(v.toLongLong()));
    case QMetaType::Double:
    case QMetaType::Float: return DbValue(v.toDouble());
    case QMetaType::QDate: return DbValue(v.toDate());
    case QMetaType::QTime: return DbValue(v.toTime());
    case QMetaType::QDateTime: return DbValue(v.toDateTime());
    case QMetaType::QByteArray: return DbValue(v.toByteArray());
    default: return DbValue(v.toString());
    }
}

QVariant ClientDataSetModel::data(const QModelIndex& index, int role) const
{
    // This test also covers a null or closed table, for which rowCount() is 0, and it guarantees
    // that fieldOfColumn() below finds a field.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const int f = fieldOfColumn(index.column());
    const FieldDef& def = m_ds->fieldDefs()[static_cast<size_t>(f)];
    const auto& values = m_ds->rowValues(index.row());
    const DbValue& v = values[static_cast<size_t>(f)];
    switch (role) {
    case Qt::DisplayRole:
        return formatForDisplay(def, v);
    case Qt::EditRole:
        // Decimal and float cells are edited in the form they are shown: 10.5 in a field with two
        // places opens in the editor as 10,50. ValueRole gives the unformatted value instead.
        return isDecimalType(def.type) || def.type == FieldType::Float ? QVariant(formatForDisplay(def, v))
                                                                       : toVariant(v);
    case ValueRole:
        return toVariant(v);
    case FieldNameRole:
        return def.name;
    case Qt::TextAlignmentRole:
        if (isIntegerType(def.type) || isDecimalType(def.type) || def.type == FieldType::Float)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        return {};
    case RowColorRole:
    case Qt::BackgroundRole: {
        if (!m_rowColor)
            return {};
        // The callback sees the whole row, not just this cell, and runs on each request for either
        // role, so it should be quick. An invalid colour leaves the view's own background.
        const QColor c = m_rowColor(RecordView(m_ds, &values));
        return c.isValid() ? QVariant(c) : QVariant();
    }
    default:
        return {};
    }
}

QVariant ClientDataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers fall to Qt's default, which numbers them from 1.
    if (orientation != Qt::Horizontal || !m_ds)
        return QAbstractTableModel::headerData(section, orientation, role);
    const int f = fieldOfColumn(section);
    if (f < 0)
        return {};
    const FieldDef& def = m_ds->fieldDefs()[static_cast<size_t>(f)];
    if (role == Qt::DisplayRole)
        return def.displayName();
    if (role == FieldNameRole)
        return def.name;
    return {};
}

Qt::ItemFlags ClientDataSetModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int field = fieldOfColumn(index.column());
    if (!m_readOnly && field >= 0 && !m_ds->fieldDefs()[static_cast<size_t>(field)].readOnly)
        f |= Qt::ItemIsEditable;
    return f;
}

// Each accepted cell is a complete edit: setRowValue() makes the row current, edits it and posts
// it. No dataChanged is emitted here, as that follows from the table's rowChanged signal. A
// standard exception is turned into editFailed and false, since it must not escape into Qt's event
// handling.
bool ClientDataSetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !(flags(index) & Qt::ItemIsEditable))
        return false;
    try {
        m_ds->setRowValue(index.row(), fieldOfColumn(index.column()), fromVariant(value));
        return true;
    } catch (const std::exception& e) {
        const auto* app = dynamic_cast<const AppError*>(&e);
        emit editFailed(app ? app->message() : QString::fromUtf8(e.what()));
        return false;
    }
}

void ClientDataSetModel::sort(int column, Qt::SortOrder order)
{
    // Column -1, which Qt uses for no sorting, maps to no field and leaves the present order
    // alone. Otherwise the table itself is reordered, so other users of the same table see the new
    // order too.
    const int f = fieldOfColumn(column);
    if (f < 0 || !m_ds)
        return;
    m_ds->sortBy(m_ds->fieldDefs()[static_cast<size_t>(f)].name, order == Qt::DescendingOrder);
}

QHash<int, QByteArray> ClientDataSetModel::roleNames() const
{
    auto names = QAbstractTableModel::roleNames();
    names.insert(RowColorRole, "rowColor");
    names.insert(ValueRole, "value");
    names.insert(FieldNameRole, "fieldName");
    return names;
}
