/*
 * Keeps a table of typed rows in memory, with a cursor, a filtered and sorted view and a log of
 * changes. m_rows owns the live rows and m_deleted the logged deletions, while m_view holds bare
 * pointers into m_rows in display order and m_cur is a position in that view. An edit fills
 * m_buffer, setValue() converts into it, and post() checks it and moves it into a row. Code that
 * adds, removes or changes rows must keep the view and the locate() cache in step, and announce a
 * reset before it happens as well as after.
 */
#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/ClientDataSetRow.h"

#include "platform/dataset/DataSetProvider.h"
#include "platform/dataset/DesignMode.h"
#include "platform/dataset/FilterExpression.h"
#include "platform/dataset/ValueCompare.h"
#include "platform/db/Query.h"
#include "platform/services/MessageService.h"
#include "platform/text/BrazilianFormat.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <algorithm>
#include <limits>


namespace {

// Gives value() something lasting to refer to when there is no current row, since it returns a
// reference.
const DbValue& nullValue()
{
    static const DbValue n;
    return n;
}

// One source serves every dataset of the process. Being a local static, it is built on first use
// and so does not depend on the order in which other statics are initialised.
std::function<std::int64_t()>& clientDbSource()
{
    static std::function<std::int64_t()> source;
    return source;
}

// Blank parts are dropped and the rest trimmed, so " A ; ;B;" gives A and B. Field lists of
// indexes, locate() and lookup() all pass through here.
QStringList splitFieldNames(const QString& names)
{
    QStringList out;
    for (const QString& part : names.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString t = part.trimmed();
        if (!t.isEmpty())
            out << t;
    }
    return out;
}

bool containsName(const QString& list, const QString& name)
{
    const QStringList names = splitFieldNames(list);
    return std::any_of(names.begin(), names.end(),
                       [&](const QString& n) { return n.compare(name, Qt::CaseInsensitive) == 0; });
}

} // namespace

// ---------------------------------------------------------------- field types

bool isTextType(FieldType t)
{
    return t == FieldType::String || t == FieldType::FixedString || t == FieldType::WideString
        || t == FieldType::Memo;
}

bool isIntegerType(FieldType t)
{
    return t == FieldType::SmallInt || t == FieldType::Integer || t == FieldType::LargeInt;
}

bool isDecimalType(FieldType t)
{
    return t == FieldType::Bcd || t == FieldType::FmtBcd || t == FieldType::Currency;
}

// Memo counts both as text and as blob, so code that branches on the two tests must mind which one
// it asks first.
bool isBlobType(FieldType t)
{
    return t == FieldType::Memo || t == FieldType::Blob || t == FieldType::Graphic;
}

// ---------------------------------------------------------------- Field

const FieldDef& Field::def() const
{
    return m_ds->m_fields.at(static_cast<size_t>(m_index));
}

// The reference points into the edit buffer or into the row itself. post() and cancel() empty the
// buffer, so do not hold it across them; currentValue() returns a copy instead.
const DbValue& Field::value() const
{
    return m_ds->value(m_index);
}

// A row's original values are kept from its first logged post. Until then the stored value is
// itself the old one, even while the buffer holds something newer.
DbValue Field::oldValue() const
{
    const ClientDataSet::Row* r = m_ds->currentRecord();
    if (r && r->status == UpdateStatus::Modified)
        return r->original[static_cast<size_t>(m_index)];
    if (r)
        return r->value(static_cast<size_t>(m_index));
    return DbValue();
}

DbValue Field::currentValue() const
{
    // While editing, the buffer is what counts, and for an index out of range value() raises the
    // proper error. The remaining case reads one field of the stored row.
    if (m_index < 0 || m_index >= m_ds->fieldCount() || m_ds->isEditing())
        return value();
    // A loaded row stays packed while it is only read field by field.
    const ClientDataSet::Row* r = m_ds->currentRecord();
    return r ? r->value(static_cast<size_t>(m_index)) : DbValue();
}

bool Field::isNull() const { return currentValue().isNull(); }
QString Field::asString() const { return currentValue().asString(); }
std::int64_t Field::asInteger() const { return currentValue().asInt(); }
Decimal Field::asDecimal() const { return currentValue().asDecimal(); }
double Field::asFloat() const { return currentValue().asDouble(); }
QDate Field::asDate() const { return currentValue().asDate(); }
QTime Field::asTime() const { return currentValue().asTime(); }
QDateTime Field::asDateTime() const { return currentValue().asDateTime(); }
bool Field::asBoolean() const { return currentValue().asBool(); }
QByteArray Field::asBytes() const { return currentValue().asBytes(); }

QString Field::displayText() const
{
    return formatForDisplay(def(), currentValue());
}

// Decimals are shown with a comma. A Currency value is shown with two places although coerce()
// keeps four of them, so the shown text must not be read back as the exact value.
QString formatForDisplay(const FieldDef& d, const DbValue& v)
{
    if (v.isNull())
        return QString();
    switch (d.type) {
    case FieldType::Bcd:
    case FieldType::FmtBcd:
        return v.asDecimal().toString(d.scale, QLatin1Char(','));
    case FieldType::Currency:
        return v.asDecimal().toString(2, QLatin1Char(','));
    case FieldType::Float:
        // Fifteen significant digits hide the binary noise of a double: 0.1 shows as 0,1.
        // QString::number writes a point whatever the locale, which is why it is replaced by hand.
        return QString::number(v.asDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    case FieldType::Blob:
    case FieldType::Graphic:
        return QStringLiteral("(BLOB)");
    case FieldType::DateTime: {
        // As the platform shows a date and time: the time only when there is one.
        const QDateTime t = v.asDateTime();
        // A value that cannot be read as a date and time is shown as its raw text instead of as a
        // blank.
        if (!t.isValid())
            return v.asString();
        return t.time() == QTime(0, 0) ? t.date().toString(QStringLiteral("dd/MM/yyyy"))
                                       : t.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    default:
        return v.asString();
    }
}

void Field::setValue(const DbValue& v) const
{
    m_ds->setValue(name(), v);
}

// Reads from the vector it was given and not from the current row. That lets filters and
// calculated fields be run on a row being loaded or on the edit buffer before it is stored.
const DbValue& RecordView::value(const QString& field) const
{
    const int i = m_ds->findField(field);
    if (i < 0)
        throw DataSetError::fieldNotFound(field, m_ds->name());
    return (*m_values)[static_cast<size_t>(i)];
}

// ---------------------------------------------------------------- life

ClientDataSet::ClientDataSet(QObject* parent) : QObject(parent) {}

ClientDataSet::ClientDataSet(const QString& name, QObject* parent) : QObject(parent)
{
    setObjectName(name);
}

ClientDataSet::~ClientDataSet()
{
    saveIfChanged();
}

// Runs from the destructor, where an exception would end the program, hence the noexcept and the
// catch of everything. An unchanged table is written just when its file does not exist yet.
void ClientDataSet::saveIfChanged() const noexcept
{
    if (m_fileName.isEmpty() || !isActive())
        return;
    try {
        if (m_changedSinceOpen || !QFile::exists(m_fileName))
            saveToFile(m_fileName);
    } catch (...) {
        // Nothing can be reported from here.
    }
}

// Results are written back into the same vector in field order. A calculated field can therefore
// use another one defined before it, while one defined after it still shows its earlier content,
// null on a new row.
void ClientDataSet::calculateFields(std::vector<DbValue>& values) const
{
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].calculate)
            values[i] = coerce(static_cast<int>(i), m_fields[i].calculate(RecordView(this, &values)));
}

void ClientDataSet::setClientDbSource(std::function<std::int64_t()> source)
{
    clientDbSource() = std::move(source);
}

// Gives -1 while no source is set.
std::int64_t ClientDataSet::clientDbNumber()
{
    const auto& s = clientDbSource();
    return s ? s() : -1;
}

// ---------------------------------------------------------------- fields

void ClientDataSet::addField(const FieldDef& def)
{
    if (isActive())
        throw DataSetError(QStringLiteral("Cannot perform this operation on an open dataset"));
    if (findField(def.name) >= 0)
        throw DataSetError(QStringLiteral("Duplicate field name '%1'").arg(def.name));
    m_fields.push_back(def);
    // From here the fields belong to the table: discard() keeps them, and loadFromQuery() converts
    // the columns to them instead of taking the query's own definitions.
    m_persistent = true;
}

// The old fields are gone before the new ones are checked, so a duplicate name throws with the
// definitions before it already in place.
void ClientDataSet::setFieldDefs(const std::vector<FieldDef>& defs)
{
    clearFields();
    for (const FieldDef& d : defs)
        addField(d);
}

void ClientDataSet::clearFields()
{
    // The locate cache stores field positions, which lose their meaning when the list changes.
    invalidateLocate();
    if (isActive())
        throw DataSetError(QStringLiteral("Cannot perform this operation on an open dataset"));
    m_fields.clear();
    m_persistent = false;
}

FieldDef& ClientDataSet::fieldDef(const QString& name)
{
    const int i = findField(name);
    if (i < 0)
        throw DataSetError::fieldNotFound(name, this->name());
    return m_fields[static_cast<size_t>(i)];
}

int ClientDataSet::findField(const QString& name) const
{
    // Names are nearly always asked as they were defined: compared exactly
    // first (a length and the characters), without folding case on every
    // field of every row a calculated field reads.
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].name == name)
            return static_cast<int>(i);
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

Field ClientDataSet::field(int index)
{
    if (index < 0 || index >= fieldCount())
        throw DataSetError(QStringLiteral("%1: Field index out of range").arg(name()));
    return Field(this, index);
}

Field ClientDataSet::fieldByName(const QString& name)
{
    const int i = findField(name);
    if (i < 0)
        throw DataSetError::fieldNotFound(name, this->name());
    return Field(this, i);
}

// Looks first at the edit buffer, then at the current row, and falls back on a shared null when
// there is no row. Reading through here uses values(), which unpacks a packed row; Field's as...()
// readers avoid that.
const DbValue& ClientDataSet::value(int index) const
{
    if (index < 0 || index >= fieldCount())
        throw DataSetError(QStringLiteral("%1: Field index out of range").arg(name()));
    if (isEditing())
        return m_buffer[static_cast<size_t>(index)];
    const Row* r = currentRecord();
    return r ? r->values()[static_cast<size_t>(index)] : nullValue();
}

const DbValue& ClientDataSet::value(const QString& name) const
{
    const int i = findField(name);
    if (i < 0)
        throw DataSetError::fieldNotFound(name, this->name());
    return value(i);
}

// The value is converted before the buffer is touched, so a failed conversion leaves the previous
// content and fieldChanged is not emitted. Calculated fields are refused because calculateFields()
// would overwrite them at the next post.
void ClientDataSet::setValue(const QString& name, const DbValue& v)
{
    const int i = findField(name);
    if (i < 0)
        throw DataSetError::fieldNotFound(name, this->name());
    requireActive();
    if (!isEditing())
        throw DataSetError::notEditing();
    const FieldDef& d = m_fields[static_cast<size_t>(i)];
    if (d.readOnly || d.isCalculated())
        throw DataSetError(QStringLiteral("Field '%1' cannot be modified").arg(d.displayName()));
    m_buffer[static_cast<size_t>(i)] = coerce(i, v);
    emit fieldChanged(i);
}

// Brings a value to the field's type, or throws. Everything put into the buffer by setValue() and
// appendRecord() passes here, as do the search values of locate(), lookup() and findKey(), so that
// both sides of a comparison have the same type.
DbValue ClientDataSet::coerce(int index, const DbValue& v) const
{
    const FieldDef& d = m_fields.at(static_cast<size_t>(index));
    if (v.isNull())
        return DbValue();
    // Blank text typed into a number, date or other non-text field means no value: "  " in an
    // Integer field becomes null and not zero.
    if (!isTextType(d.type) && v.type() == DbValue::Type::Text && v.asString().trimmed().isEmpty())
        return DbValue();
    // The field's own limits take the place of the type's, each side separately: a SmallInt with a
    // minimum of 0 and no maximum accepts 0 to 32767.
    auto checkRange = [&](const Decimal& x, const Decimal& lo, const Decimal& hi) {
        const Decimal low = d.minValue.value_or(lo);
        const Decimal high = d.maxValue.value_or(hi);
        if (x < low || x > high)
            throw DataSetError::outOfRange(x.toString(), d.displayName(), low.toString(), high.toString());
    };
    switch (d.type) {
    case FieldType::String:
    case FieldType::FixedString:
    case FieldType::WideString: {
        QString s = v.asString();
        // Longer text is cut without an error: with size 4, "ABCDEF" is stored as "ABCD". A size
        // of 0 means no limit.
        if (d.size > 0 && s.size() > d.size)
            s.truncate(d.size);
        return DbValue(s);
    }
    case FieldType::Memo:
        return DbValue(v.asString());
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::LargeInt: {
        const std::int64_t x = v.asInt();
        if (d.type == FieldType::SmallInt)
            checkRange(Decimal::fromInt(x), Decimal::fromInt(-32768), Decimal::fromInt(32767));
        else if (d.type == FieldType::Integer)
            checkRange(Decimal::fromInt(x), Decimal::fromInt(std::numeric_limits<std::int32_t>::min()),
                       Decimal::fromInt(std::numeric_limits<std::int32_t>::max()));
        else if (d.minValue || d.maxValue)
            checkRange(Decimal::fromInt(x), Decimal::fromInt(std::numeric_limits<std::int64_t>::min()),
                       Decimal::fromInt(std::numeric_limits<std::int64_t>::max()));
        return DbValue(static_cast<long long>(x));
    }
    case FieldType::Float: {
        const double x = v.asDouble();
        // A missing limit is replaced by the value itself, so that side passes: with a minimum of
        // 0 alone, 5 is tested against 0 to 5. The test uses six decimal places, but the double is
        // stored as it came.
        if (d.minValue || d.maxValue)
            checkRange(Decimal::fromDouble(x, 6), d.minValue.value_or(Decimal::fromDouble(x, 6)),
                       d.maxValue.value_or(Decimal::fromDouble(x, 6)));
        return DbValue(x);
    }
    case FieldType::Currency:
    case FieldType::Bcd:
    case FieldType::FmtBcd: {
        const int places = d.type == FieldType::Currency ? 4 : d.scale;
        // Scaled before the limits are tested, so the limits apply to the number that will be
        // stored and not to the one typed.
        const Decimal x = v.asDecimal().rescaled(places);
        if (d.minValue || d.maxValue)
            checkRange(x, d.minValue.value_or(x), d.maxValue.value_or(x));
        return DbValue(x);
    }
    case FieldType::Date: {
        const QDate day = v.asDate();
        return day.isValid() ? DbValue(day) : DbValue();
    }
    case FieldType::Time: {
        // QTime::fromString needs the whole text to fit the format, so "08:30" fails the first two
        // and matches the last. Text that fits none throws, whereas a non-text value with no valid
        // time becomes null.
        if (v.type() == DbValue::Type::Text) {
            const QString t = v.asString().trimmed();
            for (const char* fmt : {"hh:mm:ss.zzz", "hh:mm:ss", "hh:mm"}) {
                const QTime tm = QTime::fromString(t, QString::fromLatin1(fmt));
                if (tm.isValid())
                    return DbValue(tm);
            }
            throw ConversionError(QStringLiteral("'%1' is not a valid time").arg(t));
        }
        const QTime tm = v.asTime();
        return tm.isValid() ? DbValue(tm) : DbValue();
    }
    case FieldType::DateTime: {
        if (v.type() == DbValue::Type::Text) {
            const QString t = v.asString().trimmed();
            // The Brazilian order is tried first, then ISO with optional milliseconds. Text that
            // is neither falls through to the general conversion below.
            const QDateTime br = QDateTime::fromString(t, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
            if (br.isValid())
                return DbValue(br);
            const QDateTime iso = QDateTime::fromString(t, Qt::ISODateWithMs);
            if (iso.isValid())
                return DbValue(iso);
        }
        const QDateTime dt = v.asDateTime();
        return dt.isValid() ? DbValue(dt) : DbValue();
    }
    case FieldType::Boolean:
        return DbValue(v.asBool());
    case FieldType::Blob:
    case FieldType::Graphic:
        return DbValue(v.asBytes());
    }
    return v;
}

// ---------------------------------------------------------------- open/close

void ClientDataSet::requireActive() const
{
    if (!isActive())
        throw DataSetError::closedDataSet();
}

// Judged by the view: a table whose rows are all filtered out counts as empty.
void ClientDataSet::requireNotEmpty() const
{
    if (m_view.empty())
        throw DataSetError::emptyDataSet();
}

// The cache and the view hold pointers to the rows, so all of them must go together. Fields,
// indexes, filter and m_nextSequence are left, and with no rows the cursor is both at the
// beginning and at the end.
void ClientDataSet::clearAll()
{
    invalidateLocate();
    m_rows.clear();
    m_deleted.clear();
    m_view.clear();
    m_buffer.clear();
    m_cur = -1;
    m_insertAt = -1;
    m_eof = m_bof = true;
}

void ClientDataSet::compileFilterText()
{
    // A compiled filter text refers to fields by position: compile it
    // against the fields the table opens with, before anything changes.
    if (!m_filterText.isEmpty())
        m_filter = FilterExpression::compile(m_filterText, *this);
}

// Shared end of every opening. Rows and fields must be in place, since the view is built from
// them; the cursor is then put on the first row, whatever position rebuildView() kept.
void ClientDataSet::activate()
{
    m_changedSinceOpen = false;
    m_state = DataSetState::Browse;
    // The key and client-database fields are settled whenever fields are
    // made and the table opens.
    keyField();
    dbField();
    rebuildView(nullptr);
    m_cur = m_view.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_view.empty();
}

void ClientDataSet::createDataSet()
{
    if (m_fields.empty())
        throw DataSetError(QStringLiteral("%1: Missing data provider or data packet").arg(name()));
    compileFilterText();
    emit aboutToReset();
    // The table is marked closed before its rows go, and activate() opens it again. A listener of
    // reset therefore finds it already in browse mode with the new, empty view.
    if (isActive())
        m_state = DataSetState::Inactive;
    clearAll();
    activate();
    emit reset();
    emit stateChanged();
    if (m_afterOpen)
        m_afterOpen(*this);
}

// The sources are tried in order: the provider, then an existing file, then an empty table made
// from the fields.
void ClientDataSet::open()
{
    if (isActive())
        return;
    if (m_provider) {
        m_provider->fetch(*this);
    } else if (!m_fileName.isEmpty() && QFile::exists(m_fileName)) {
        loadFromFile(m_fileName);
        return;
    } else {
        // createDataSet() calls m_afterOpen itself, so returning here keeps it from running twice.
        createDataSet();
        return;
    }
    if (m_afterOpen)
        m_afterOpen(*this);
}

// Saving comes before discard(), so an exception while writing leaves the table open with its
// rows. A record still being edited is not posted; its buffer is dropped.
void ClientDataSet::close()
{
    if (isActive() && !m_fileName.isEmpty() && (m_changedSinceOpen || !QFile::exists(m_fileName)))
        saveToFile(m_fileName);
    discard();
}

void ClientDataSet::discard()
{
    // Rows may exist on a table that is not active, and those still have to be cleared.
    if (!isActive() && m_rows.empty())
        return;
    emit aboutToReset();
    m_state = DataSetState::Inactive;
    clearAll();
    // Fields taken from a query belong to that result and go with it, so that the next load can
    // define its own.
    if (!m_persistent)
        m_fields.clear();
    emit reset();
    emit stateChanged();
}

void ClientDataSet::setRows(std::vector<std::unique_ptr<Row>> rows, std::vector<std::unique_ptr<Row>> deleted)
{
    compileFilterText();
    emit aboutToReset();
    m_state = DataSetState::Inactive;
    clearAll();
    m_rows = std::move(rows);
    m_deleted = std::move(deleted);
    // New changes must be numbered after the loaded ones, because changes() and cancelUpdates()
    // sort by this number. Loaded changes numbered 5 and 9 with a deletion numbered 12 make the
    // next one 13, unless the counter is already higher.
    std::uint64_t seq = 0;
    for (auto& r : m_rows)
        if (r->status != UpdateStatus::Unmodified)
            seq = std::max(seq, r->sequence);
    for (auto& r : m_deleted)
        seq = std::max(seq, r->sequence);
    m_nextSequence = std::max(m_nextSequence, seq + 1);
    activate();
    emit reset();
    emit stateChanged();
}

namespace {

// The texts a column repeats (a unit's or a program's name on each of its
// rows) are kept once and shared by the rows that hold them: a large
// result holds each name once instead of a copy per row, and reading it
// allocates (and touches fresh memory) only for what is new. A column
// whose texts seldom repeat (a description per row) stops being looked up.
class TextPool {
public:
    explicit TextPool(size_t columns) : m_columns(columns) {}

    void share(size_t column, DbValue& v)
    {
        Column& c = m_columns[column];
        if (c.off || v.type() != DbValue::Type::Text)
            return;
        const QString text = v.asString();
        ++c.seen;
        if (const auto it = c.texts.constFind(text); it != c.texts.constEnd()) {
            // QString shares its characters between copies, so the row now refers to the pooled
            // text and its own copy is released.
            v = DbValue(*it);
            return;
        }
        c.texts.insert(text);
        // The column is given up when more than half of its texts are new ones. At 64 texts seen,
        // 33 different ones switch it off (66 > 64) and 32 do not. The test is repeated at each
        // new text after that, so a column can also be given up later.
        if (c.seen >= kTrial && c.texts.size() * 2 > c.seen) {
            c.off = true;
            // Assigning a fresh set releases the pool's memory. Rows that already share a text
            // keep it alive themselves.
            c.texts = QSet<QString>();
        }
    }

private:
    static constexpr qsizetype kTrial = 64;   // rows read before a column is judged
    struct Column {
        QSet<QString> texts;
        qsizetype seen = 0;
        bool off = false;
    };
    std::vector<Column> m_columns;
};

} // namespace

// Replaces the table's content with the query's rows. The query is read from where its cursor
// stands and is closed at the end, on failure too. Rows gather in a local vector, so the old
// content stays in place until the reading is done.
void ClientDataSet::loadFromQuery(Query& query)
{
    if (!query.isActive())
        query.open();
    const auto& cols = query.columns();
    std::vector<FieldDef> defs;
    std::vector<int> map; // field -> column
    // With persistent fields the query may bring more columns than are used, but each field that
    // is not calculated must find its column by name. A field without a column gets -1 and is read
    // as null until calculateFields() fills it.
    if (m_persistent) {
        for (const FieldDef& d : m_fields) {
            const int c = query.columnIndex(d.name);
            if (c < 0 && !d.isCalculated())
                throw DataSetError::fieldNotFound(d.name, name());
            map.push_back(c);
        }
        defs = m_fields;
    } else {
        defs = fieldDefsFromColumns(cols);
        for (size_t i = 0; i < defs.size(); ++i)
            map.push_back(static_cast<int>(i));
    }
    // The table's own fields (persistent ones) convert each value as it is
    // read, into the row itself: a large result is not held twice.
    const bool coerceValues = m_persistent;
    const DbValue none;
    TextPool pool(defs.size());
    std::vector<std::unique_ptr<Row>> rows;
    try {
        for (; !query.eof(); query.next()) {
            auto r = std::make_unique<Row>();
            std::vector<DbValue>& values = r->values();
            values.reserve(defs.size());
            for (size_t i = 0; i < defs.size(); ++i) {
                const DbValue& v = map[i] < 0 ? none : query.value(map[i]);
                if (!coerceValues)
                    values.push_back(v);
                // Texts are kept whole: a field's size bounds what is typed.
                else if (isTextType(defs[i].type) && !v.isNull())
                    values.push_back(DbValue(v.asString()));
                else
                    values.push_back(coerce(static_cast<int>(i), v));
            }
            if (coerceValues)
                calculateFields(values);
            for (size_t i = 0; i < values.size(); ++i)
                pool.share(i, values[i]);
            rows.push_back(std::move(r));
        }
    } catch (...) {
        // As when every row had been read: the cursor closed, the table
        // emptied.
        query.close();
        discard();
        throw;
    }
    query.close();
    // Must come before the new definitions are set, because it clears fields that are not
    // persistent. They in turn must be set before setRows(), which compiles the filter text
    // against them.
    discard();
    if (!m_persistent)
        m_fields = defs;
    setRows(std::move(rows), {});
}

// Copies the stored rows as freshly loaded ones: original values, statuses and deleted rows are
// not carried over. `other` must be a different table, as this one is emptied first. Copied fields
// survive the next discard() just when this table's fields were persistent already.
void ClientDataSet::copyFrom(const ClientDataSet& other)
{
    discard();
    const bool persistent = m_persistent;
    m_fields = other.m_fields;
    m_persistent = persistent;
    std::vector<std::unique_ptr<Row>> rows;
    for (const auto& r : other.m_rows) {
        auto c = std::make_unique<Row>();
        std::vector<DbValue> scratch;
        // Reading through the scratch vector leaves the source row packed, and the copy is then
        // packed in the same cases as its source.
        c->values() = r->valuesInto(scratch);
        if (r->isPacked())
            c->pack();
        rows.push_back(std::move(c));
    }
    setRows(std::move(rows), {});
}

void ClientDataSet::setParam(const QString& name, const DbValue& value)
{
    for (auto& p : m_params)
        if (p.first.compare(name, Qt::CaseInsensitive) == 0) {
            p.second = value;
            return;
        }
    m_params.emplace_back(name, value);
}

// A pending edit is posted first, so that it is part of what the provider gets. Refused rows are
// offered one by one to the handler: Cancel undoes that row's change, Abort stops asking about the
// rest, and other answers leave the change as it is.
ApplyResult ClientDataSet::applyUpdates(int maxErrors)
{
    if (!m_provider)
        throw DataSetError(QStringLiteral("%1: Missing data provider or data packet").arg(name()));
    checkBrowseMode();
    ApplyResult result = m_provider->apply(*this, maxErrors);
    if (m_onReconcileError) {
        for (const ReconcileError& e : result.errors) {
            const ReconcileAction action = m_onReconcileError(*this, e);
            if (action == ReconcileAction::Abort)
                break;
            if (action == ReconcileAction::Cancel)
                revertChange(e.rowId);
        }
    }
    return result;
}

// ---------------------------------------------------------------- navigation

ClientDataSet::Row* ClientDataSet::currentRecord() const
{
    // No row is current in an empty or closed table. During an insert this is still the row where
    // the cursor stood, because the new one lives in the buffer alone.
    if (m_cur < 0 || m_cur >= static_cast<int>(m_view.size()))
        return nullptr;
    return m_view[static_cast<size_t>(m_cur)];
}

void ClientDataSet::notifyCurrent()
{
    emit currentChanged(m_cur);
}

void ClientDataSet::moveTo(int row)
{
    requireActive();
    // Posting can move the row or change the size of the view, so the position is clamped after
    // it. With three rows, asking for row 10 lands on row 2.
    checkBrowseMode();
    if (m_view.empty()) {
        m_cur = -1;
        m_eof = m_bof = true;
    } else {
        m_cur = std::clamp(row, 0, static_cast<int>(m_view.size()) - 1);
        m_bof = m_eof = false;
    }
    notifyCurrent();
}

void ClientDataSet::first()
{
    moveTo(0);
    // Set after moveTo(), which clears both flags.
    m_bof = true;
    m_eof = m_view.empty();
}

void ClientDataSet::last()
{
    // On an empty view this passes -1, which moveTo() handles before it clamps.
    moveTo(static_cast<int>(m_view.size()) - 1);
    m_eof = true;
    m_bof = m_view.empty();
}

bool ClientDataSet::next()
{
    requireActive();
    checkBrowseMode();
    // The end is flagged by the attempt to step past the last row, and the cursor stays on that
    // row. From the first of three rows, two calls move and the third returns false, so a loop on
    // the end flag handles each row once.
    if (m_cur + 1 >= static_cast<int>(m_view.size())) {
        m_eof = true;
        return false;
    }
    ++m_cur;
    m_bof = m_eof = false;
    notifyCurrent();
    return true;
}

bool ClientDataSet::prior()
{
    requireActive();
    checkBrowseMode();
    if (m_cur <= 0) {
        m_bof = true;
        return false;
    }
    --m_cur;
    m_bof = m_eof = false;
    notifyCurrent();
    return true;
}

// ---------------------------------------------------------------- view

bool ClientDataSet::rowVisible(const Row& r) const
{
    if (!isFiltered())
        return true;
    // A filter sees the whole row, so testing a packed row unpacks it.
    return m_filter(RecordView(this, &r.values()));
}

const IndexDef* ClientDataSet::activeIndex() const
{
    if (m_indexName.isEmpty())
        return nullptr;
    for (const IndexDef& d : m_indexes)
        if (d.name.compare(m_indexName, Qt::CaseInsensitive) == 0)
            return &d;
    return nullptr;
}

// Fields set directly win over a named index. An empty result means there is no order, and callers
// then keep the rows in storage order. Names of an index that match no field are passed over.
std::vector<ClientDataSet::KeyPart> ClientDataSet::sortKey() const
{
    if (!m_indexFields.empty())
        return m_indexFields;
    std::vector<KeyPart> key;
    if (const IndexDef* d = activeIndex()) {
        for (const QString& n : splitFieldNames(d->fields)) {
            const int i = findField(n);
            if (i < 0)
                continue;
            key.push_back({i, d->descending || containsName(d->descFields, n),
                           d->caseInsensitive || containsName(d->caseInsFields, n)});
        }
    }
    return key;
}

// Each part's field is a position in the two vectors, so both must be laid out alike. The first
// part that differs decides; a descending part just turns the sign.
int ClientDataSet::compareKeys(const std::vector<DbValue>& a, const std::vector<DbValue>& b,
                               const std::vector<KeyPart>& key)
{
    for (const KeyPart& p : key) {
        int c = compareValues(a[static_cast<size_t>(p.field)], b[static_cast<size_t>(p.field)], p.noCase);
        if (c != 0)
            return p.descending ? -c : c;
    }
    return 0;
}

void ClientDataSet::rebuildView(const Row* keepOn)
{
    // Taken before the view is cleared, since currentRecord() reads the view. It is compared as an
    // address further down and must not be dereferenced: revertChange() and cancelUpdates() may
    // have freed that row already.
    const Row* current = keepOn ? keepOn : currentRecord();
    const int oldCur = m_cur;
    m_view.clear();
    m_view.reserve(m_rows.size());
    for (auto& r : m_rows)
        if (rowVisible(*r))
            m_view.push_back(r.get());
    const auto key = sortKey();
    const bool packed = std::any_of(m_view.begin(), m_view.end(), [](const Row* r) { return r->isPacked(); });
    if (!key.empty() && !packed) {
        // The sort is stable, so rows with equal keys keep their storage order and do not jump
        // about between rebuilds.
        std::stable_sort(m_view.begin(), m_view.end(), [&](const Row* a, const Row* b) {
            return compareKeys(a->values(), b->values(), key) < 0;
        });
    } else if (!key.empty()) {
        // Loaded rows are sorted on their key's values, read once a row, so
        // that sorting leaves them packed; the order is the same.
        std::vector<KeyPart> byPosition = key;
        // The extracted keys hold just the key's values, so field positions 4 and 2 must become 0
        // and 1 for compareKeys().
        for (size_t j = 0; j < byPosition.size(); ++j)
            byPosition[j].field = static_cast<int>(j);
        struct Keyed {
            std::vector<DbValue> key;
            Row* row;
        };
        std::vector<Keyed> keyed;
        keyed.reserve(m_view.size());
        for (Row* r : m_view) {
            Keyed k{{}, r};
            k.key.reserve(key.size());
            for (const KeyPart& p : key)
                k.key.push_back(r->value(static_cast<size_t>(p.field)));
            keyed.push_back(std::move(k));
        }
        std::stable_sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
            return compareKeys(a.key, b.key, byPosition) < 0;
        });
        for (size_t i = 0; i < keyed.size(); ++i)
            m_view[i] = keyed[i].row;
    }
    // The cursor follows its row to the new place. If that row is no longer shown, it stays at the
    // same position within bounds: an old position of 5 in a view of three becomes 2.
    auto it = std::find(m_view.begin(), m_view.end(), current);
    if (it != m_view.end())
        m_cur = static_cast<int>(it - m_view.begin());
    else if (m_view.empty())
        m_cur = -1;
    else
        m_cur = std::clamp(oldCur, 0, static_cast<int>(m_view.size()) - 1);
    m_eof = m_bof = m_view.empty();
}

// Leaves m_cur alone; the caller has to bring it back within the view.
void ClientDataSet::removeFromView(const Row* r)
{
    auto it = std::find(m_view.begin(), m_view.end(), r);
    if (it != m_view.end())
        m_view.erase(it);
}

// Takes values and not a row, so that post() can ask about the buffer before storing it.
bool ClientDataSet::valuesVisible(const std::vector<DbValue>& values) const
{
    return !isFiltered() || m_filter(RecordView(this, &values));
}

// Gives the place where a row with these values belongs, or -1 if the filter hides it. The view
// must be sorted and must not hold the row itself. Without an order the wanted position is used,
// up to one past the end.
int ClientDataSet::viewPositionFor(const std::vector<DbValue>& values, int unsortedPos) const
{
    if (!valuesVisible(values))
        return -1;
    const auto key = sortKey();
    if (key.empty())
        return std::clamp(unsortedPos, 0, static_cast<int>(m_view.size()));
    // upper_bound puts a new row after those with an equal key: among 10, 20, 20, 30, a new 20
    // goes to position 3.
    auto at = std::upper_bound(m_view.begin(), m_view.end(), values, [&](const std::vector<DbValue>& v, const Row* b) {
        return compareKeys(v, b->values(), key) < 0;
    });
    return static_cast<int>(at - m_view.begin());
}

// Comparing with the two neighbours is enough because the rest of the view is sorted. Equal keys
// fit: in 10, 20, 30, the middle row may become 30 and stay, but 35 has to move.
bool ClientDataSet::fitsAt(int pos, const std::vector<DbValue>& values) const
{
    const auto key = sortKey();
    if (key.empty())
        return true;
    if (pos > 0 && compareKeys(m_view[static_cast<size_t>(pos - 1)]->values(), values, key) > 0)
        return false;
    if (pos + 1 < static_cast<int>(m_view.size())
        && compareKeys(values, m_view[static_cast<size_t>(pos + 1)]->values(), key) > 0)
        return false;
    return true;
}

int ClientDataSet::placeInView(Row* r, int unsortedPos)
{
    const int at = viewPositionFor(r->values(), unsortedPos);
    if (at >= 0)
        m_view.insert(m_view.begin() + at, r);
    return at;
}

// ---------------------------------------------------------------- editing

void ClientDataSet::checkBrowseMode()
{
    // Called before anything that moves the cursor or rebuilds the view, as either would lose the
    // buffer's row. If the post throws, the caller's operation does not take place.
    if (isEditing())
        post();
}

void ClientDataSet::beginNewRecord(bool append)
{
    requireActive();
    checkBrowseMode();
    // Read after the pending post, which may have moved the cursor. The new row goes before the
    // current one, or to the end when appending or when there is no current row.
    m_insertAt = append || m_cur < 0 ? static_cast<int>(m_view.size()) : m_cur;
    m_buffer.assign(m_fields.size(), DbValue());
    // The state changes before the handler is called, because setValue() refuses to write outside
    // an edit.
    m_state = DataSetState::Insert;
    if (m_onNewRecord)
        m_onNewRecord(*this);
    // Runs after the handler, so that a key or database number given there is kept; the defaults
    // fill a null database number and a null or negative key.
    newRecordDefaults();
    emit stateChanged();
}

void ClientDataSet::insert()
{
    beginNewRecord(false);
}

void ClientDataSet::append()
{
    beginNewRecord(true);
}

void ClientDataSet::edit()
{
    requireActive();
    if (isEditing())
        return;
    if (m_view.empty()) { // as the platform does: editing an empty table inserts
        insert();
        return;
    }
    // The whole row is copied, so the stored one stays as it is until post() succeeds.
    m_buffer = currentRecord()->values();
    m_state = DataSetState::Edit;
    emit stateChanged();
}

void ClientDataSet::checkRequired() const
{
    for (size_t i = 0; i < m_fields.size(); ++i) {
        const FieldDef& d = m_fields[i];
        // A read-only field is exempt because setValue() would not let anyone fill it.
        if (d.required && !d.readOnly && m_buffer[i].isNull())
            throw DataSetError::fieldRequired(d.displayName());
    }
}

bool ClientDataSet::hasUniqueIndex() const
{
    return std::any_of(m_indexes.begin(), m_indexes.end(),
                       [](const IndexDef& d) { return d.active && (d.unique || d.primary); });
}

// Compares against every live row, including those hidden by the filter, but not against deleted
// ones, so a deleted row's key can be used again. `self` is the row being edited, which would
// otherwise clash with its own old key; it is null for a new row.
void ClientDataSet::checkUnique(const std::vector<DbValue>& values, const Row* self) const
{
    for (const IndexDef& d : m_indexes) {
        if (!d.active || !(d.unique || d.primary))
            continue;
        std::vector<KeyPart> key;
        for (const QString& n : splitFieldNames(d.fields)) {
            const int i = findField(n);
            if (i >= 0)
                key.push_back({i, false, d.caseInsensitive || containsName(d.caseInsFields, n)});
        }
        // With no key part every comparison would come out equal and each post would be refused.
        if (key.empty())
            continue;
        for (const auto& r : m_rows)
            if (r.get() != self && compareKeys(r->values(), values, key) == 0)
                throw DataSetError::keyViolation();
    }
}

// Validates the buffer and turns it into a changed or a new row. Checks come before anything is
// stored, so a missing required value or a duplicate key leaves the table in editing with its
// buffer, ready to be corrected and posted again.
void ClientDataSet::post()
{
    if (!isEditing())
        return;
    // May still change the buffer, as the checks come later. It runs outside the try, so an
    // exception from it goes straight to the caller without asking m_onPostError.
    if (m_beforePost)
        m_beforePost(*this);
    reportEmptyRequired();
    try {
        // Before the checks, so that required and unique fields may be calculated ones.
        calculateFields(m_buffer);
        checkRequired();
        Row* editing = m_state == DataSetState::Edit ? currentRecord() : nullptr;
        checkUnique(m_buffer, editing);
        if (m_state == DataSetState::Edit) {
            Row* r = editing;
            const int pos = m_cur;
            // Decided before the row changes, because listeners must hear of a reset before it
            // happens. If the row stays visible and in order, a single rowChanged is enough.
            const bool stays = valuesVisible(m_buffer) && fitsAt(pos, m_buffer);
            if (!stays)
                emit aboutToReset();
            // Just the first change saves the original: a value that goes 5, 7, 9 over two posts
            // still has 5 as its original, and keeps the number of its first change.
            if (m_logChanges && r->status == UpdateStatus::Unmodified) {
                r->original = r->values();
                r->status = UpdateStatus::Modified;
                r->sequence = m_nextSequence++;
            }
            // The cache entry is found by the row's values, so the old ones must be taken out
            // before they are overwritten and the new ones added after.
            locateRemove(r);
            r->values() = std::move(m_buffer);
            m_buffer.clear();
            locateAdd(r);
            // Back to browse before the signals go out: value() would otherwise read the emptied
            // buffer.
            m_state = DataSetState::Browse;
            if (stays) {
                emit rowChanged(pos);
            } else {
                // Taken out before its new place is searched, since the search relies on a view
                // that is in order.
                removeFromView(r);
                const int at = placeInView(r, pos);
                if (at >= 0)
                    m_cur = at;
                else if (m_view.empty())
                    m_cur = -1;
                else
                    m_cur = std::clamp(pos, 0, static_cast<int>(m_view.size()) - 1);
                emit reset();
            }
        } else {
            auto r = std::make_unique<Row>();
            r->values() = std::move(m_buffer);
            m_buffer.clear();
            if (m_logChanges) {
                r->status = UpdateStatus::Inserted;
                r->sequence = m_nextSequence++;
            }
            Row* raw = r.get();
            // Storage keeps the order of insertion, before the row that was
            // current when the insert began.
            size_t storeAt = m_rows.size();
            // The insert position counts rows of the view, while storage may have another order
            // and hidden rows, so the row is looked up by its address. Without one, the new row
            // goes to the end.
            if (m_insertAt >= 0 && m_insertAt < static_cast<int>(m_view.size())) {
                const Row* before = m_view[static_cast<size_t>(m_insertAt)];
                for (size_t i = 0; i < m_rows.size(); ++i)
                    if (m_rows[i].get() == before) {
                        storeAt = i;
                        break;
                    }
            }
            // A row the filter hides is stored all the same, but it gets no view position and no
            // insertion signals.
            const int at = viewPositionFor(raw->values(), m_insertAt);
            if (at >= 0)
                emit aboutToInsertRow(at);
            m_rows.insert(m_rows.begin() + static_cast<std::ptrdiff_t>(storeAt), std::move(r));
            locateAdd(raw);
            // A row added stays packed while it is only read field by
            // field, as a loaded one does: a large table built row by row
            // takes the room a loaded one takes. Not where every post
            // compares the whole rows (a unique index), which would unpack
            // them again at once.
            if (!hasUniqueIndex())
                raw->pack();
            m_state = DataSetState::Browse;
            if (at >= 0) {
                m_view.insert(m_view.begin() + at, raw);
                m_cur = at;
                emit rowInserted(at);
            } else if (m_view.empty()) {
                m_cur = -1;
            } else {
                m_cur = std::clamp(m_insertAt, 0, static_cast<int>(m_view.size()) - 1);
            }
        }
        m_insertAt = -1;
        m_bof = m_eof = m_view.empty();
        m_changedSinceOpen = true;
    } catch (const std::exception& e) {
        // An Abort is passed on without consulting the handler. For other errors a handler that
        // answers Abort turns the error into an Abort; otherwise the original exception goes on.
        if (m_onPostError && dynamic_cast<const Abort*>(&e) == nullptr
            && m_onPostError(*this, e) == PostErrorAction::Abort)
            throw Abort();
        throw;
    }
    emit stateChanged();
    // The row is already stored at this point, so an exception from here does not undo the post.
    if (m_afterPost)
        m_afterPost(*this);
}

// Dropping the buffer is all it takes, as the stored row was not touched. Calling it outside an
// edit does nothing, which lets error paths call it freely.
void ClientDataSet::cancel()
{
    if (!isEditing())
        return;
    m_buffer.clear();
    m_insertAt = -1;
    m_state = DataSetState::Browse;
    if (!m_view.empty())
        m_cur = std::clamp(m_cur, 0, static_cast<int>(m_view.size()) - 1);
    emit rowChanged(m_cur);
    emit stateChanged();
}

void ClientDataSet::deleteRecord()
{
    requireActive();
    // A row still being inserted exists in the buffer alone, so deleting it is the same as
    // cancelling it.
    if (m_state == DataSetState::Insert) {
        cancel();
        return;
    }
    requireNotEmpty();
    if (m_state == DataSetState::Edit)
        cancel();
    if (m_beforeDelete)
        m_beforeDelete(*this);
    // Read after the handler, which may have moved the cursor.
    Row* r = currentRecord();
    const int pos = m_cur;
    // Must happen while the row still has the values it was cached under; the branch below may
    // restore its original ones.
    locateRemove(r);
    emit aboutToRemoveRow(pos);
    auto it = std::find_if(m_rows.begin(), m_rows.end(), [&](const auto& p) { return p.get() == r; });
    // Ownership is taken out before the slot is erased, so the row lives on for the steps below
    // and can be moved to the change log.
    std::unique_ptr<Row> owned = std::move(*it);
    const size_t storedAt = static_cast<size_t>(it - m_rows.begin());
    m_rows.erase(it);
    removeFromView(r);
    // A row inserted and deleted between two saves leaves no trace in the log. Any other is logged
    // with its original values, even if it was modified in between, so the log describes the row
    // as it was loaded.
    if (m_logChanges && owned->status != UpdateStatus::Inserted) {
        if (owned->status == UpdateStatus::Unmodified)
            owned->original = owned->values();
        else
            owned->values() = owned->original;
        owned->status = UpdateStatus::Deleted;
        owned->sequence = m_nextSequence++;
        // Remembered so that cancelUpdates() and revertChange() can put the row back in its place.
        owned->storedAt = static_cast<std::uint32_t>(storedAt);
        m_deleted.push_back(std::move(owned));
    }
    // Keeping the position means that the row after the deleted one becomes current, or the new
    // last one when the last was deleted.
    if (m_view.empty())
        m_cur = -1;
    else
        m_cur = std::clamp(m_cur, 0, static_cast<int>(m_view.size()) - 1);
    m_bof = m_eof = m_view.empty();
    m_changedSinceOpen = true;
    emit rowRemoved(pos);
}

// Values go by field position. A shorter list leaves the defaults of the remaining fields and
// surplus values are ignored, while a null in the list replaces a default. The buffer is written
// directly, so read-only fields, which setValue() refuses, can be filled here.
void ClientDataSet::appendRecord(const std::vector<DbValue>& values)
{
    append();
    try {
        for (size_t i = 0; i < values.size() && i < m_fields.size(); ++i)
            if (!m_fields[i].isCalculated())
                m_buffer[i] = coerce(static_cast<int>(i), values[i]);
        post();
    } catch (...) {
        cancel();
        throw;
    }
}

// Clears the rows together with the change log. Unlike deleteRecord(), it records no deletions, so
// changes() is empty afterwards. The table stays open.
void ClientDataSet::emptyDataSet()
{
    requireActive();
    cancel();
    emit aboutToReset();
    clearAll();
    m_changedSinceOpen = true;
    emit reset();
}

// ---------------------------------------------------------------- indexes

void ClientDataSet::addIndex(const IndexDef& def)
{
    IndexDef d = def;
    // The surrogate-key rule: an index named after the key or the DB column
    // neither is unique nor primary while the marks are relaxed.
    if (DesignMode::relaxedKeys()
        && (d.name.startsWith(QStringLiteral("PK_")) || DesignMode::isClientDbName(d.name))) {
        d.primary = false;
        d.unique = false;
    }
    if (d.primary)
        d.unique = true;
    // Names are checked before the list of indexes is touched, so a wrong one leaves it as it was.
    for (const QString& n : splitFieldNames(d.fields))
        if (findField(n) < 0)
            throw DataSetError::fieldNotFound(n, name());
    for (IndexDef& e : m_indexes)
        if (e.name.compare(d.name, Qt::CaseInsensitive) == 0) {
            e = d;
            return;
        }
    if (isActive() && d.unique) {
        // An existing duplicate makes the index impossible.
        std::vector<KeyPart> key;
        for (const QString& n : splitFieldNames(d.fields))
            key.push_back({findField(n), false, d.caseInsensitive || containsName(d.caseInsFields, n)});
        std::vector<const Row*> sorted;
        for (const auto& r : m_rows)
            sorted.push_back(r.get());
        // After sorting, duplicates stand next to each other, so one pass over neighbours finds
        // them without comparing every pair.
        std::sort(sorted.begin(), sorted.end(),
                  [&](const Row* a, const Row* b) { return compareKeys(a->values(), b->values(), key) < 0; });
        for (size_t i = 1; i < sorted.size(); ++i)
            if (compareKeys(sorted[i - 1]->values(), sorted[i]->values(), key) == 0)
                throw DataSetError::keyViolation();
    }
    m_indexes.push_back(d);
}

void ClientDataSet::deleteIndex(const QString& name)
{
    m_indexes.erase(std::remove_if(m_indexes.begin(), m_indexes.end(),
                                   [&](const IndexDef& d) { return d.name.compare(name, Qt::CaseInsensitive) == 0; }),
                    m_indexes.end());
    // When the index in use is dropped, the view returns to storage order.
    if (m_indexName.compare(name, Qt::CaseInsensitive) == 0)
        setIndexName(QString());
}

// A named index and a direct field list exclude each other: setting one clears the other. An empty
// name removes both. The name is checked before a pending edit is posted, and the current row
// stays current.
void ClientDataSet::setIndexName(const QString& name)
{
    if (!name.isEmpty()) {
        bool found = false;
        for (const IndexDef& d : m_indexes)
            found = found || d.name.compare(name, Qt::CaseInsensitive) == 0;
        if (!found)
            throw DataSetError(QStringLiteral("%1: Index '%2' not found").arg(this->name(), name));
    }
    checkBrowseMode();
    emit aboutToReset();
    m_indexName = name;
    m_indexFields.clear();
    rebuildView(nullptr);
    emit reset();
}

void ClientDataSet::setIndexFieldNames(const QString& fields)
{
    // The key is built aside, so an unknown field throws before the present order or a pending
    // edit is touched.
    std::vector<KeyPart> key;
    for (const QString& n : splitFieldNames(fields)) {
        const int i = findField(n);
        if (i < 0)
            throw DataSetError::fieldNotFound(n, name());
        key.push_back({i, false, false});
    }
    checkBrowseMode();
    emit aboutToReset();
    m_indexFields = key;
    m_indexName.clear();
    rebuildView(nullptr);
    emit reset();
}

// Covers the fields set directly; with a named index in use the result is empty.
QString ClientDataSet::indexFieldNames() const
{
    QStringList names;
    for (const KeyPart& p : m_indexFields)
        names << m_fields[static_cast<size_t>(p.field)].name;
    return names.join(QLatin1Char(';'));
}

void ClientDataSet::sortBy(const QString& field, bool descending)
{
    const int i = findField(field);
    if (i < 0)
        throw DataSetError::fieldNotFound(field, name());
    checkBrowseMode();
    emit aboutToReset();
    m_indexFields = {{i, descending, false}};
    m_indexName.clear();
    rebuildView(nullptr);
    emit reset();
}

std::vector<int> ClientDataSet::fieldList(const QString& names) const
{
    std::vector<int> out;
    for (const QString& n : splitFieldNames(names)) {
        const int i = findField(n);
        if (i < 0)
            throw DataSetError::fieldNotFound(n, name());
        out.push_back(i);
    }
    return out;
}

// Finds a row by binary search, so the view must be in the order of sortKey(). Returns false and
// leaves the cursor where the pending post left it when nothing matches.
bool ClientDataSet::findKey(const std::vector<DbValue>& values)
{
    requireActive();
    checkBrowseMode();
    auto key = sortKey();
    if (key.empty())
        throw DataSetError(QStringLiteral("%1: No index currently active").arg(name()));
    if (values.size() < key.size())
        key.resize(values.size());
    // compareKeys() reads by field position, so the probe is as wide as a row and has just its key
    // fields filled.
    std::vector<DbValue> probe(m_fields.size());
    for (size_t i = 0; i < key.size(); ++i)
        probe[static_cast<size_t>(key[i].field)] = coerce(key[i].field, values[i]);
    auto it = std::lower_bound(m_view.begin(), m_view.end(), probe, [&](const Row* r, const std::vector<DbValue>& p) {
        return compareKeys(r->values(), p, key) < 0;
    });
    if (it == m_view.end() || compareKeys((*it)->values(), probe, key) != 0)
        return false;
    moveTo(static_cast<int>(it - m_view.begin()));
    return true;
}

// Goes to the first row whose key is not before the one asked: among 10, 20, 30, asking for 15
// lands on 20. Past the end, asking for 35 lands on 30 with the end flag set.
void ClientDataSet::findNearest(const std::vector<DbValue>& values)
{
    requireActive();
    checkBrowseMode();
    auto key = sortKey();
    if (key.empty())
        throw DataSetError(QStringLiteral("%1: No index currently active").arg(name()));
    if (values.size() < key.size())
        key.resize(values.size());
    std::vector<DbValue> probe(m_fields.size());
    for (size_t i = 0; i < key.size(); ++i)
        probe[static_cast<size_t>(key[i].field)] = coerce(key[i].field, values[i]);
    auto it = std::lower_bound(m_view.begin(), m_view.end(), probe, [&](const Row* r, const std::vector<DbValue>& p) {
        return compareKeys(r->values(), p, key) < 0;
    });
    if (it == m_view.end())
        last();
    else
        moveTo(static_cast<int>(it - m_view.begin()));
}

namespace {

// Null matches null and nothing else. Trailing blanks do not count in a full comparison, so "AB  "
// equals "AB". A partial key applies to texts alone, and its own trailing blanks do count.
bool matches(const DbValue& have, const DbValue& want, FieldType type, unsigned options)
{
    if (want.isNull() || have.isNull())
        return want.isNull() && have.isNull();
    if (isTextType(type)) {
        const Qt::CaseSensitivity cs = (options & LocateCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
        const QString h = have.asString();
        const QString w = want.asString();
        if (options & LocatePartialKey)
            return h.startsWith(w, cs);
        return rightTrimmed(h).compare(rightTrimmed(w), cs) == 0;
    }
    return compareValues(have, want, false) == 0;
}

// The look-up form of a row's values on some fields: equal forms for the
// values that matches() calls equal (texts without trailing blanks, case
// folded when asked; other values converted to the field's type already).
QString locateKey(const std::vector<DbValue>& values, const std::vector<int>& idx,
                  const std::vector<FieldDef>& fields, bool noCase)
{
    QString key;
    for (int i : idx) {
        const DbValue& v = values[static_cast<size_t>(i)];
        // The separator keeps neighbouring values apart: without it "AB","C" and "A","BC" would
        // give the same key. The mark for null below keeps it distinct from an empty text.
        key += QChar(0x1F);
        if (v.isNull()) {
            key += QChar(0x01);
            continue;
        }
        if (isTextType(fields[static_cast<size_t>(i)].type)) {
            const QString s = rightTrimmed(v.asString()).toString();
            key += noCase ? s.toCaseFolded() : s;
        } else if (v.type() == DbValue::Type::Bytes) {
            key += QString::fromLatin1(v.asBytes().toHex());
        } else if (v.type() == DbValue::Type::Double) {
            // Seventeen significant digits are enough to tell any two doubles apart.
            key += QString::number(v.asDouble(), 'g', 17);
        } else if (v.type() == DbValue::Type::Decimal) {
            // Brought to a common scale so that 1.5 and 1.50, which are equal as numbers, give the
            // same text.
            key += v.asDecimal().rescaled(9).toString();
        } else if (v.type() == DbValue::Type::Timestamp) {
            key += v.asDateTime().toString(Qt::ISODateWithMs);
        } else if (v.type() == DbValue::Type::Time) {
            key += v.asTime().toString(QStringLiteral("HH:mm:ss.zzz"));
        } else {
            key += v.asString();
        }
    }
    return key;
}

} // namespace

void ClientDataSet::invalidateLocate()
{
    m_locate.reset();
}

// Does nothing until locate() has built a cache. The scratch vector lets a packed row be read
// without unpacking it.
void ClientDataSet::locateAdd(Row* r)
{
    if (!m_locate)
        return;
    std::vector<DbValue> scratch;
    m_locate->rows[locateKey(r->valuesInto(scratch), m_locate->fields, m_fields, m_locate->noCase)].push_back(r);
}

void ClientDataSet::locateRemove(Row* r)
{
    if (!m_locate)
        return;
    std::vector<DbValue> scratch;
    auto it = m_locate->rows.find(locateKey(r->valuesInto(scratch), m_locate->fields, m_fields, m_locate->noCase));
    // An entry missing under the row's present values means the cache no longer agrees with the
    // rows, so it is dropped whole and the next locate() builds a new one.
    if (it == m_locate->rows.end()) {
        invalidateLocate();
        return;
    }
    auto& list = it.value();
    list.erase(std::remove(list.begin(), list.end(), r), list.end());
    if (list.empty())
        m_locate->rows.erase(it);
}

bool ClientDataSet::locate(const QString& fields, const std::vector<DbValue>& values, unsigned options)
{
    requireActive();
    checkBrowseMode();
    const std::vector<int> idx = fieldList(fields);
    std::vector<DbValue> want;
    // Fields without a given value are searched as null.
    for (size_t i = 0; i < idx.size(); ++i)
        want.push_back(i < values.size() ? coerce(idx[i], values[i]) : DbValue());
    if (!(options & LocatePartialKey)) {
        const bool noCase = (options & LocateCaseInsensitive) != 0;
        // One cache is kept, for the last field list and case option. Repeated searches on the
        // same fields are quick, while alternating between two lists rebuilds it each time.
        if (!m_locate || m_locate->fields != idx || m_locate->noCase != noCase) {
            m_locate = std::make_unique<LocateCache>();
            m_locate->fields = idx;
            m_locate->noCase = noCase;
            // All stored rows go in, hidden ones too, so a change of filter or order does not
            // spoil the cache. Visibility is checked at look-up instead.
            for (auto& r : m_rows)
                locateAdd(r.get());
        }
        std::vector<DbValue> probe(m_fields.size());
        for (size_t i = 0; i < idx.size(); ++i)
            probe[static_cast<size_t>(idx[i])] = want[i];
        auto it = m_locate->rows.constFind(locateKey(probe, idx, m_fields, noCase));
        if (it == m_locate->rows.constEnd())
            return false;
        // The first visible row in the present order.
        int best = -1;
        for (const Row* r : it.value()) {
            auto at = std::find(m_view.begin(), m_view.end(), r);
            if (at != m_view.end() && (best < 0 || at - m_view.begin() < best))
                best = static_cast<int>(at - m_view.begin());
        }
        if (best < 0)
            return false;
        moveTo(best);
        return true;
    }
    // A prefix cannot be looked up by its hash, so the rows are compared one by one in display
    // order and the first match wins.
    for (size_t r = 0; r < m_view.size(); ++r) {
        bool ok = true;
        for (size_t i = 0; i < idx.size() && ok; ++i)
            ok = matches(m_view[r]->value(static_cast<size_t>(idx[i])), want[i],
                         m_fields[static_cast<size_t>(idx[i])].type, options);
        if (ok) {
            moveTo(static_cast<int>(r));
            return true;
        }
    }
    return false;
}

// Searches like locate() with no options, but neither moves the cursor nor posts a pending edit,
// and it does not build the cache. Rows hidden by the filter are not found. No match gives null,
// which looks the same as a match whose result field is null.
DbValue ClientDataSet::lookup(const QString& fields, const std::vector<DbValue>& values, const QString& resultField)
{
    requireActive();
    const std::vector<int> idx = fieldList(fields);
    const int res = findField(resultField);
    if (res < 0)
        throw DataSetError::fieldNotFound(resultField, name());
    std::vector<DbValue> want;
    for (size_t i = 0; i < idx.size(); ++i)
        want.push_back(i < values.size() ? coerce(idx[i], values[i]) : DbValue());
    for (const Row* r : m_view) {
        bool ok = true;
        for (size_t i = 0; i < idx.size() && ok; ++i)
            ok = matches(r->value(static_cast<size_t>(idx[i])), want[i], m_fields[static_cast<size_t>(idx[i])].type, 0);
        if (ok)
            return r->value(static_cast<size_t>(res));
    }
    return DbValue();
}

void ClientDataSet::setFilter(RowFilter filter)
{
    checkBrowseMode();
    // Cleared because compileFilterText() would otherwise replace the new filter with the old text
    // at the next opening.
    m_filterText.clear();
    emit aboutToReset();
    m_filter = std::move(filter);
    if (isActive())
        rebuildView(nullptr);
    emit reset();
}

void ClientDataSet::setFilterText(const QString& text)
{
    // Compiled against the fields in place; a table without fields yet
    // compiles it when it opens.
    RowFilter compiled = m_fields.empty() ? RowFilter() : FilterExpression::compile(text, *this);
    // Compiled before this call, so a faulty text leaves the old filter in place. The text is
    // stored after it because setFilter() clears it.
    setFilter(std::move(compiled));
    m_filterText = text;
}

void ClientDataSet::setFiltered(bool on)
{
    checkBrowseMode();
    emit aboutToReset();
    m_filtered = on;
    if (isActive()) {
        rebuildView(nullptr);
        // Switching the filter goes to the first row, unlike setFilter(), which stays on the
        // current row where it can.
        m_cur = m_view.empty() ? -1 : 0;
        m_bof = true;
        m_eof = m_view.empty();
    }
    emit reset();
}

// ---------------------------------------------------------------- change log

int ClientDataSet::changeCount() const
{
    // Counts rows and not posts: a row changed three times counts once, and one inserted and then
    // deleted does not count.
    int n = static_cast<int>(m_deleted.size());
    for (const auto& r : m_rows)
        if (r->status != UpdateStatus::Unmodified)
            ++n;
    return n;
}

UpdateStatus ClientDataSet::updateStatus() const
{
    if (m_state == DataSetState::Insert)
        return UpdateStatus::Inserted;
    const Row* r = currentRecord();
    return r ? r->status : UpdateStatus::Unmodified;
}

std::vector<ChangeEntry> ClientDataSet::changes() const
{
    std::vector<ChangeEntry> out;
    std::vector<DbValue> scratch; // a packed row stays packed
    // Each entry carries the row's address, which revertChange() accepts as its row id. It is
    // valid for as long as the row is kept.
    for (const auto& r : m_rows)
        if (r->status != UpdateStatus::Unmodified)
            out.push_back({r->status, r->valuesInto(scratch), r->original, r->sequence, r.get()});
    for (const auto& r : m_deleted)
        out.push_back({r->status, r->values(), r->original, r->sequence, r.get()});
    // Puts deletions among the other changes in the order they were made. A row modified several
    // times stands where its first change was.
    std::stable_sort(out.begin(), out.end(),
                     [](const ChangeEntry& a, const ChangeEntry& b) { return a.sequence < b.sequence; });
    return out;
}

// Undoes every logged change and returns to the first row. The order matters: inserted rows go
// first, modified ones are restored, and then the deleted ones are put back at their remembered
// places.
void ClientDataSet::cancelUpdates()
{
    invalidateLocate();
    if (!isActive())
        return;
    cancel();
    emit aboutToReset();
    m_rows.erase(std::remove_if(m_rows.begin(), m_rows.end(),
                                [](const auto& r) { return r->status == UpdateStatus::Inserted; }),
                 m_rows.end());
    for (auto& r : m_rows)
        if (r->status == UpdateStatus::Modified) {
            r->values() = r->original;
            r->original.clear();
            r->status = UpdateStatus::Unmodified;
        }
    // Deleted rows go back where they were, the last deleted first.
    std::stable_sort(m_deleted.begin(), m_deleted.end(),
                     [](const auto& a, const auto& b) { return a->sequence > b->sequence; });
    for (auto& r : m_deleted) {
        r->values() = r->original;
        r->original.clear();
        r->status = UpdateStatus::Unmodified;
        // Deleting A and then B from A, B, C stores position 0 for both: B goes back first, giving
        // B, C, and then A, giving A, B, C. The bound is needed because rows counted when the
        // position was noted may have been removed since.
        const size_t at = std::min<size_t>(r->storedAt, m_rows.size());
        m_rows.insert(m_rows.begin() + static_cast<std::ptrdiff_t>(at), std::move(r));
    }
    m_deleted.clear();
    rebuildView(nullptr);
    m_cur = m_view.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_view.empty();
    emit reset();
}

// Undoes one row's change and drops any edit in progress. The id is compared as an address, so one
// that belongs to no row returns false without being followed. A live row that has no change still
// returns true.
bool ClientDataSet::revertChange(const void* rowId)
{
    invalidateLocate();
    cancel();
    for (auto it = m_rows.begin(); it != m_rows.end(); ++it) {
        Row* r = it->get();
        if (r != rowId)
            continue;
        emit aboutToReset();
        if (r->status == UpdateStatus::Inserted) {
            // The view still holds this row's address until rebuildView() runs below, so nothing
            // may read the view in between.
            m_rows.erase(it);
        } else if (r->status == UpdateStatus::Modified) {
            r->values() = r->original;
            r->original.clear();
            r->status = UpdateStatus::Unmodified;
        }
        rebuildView(nullptr);
        emit reset();
        return true;
    }
    for (auto it = m_deleted.begin(); it != m_deleted.end(); ++it) {
        if (it->get() != rowId)
            continue;
        emit aboutToReset();
        std::unique_ptr<Row> r = std::move(*it);
        m_deleted.erase(it);
        // A row modified before it was deleted comes back as it was loaded, not with its modified
        // values.
        r->values() = r->original;
        r->original.clear();
        r->status = UpdateStatus::Unmodified;
        const size_t at = std::min<size_t>(r->storedAt, m_rows.size());
        m_rows.insert(m_rows.begin() + static_cast<std::ptrdiff_t>(at), std::move(r));
        rebuildView(nullptr);
        emit reset();
        return true;
    }
    return false;
}

void ClientDataSet::revertRecord()
{
    if (m_state == DataSetState::Insert) {
        cancel();
        return;
    }
    if (const Row* r = currentRecord())
        revertChange(r);
}

// Takes the present values as the new starting point, after which the changes can no longer be
// undone. The view is unaffected, since deleted rows had already left it.
void ClientDataSet::mergeChangeLog()
{
    m_deleted.clear();
    for (auto& r : m_rows) {
        r->status = UpdateStatus::Unmodified;
        r->original.clear();
    }
}

// ---------------------------------------------------------------- key rule

void ClientDataSet::preparaCampoChave(int index)
{
    // Only fields defined in code are touched; dynamic fields keep what
    // the query said about them.
    if (!m_persistent || index < 0)
        return;
    ProviderFlags& f = m_fields[static_cast<size_t>(index)].providerFlags;
    f.inUpdate = f.inWhere = f.inKey = true;
}

QString ClientDataSet::keyField()
{
    // A remembered name is kept while the field exists and searched for again when the fields have
    // changed.
    if (m_fpk.isEmpty() || findField(m_fpk) < 0) {
        for (size_t i = 0; i < m_fields.size(); ++i) {
            // The first field that starts with PK_ in any case wins, apart from the two excluded
            // names: with PK_ORIGEM followed by PK_CONTA, the key is PK_CONTA.
            const QString up = m_fields[i].name.toUpper();
            if (up.startsWith(QStringLiteral("PK_")) && up != QStringLiteral("PK_AD_REQ")
                && up != QStringLiteral("PK_ORIGEM")) {
                preparaCampoChave(static_cast<int>(i));
                m_fpk = m_fields[i].name;
                break;
            }
        }
    }
    return findField(m_fpk) >= 0 ? m_fpk : QString();
}

// Unlike keyField(), a name found once is not searched for again; if the field is gone, the result
// is empty.
QString ClientDataSet::dbField()
{
    if (m_fdb.isEmpty()) {
        for (size_t i = 0; i < m_fields.size(); ++i)
            if (m_fields[i].name.toUpper() == QStringLiteral("DB")) {
                preparaCampoChave(static_cast<int>(i));
                m_fdb = m_fields[i].name;
                break;
            }
    }
    return findField(m_fdb) >= 0 ? m_fdb : QString();
}

void ClientDataSet::newRecordDefaults()
{
    if (m_plain)
        return;
    try {
        const int db = findField(dbField());
        if (db >= 0 && m_buffer[static_cast<size_t>(db)].isNull()) {
            // Written before the source is asked, so that the field holds -1 if that call throws.
            m_buffer[static_cast<size_t>(db)] = coerce(db, DbValue(-1));
            m_buffer[static_cast<size_t>(db)] = coerce(db, DbValue(static_cast<long long>(clientDbNumber())));
        }
        const int pk = findField(keyField());
        if (pk >= 0) {
            const DbValue& v = m_buffer[static_cast<size_t>(pk)];
            // A negative key counts as temporary and is checked again for clashes, while zero or a
            // positive one set by the handler is kept.
            if (v.isNull() || v.asInt() < 0)
                generateTemporaryKey(pk);
        }
    } catch (const std::exception&) {
        // The new row keeps whatever was set before the failure.
    }
}

// Gives the new row a negative key that no live, hidden or deleted row holds. A negative key
// already in the buffer is tried first; if it is taken, the buffer is set to null and the next
// turn draws a random one, until one is free.
void ClientDataSet::generateTemporaryKey(int keyIndex)
{
    const size_t k = static_cast<size_t>(keyIndex);
    auto used = [&](std::int64_t candidate) {
        for (const auto& r : m_rows) {
            const DbValue v = r->value(k);
            if (!v.isNull() && v.asInt() == candidate)
                return true;
        }
        for (const auto& r : m_deleted) {
            const DbValue v = r->value(k);
            if (!v.isNull() && v.asInt() == candidate)
                return true;
        }
        return false;
    };
    while (m_buffer[k].isNull() || m_buffer[k].asInt() < 0) {
        std::int64_t candidate;
        if (!m_buffer[k].isNull()) {
            candidate = m_buffer[k].asInt();
        } else {
            // 1 .. 4294967294 read as a signed 32-bit number, made negative.
            const auto draw = static_cast<std::uint32_t>(QRandomGenerator::global()->bounded(Q_UINT64_C(1), Q_UINT64_C(4294967295)));
            // A draw of 5 becomes -5, while 4294967290 reads as -6 and stays so. Zero cannot come
            // out, so the result lies between -2147483648 and -1.
            std::int64_t s = static_cast<std::int32_t>(draw);
            if (s > 0)
                s = -s;
            candidate = s;
        }
        if (used(candidate)) {
            m_buffer[k] = DbValue();
        } else {
            m_buffer[k] = coerce(keyIndex, DbValue(static_cast<long long>(candidate)));
            break;
        }
    }
}

// Shows the empty required fields to whoever works in design mode and then lets the post go on; it
// is checkRequired() that refuses the row. It runs before the calculated fields are refreshed and
// lists read-only fields too.
void ClientDataSet::reportEmptyRequired() const
{
    if (m_plain || !DesignMode::design())
        return;
    try {
        QString lines;
        for (size_t i = 0; i < m_fields.size(); ++i) {
            const FieldDef& d = m_fields[i];
            if (d.required && m_buffer[i].isNull())
                lines += d.name + QStringLiteral("(") + m_buffer[i].asString() + QStringLiteral(")\r");
        }
        if (lines.isEmpty())
            return;
        const QString text = QStringLiteral("** ANALISE APENAS EM DESIGN        **\r"
                                            "** CAMPOS REQUERIDOS SEM PREENCHER **\r**")
            + name() + QStringLiteral("**\r") + lines;
        messages().show({applicationTitle(), text, MsgIcon::None, BtnOk, BtnOk});
    } catch (const std::exception&) {
        // The report never stops a save.
    }
}

// ---------------------------------------------------------------- rows for others

const std::vector<DbValue>& ClientDataSet::rowValues(int row) const
{
    // A row outside the view throws std::out_of_range, negative ones too, since the cast makes
    // them huge. The reference is into the row itself and holds until the row is changed or
    // removed.
    return m_view.at(static_cast<size_t>(row))->values();
}

UpdateStatus ClientDataSet::rowStatus(int row) const
{
    return m_view.at(static_cast<size_t>(row))->status;
}

// Changes one cell as a complete edit of its own. Moving there first posts any pending edit, and
// if that fails the earlier edit stays open. After the post the row may stand elsewhere, if the
// field is part of the order.
void ClientDataSet::setRowValue(int row, int field, const DbValue& v)
{
    moveTo(row);
    edit();
    try {
        setValue(m_fields.at(static_cast<size_t>(field)).name, v);
        post();
    } catch (...) {
        // Ends the edit begun here, so a refused value does not leave the table in editing.
        cancel();
        throw;
    }
}
