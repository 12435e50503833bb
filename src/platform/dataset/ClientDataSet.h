#pragma once

#include "platform/dataset/DataSetError.h"
#include "platform/dataset/FieldDef.h"
#include "platform/db/DbValue.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class ClientDataSet;
class Connection;
class DataSetProvider;
class QIODevice;
class Query;

enum class DataSetState { Inactive, Browse, Edit, Insert };

// Where a row stands in the change log.
enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };

// An index of the table: one or more fields separated by ";".
struct IndexDef {
    QString name;
    QString fields;               // "CODIGO;NOME"
    QString descFields;           // fields of `fields` sorted descending
    QString caseInsFields;        // text fields compared without case
    bool primary = false;         // primary implies unique
    bool unique = false;
    bool descending = false;      // every field descending
    bool caseInsensitive = false; // every text field without case
    bool active = true;
};

// Options of locate().
enum LocateOption : unsigned {
    LocateDefault = 0,
    LocateCaseInsensitive = 1u << 0,
    LocatePartialKey = 1u << 1, // text values match as prefixes
};

// A handle on one field of a table: reads and writes the current row (or the
// row being edited). Cheap to copy; valid while the table's fields stay.
//
//   ds.fieldByName("NOME").asString();
//   ds.fieldByName("VALOR").setValue(Decimal(1050, 2));
class Field {
public:
    Field(ClientDataSet* dataSet, int index) : m_ds(dataSet), m_index(index) {}

    int index() const { return m_index; }
    const FieldDef& def() const;
    const QString& name() const { return def().name; }
    FieldType type() const { return def().type; }
    ClientDataSet& dataSet() const { return *m_ds; }

    bool isNull() const;
    const DbValue& value() const;
    // The value before the row was changed (the current value when the row
    // is not in the change log as modified).
    DbValue oldValue() const;

    QString asString() const;          // texts as held; CHAR padded to the size
    std::int64_t asInteger() const;
    Decimal asDecimal() const;
    double asFloat() const;
    QDate asDate() const;
    QTime asTime() const;
    QDateTime asDateTime() const;
    bool asBoolean() const;
    QByteArray asBytes() const;
    // The same readings under DbValue's names.
    std::int64_t asInt() const { return asInteger(); }
    double asDouble() const { return asFloat(); }
    bool asBool() const { return asBoolean(); }
    // Text for grids: dates dd/mm/yyyy, decimals with comma and their
    // places, booleans "True"/"False", empty for NULL.
    QString displayText() const;

    // Converts to the field's type (a text that is not a number or date
    // raises a ConversionError; text longer than the size is cut). The
    // table must be in edit or insert mode.
    void setValue(const DbValue& v) const;
    void setAsString(const QString& v) const { setValue(DbValue(v)); }
    void clear() const { setValue(DbValue()); }

private:
    // The value as a copy: reading a field does not unpack a packed row.
    DbValue currentValue() const;

    ClientDataSet* m_ds;
    int m_index;
};

// A value as grids show it: dates dd/mm/yyyy (a date and time without its
// time when that is midnight), decimals with a comma and the field's places,
// booleans "True"/"False", empty for NULL.
QString formatForDisplay(const FieldDef& def, const DbValue& value);

// What a filter sees of a row.
class RecordView {
public:
    RecordView(const ClientDataSet* dataSet, const std::vector<DbValue>* values)
        : m_ds(dataSet), m_values(values) {}
    const DbValue& value(const QString& field) const;
    const DbValue& value(int index) const { return (*m_values)[static_cast<size_t>(index)]; }
    const DbValue& operator[](const QString& field) const { return value(field); }

private:
    const ClientDataSet* m_ds;
    const std::vector<DbValue>* m_values;
};

// One entry of the change log as the provider applies it.
struct ChangeEntry {
    UpdateStatus status = UpdateStatus::Unmodified;
    std::vector<DbValue> values;   // current values (deleted: as they were)
    std::vector<DbValue> original; // values as read (empty for an insert)
    std::uint64_t sequence = 0;    // order in which the changes were made
    const void* rowId = nullptr;   // identifies the row for revert/reporting
};

// A refused row of an apply.
struct ReconcileError {
    UpdateStatus kind = UpdateStatus::Unmodified; // the failed change
    std::vector<DbValue> values;   // the row's values (deleted: as they were)
    QString message;               // the database's (or this layer's) text
    std::vector<long> engineCodes; // engine codes when the database refused it
    const void* rowId = nullptr;
};

struct ApplyResult {
    int errorCount = 0;
    std::vector<ReconcileError> errors;
    bool committed = false; // the apply committed its own transaction
    bool merged = false;    // the change log was merged
    bool ok() const { return errorCount == 0; }
};

// An in-memory table ("client dataset"): field definitions, rows with a
// current row, edit states, indexes, filters, a change log, XML data
// packets, and a provider that loads it from a query and applies its
// changes back to one host table.
//
//   ClientDataSet log("cdsXML_Erros");
//   log.addField(FieldDef::integer("SEQ"));
//   log.addField(FieldDef::fixed("TIPO", 60));
//   log.createDataSet();
//   log.appendRecord({12, QStringLiteral("PAGAMENTOS")});
//   log.saveToFile(path);
//
//   ClientDataSet codes("cdsDados");
//   codes.loadFromFile(tablesFolder + "ZUDAZ_ELEMDESP_2026.XML");
//   for (codes.first(); !codes.eof(); codes.next())
//       use(codes.fieldByName("CODIGO").asString());
//
// Errors raise DataSetError with the platform's English texts (the global
// handler recognises them), ConversionError for values that are not
// numbers or dates, and Abort where a hook asked for a silent end.
//
// The database layer's rule on surrogate keys applies: the first field
// whose name begins "PK_" (except PK_AD_REQ and PK_ORIGEM) is the key
// field and the field "DB" the client-database field; new rows get a
// temporary negative key that no other row has and the client-database
// number (see DesignMode for the switch that keeps these marks strict).
class ClientDataSet : public QObject {
    Q_OBJECT
public:
    explicit ClientDataSet(QObject* parent = nullptr);
    explicit ClientDataSet(const QString& name, QObject* parent = nullptr);
    ~ClientDataSet() override;

    // The component name, used in "<name>: Field 'X' not found" and reports.
    QString name() const { return objectName(); }
    void setName(const QString& name) { setObjectName(name); }

    // ---- field definitions -------------------------------------------
    // Definitions may change only while the table is closed.
    void addField(const FieldDef& def);
    void setFieldDefs(const std::vector<FieldDef>& defs);
    void clearFields();
    const std::vector<FieldDef>& fieldDefs() const { return m_fields; }
    FieldDef& fieldDef(int index) { return m_fields.at(static_cast<size_t>(index)); }
    FieldDef& fieldDef(const QString& name);
    int fieldCount() const { return static_cast<int>(m_fields.size()); }
    int findField(const QString& name) const; // -1 when missing (case-insensitive)
    bool hasField(const QString& name) const { return findField(name) >= 0; }
    // Fields defined in code before opening ("persistent" fields) versus
    // fields made from a query's columns or a packet's metadata.
    bool hasPersistentFields() const { return m_persistent; }

    Field field(int index);
    // Unknown names raise "<name>: Field 'X' not found".
    Field fieldByName(const QString& name);
    // Shortcuts: value of the current row (or the edit buffer).
    const DbValue& value(const QString& name) const;
    const DbValue& value(int index) const;
    void setValue(const QString& name, const DbValue& v);

    // ---- opening and closing ------------------------------------------
    // Creates the table empty from its field definitions.
    void createDataSet();
    // With a provider: fetches its query's rows (command text and params as
    // set here). Without one: reads the file name when set and present,
    // else creates an empty table (like createDataSet) when fields are
    // defined, otherwise raises.
    void open();
    // Writes the table to its file name when one is set and the rows
    // changed (or the file is missing), then discards rows and change log;
    // persistent field definitions stay, the others go.
    void close();
    bool isActive() const { return m_state != DataSetState::Inactive; }
    DataSetState state() const { return m_state; }
    bool isEditing() const { return m_state == DataSetState::Edit || m_state == DataSetState::Insert; }

    // Fills the table from a query (opened here when not active): fields
    // from its columns unless fields are defined in code, one row per
    // record, nothing in the change log.
    void loadFromQuery(Query& query);
    // Copies definitions and rows of another table (no change log).
    void copyFrom(const ClientDataSet& other);

    // ---- provider --------------------------------------------------------
    void setProvider(DataSetProvider* provider) { m_provider = provider; }
    DataSetProvider* provider() const { return m_provider; }
    // SQL the provider runs instead of its own (when it allows it).
    void setCommandText(const QString& sql) { m_commandText = sql; }
    const QString& commandText() const { return m_commandText; }
    // Parameters of the provider's query. A parameter named DB receives the
    // client-database number at every open.
    void setParam(const QString& name, const DbValue& value);
    const std::vector<std::pair<QString, DbValue>>& params() const { return m_params; }
    void clearParams() { m_params.clear(); }
    // Applies the change log through the provider (see DataSetProvider).
    // maxErrors < 0: try every change; otherwise stop after more failures
    // than that.
    ApplyResult applyUpdates(int maxErrors = -1);

    // ---- navigation -----------------------------------------------------
    int recordCount() const { return static_cast<int>(m_view.size()); }
    bool isEmpty() const { return m_view.empty(); }
    // 0-based position of the current row in the visible order; -1 when empty.
    int currentRow() const { return m_cur; }
    // Moves to a row (clamped); posts a pending edit first.
    void moveTo(int row);
    int recNo() const { return m_cur + 1; }
    void first();
    void last();
    bool next();  // false (and eof) when already on the last row
    bool prior(); // false (and bof) when already on the first row
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }

    // ---- editing ----------------------------------------------------------
    void insert();  // new row before the current one
    void append();  // new row at the end
    void edit();
    void post();
    void cancel();
    void deleteRecord();
    // Appends and posts a whole row; values in field order, missing ones NULL.
    void appendRecord(const std::vector<DbValue>& values);
    // Removes every row and the change log with them: nothing of it is
    // applied to the database afterwards.
    void emptyDataSet();
    void checkBrowseMode(); // posts a pending edit or insert

    // ---- hooks ------------------------------------------------------------
    using Hook = std::function<void(ClientDataSet&)>;
    enum class PostErrorAction { Fail, Abort };
    using PostErrorHook = std::function<PostErrorAction(ClientDataSet&, const std::exception&)>;
    void setOnNewRecord(Hook h) { m_onNewRecord = std::move(h); }
    void setBeforePost(Hook h) { m_beforePost = std::move(h); }
    void setAfterPost(Hook h) { m_afterPost = std::move(h); }
    void setBeforeDelete(Hook h) { m_beforeDelete = std::move(h); }
    void setAfterOpen(Hook h) { m_afterOpen = std::move(h); }
    // Called when a post fails; Abort turns the failure into a silent Abort.
    void setOnPostError(PostErrorHook h) { m_onPostError = std::move(h); }
    // Called by applyUpdates for each refused row, after the apply has
    // rolled back: Cancel undoes that row's change; Correct, Skip and the
    // rest keep it in the change log for the next try; Abort stops asking.
    enum class ReconcileAction { Skip, Abort, Merge, Correct, Cancel, Refresh };
    using ReconcileHook = std::function<ReconcileAction(ClientDataSet&, const ReconcileError&)>;
    void setOnReconcileError(ReconcileHook h) { m_onReconcileError = std::move(h); }

    // ---- indexes, search, sort, filter ---------------------------------
    void addIndex(const IndexDef& def);
    void deleteIndex(const QString& name);
    const std::vector<IndexDef>& indexDefs() const { return m_indexes; }
    // The index in force (empty = insertion order).
    void setIndexName(const QString& name);
    const QString& indexName() const { return m_indexName; }
    // A temporary ascending order on the given fields ("A;B").
    void setIndexFieldNames(const QString& fields);
    QString indexFieldNames() const;
    // Sorts by one field; the same as setIndexFieldNames with one field,
    // descending when asked.
    void sortBy(const QString& field, bool descending = false);
    // Exact search on the fields of the index in force (the first
    // values.size() of them); moves there when found.
    bool findKey(const std::vector<DbValue>& values);
    // Moves to the first row whose key is >= values (text values match as
    // prefixes); to the end when every key is smaller.
    void findNearest(const std::vector<DbValue>& values);
    // Searches the visible rows in their order; moves there when found.
    bool locate(const QString& fields, const std::vector<DbValue>& values, unsigned options = LocateDefault);
    // The value of resultField in the first row matching, or NULL; the
    // current row does not move.
    DbValue lookup(const QString& fields, const std::vector<DbValue>& values, const QString& resultField);

    using RowFilter = std::function<bool(const RecordView&)>;
    void setFilter(RowFilter filter);
    // A filter text (see FilterExpression); replaces the predicate.
    void setFilterText(const QString& text);
    const QString& filterText() const { return m_filterText; }
    void setFiltered(bool on);
    bool isFiltered() const { return m_filtered && m_filter != nullptr; }

    // ---- change log -------------------------------------------------------
    // False: edits change rows in place without logging (as after loading).
    void setLogChanges(bool on) { m_logChanges = on; }
    bool logChanges() const { return m_logChanges; }
    int changeCount() const;
    UpdateStatus updateStatus() const; // of the current row
    // The log in the order the changes were made.
    std::vector<ChangeEntry> changes() const;
    void cancelUpdates();  // undoes every change
    void revertRecord();   // undoes the current row's change
    // Undoes the change of the row identified by the log (deleted rows too).
    bool revertChange(const void* rowId);
    void mergeChangeLog(); // accepts every change as the new original

    // ---- the surrogate-key rule ----------------------------------------
    // Name of the key field ("PK_..."), empty when there is none.
    QString keyField();
    // Name of the client-database field ("DB"), empty when there is none.
    QString dbField();
    // The client-database number new rows and a DB parameter receive; the
    // shell installs the register's, the default is -1.
    static void setClientDbSource(std::function<std::int64_t()> source);
    static std::int64_t clientDbNumber();
    // A plain table (the platform's own, as pick lists and the court-service
    // screens use): no temporary key, no client-database defaults, no DB
    // parameter override, no design-mode report. The field and index rules
    // still apply.
    void setPlain(bool on) { m_plain = on; }
    bool isPlain() const { return m_plain; }

    // ---- XML data packets -------------------------------------------------
    // Loads a packet (fields, rows, saved change log). A malformed,
    // truncated or unknown packet raises a DataSetError and leaves the
    // table closed and empty.
    void loadFromFile(const QString& path);
    void loadFromXml(const QByteArray& xml);
    // Appends the rows of a packet whose fields match (by name) to the
    // open table; a packet that cannot be read raises and adds nothing.
    void appendDataPacket(const QByteArray& xml);
    // Writes the packet (UTF-8) with the change log when one exists; the
    // file is replaced only once it is written completely.
    void saveToFile(const QString& path) const;
    QByteArray toXml(bool withChangeLog = true) const;
    // The file a table loads from and saves to (like the platform's
    // FileName): open() reads it when set and present; close() and the
    // destructor write the table to it when its rows changed since it
    // opened or the file is missing (a failed save on destruction is
    // ignored).
    void setFileName(const QString& path) { m_fileName = path; }
    const QString& fileName() const { return m_fileName; }

    // For the provider and the model.
    struct Row;
    const std::vector<DbValue>& rowValues(int row) const; // visible row
    UpdateStatus rowStatus(int row) const;
    // Sets a value of a visible row from a grid: moves there, edits, posts.
    void setRowValue(int row, int field, const DbValue& v);
    // Converts a value to what a field of this type holds.
    DbValue coerce(int field, const DbValue& v) const;
    // coerce() for a value read from a packet: an amount the field cannot
    // hold is a packet error naming the field.
    DbValue coerceLoaded(int field, const DbValue& v) const;

signals:
    void aboutToReset();    // rows and fields are about to change wholesale
    void reset();           // rows and fields changed wholesale
    void rowChanged(int row);       // values of a visible row changed in place
    void aboutToInsertRow(int row); // a row is about to appear at this position
    void rowInserted(int row);
    void aboutToRemoveRow(int row); // the visible row at this position is about to go
    void rowRemoved(int row);
    void currentChanged(int row);
    // The table opened, closed, or entered or left edit or insert state.
    void stateChanged();
    // A field of the row being edited (or inserted) took a new value.
    void fieldChanged(int field);

private:
    friend class Field;
    friend class DataSetProvider;
    void requireActive() const;
    void requireNotEmpty() const;
    Row* currentRecord() const;
    std::vector<int> fieldList(const QString& names) const;
    void rebuildView(const Row* keepOn);
    bool rowVisible(const Row& r) const;
    const IndexDef* activeIndex() const;
    struct KeyPart {
        int field;
        bool descending;
        bool noCase;
    };
    std::vector<KeyPart> sortKey() const;
    // Compares the first `parts` parts of two rows' keys (all when < 0).
    static int compareKeys(const std::vector<DbValue>& a, const std::vector<DbValue>& b,
                           const std::vector<KeyPart>& key);
    void removeFromView(const Row* r);
    bool valuesVisible(const std::vector<DbValue>& values) const;
    int viewPositionFor(const std::vector<DbValue>& values, int unsortedPos) const;
    bool fitsAt(int pos, const std::vector<DbValue>& values) const;
    int placeInView(Row* r, int unsortedPos);
    void checkUnique(const std::vector<DbValue>& values, const Row* self) const;
    bool hasUniqueIndex() const;
    void checkRequired() const;
    void beginNewRecord(bool append);
    void newRecordDefaults();
    void generateTemporaryKey(int keyIndex);
    void reportEmptyRequired() const;
    void preparaCampoChave(int index);
    void setRows(std::vector<std::unique_ptr<Row>> rows, std::vector<std::unique_ptr<Row>> deleted);
    void activate();
    void calculateFields(std::vector<DbValue>& values) const;
    void saveIfChanged() const noexcept;
    void compileFilterText();
    void notifyCurrent();
    void clearAll();
    void discard(); // closes without saving to the file name
    // Reads a packet from the start of `in` piece by piece, building the
    // table's rows as they come; the table, emptied first, takes them only
    // once the whole packet has been read.
    void loadPacket(QIODevice& in);
    void writePacket(QIODevice& out, bool withChangeLog) const;
    struct LocateCache;
    void invalidateLocate();
    void locateAdd(Row* r);
    void locateRemove(Row* r);

    std::vector<FieldDef> m_fields;
    std::vector<std::unique_ptr<Row>> m_rows;    // live rows in insertion order
    std::vector<std::unique_ptr<Row>> m_deleted; // deleted rows kept for the log
    std::vector<Row*> m_view;                    // visible rows in index order
    std::vector<DbValue> m_buffer;               // the row being edited
    std::vector<IndexDef> m_indexes;
    QString m_indexName;
    std::vector<KeyPart> m_indexFields; // from setIndexFieldNames
    RowFilter m_filter;
    bool m_filtered = false;
    QString m_filterText;
    DataSetState m_state = DataSetState::Inactive;
    int m_cur = -1;
    int m_insertAt = -1; // view position of a row being inserted
    bool m_eof = true;
    bool m_bof = true;
    bool m_logChanges = true;
    bool m_persistent = false;
    bool m_plain = false;
    std::uint64_t m_nextSequence = 1;
    QString m_fpk; // key field name, empty until found
    QString m_fdb; // client-database field name, empty until found
    DataSetProvider* m_provider = nullptr;
    QString m_commandText;
    std::vector<std::pair<QString, DbValue>> m_params;
    QString m_fileName;
    bool m_changedSinceOpen = false; // rows changed since the table opened
    std::unique_ptr<LocateCache> m_locate;
    Hook m_onNewRecord, m_beforePost, m_afterPost, m_beforeDelete, m_afterOpen;
    PostErrorHook m_onPostError;
    ReconcileHook m_onReconcileError;
};
