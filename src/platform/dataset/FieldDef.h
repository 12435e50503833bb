#pragma once

#include "platform/db/DbValue.h"

#include <QString>
#include <functional>
#include <optional>

class RecordView;

// The kinds of column an in-memory table holds, and the value each keeps:
//   String, FixedString, WideString, Memo     -> QString
//   SmallInt, Integer, LargeInt               -> 64-bit integer
//   Bcd, FmtBcd (exact, `scale` places), Currency (exact, 4 places) -> Decimal
//   Float                                     -> double
//   Date -> QDate, Time -> QTime, DateTime -> QDateTime, Boolean -> bool
//   Blob, Graphic                             -> QByteArray
enum class FieldType {
    String,      // variable text of at most `size` characters
    FixedString, // fixed text of `size` characters (CHAR)
    WideString,  // Unicode text of at most `size` characters
    SmallInt,
    Integer,
    LargeInt,
    Float,
    Currency,
    Bcd,
    FmtBcd,
    Date,
    Time,
    DateTime,
    Boolean,
    Memo,
    Blob,
    Graphic,
};

bool isTextType(FieldType t);
bool isIntegerType(FieldType t);
bool isDecimalType(FieldType t);
// Blobs and memos: never part of a WHERE clause or an index.
bool isBlobType(FieldType t);

// Which statements of an apply a field takes part in.
struct ProviderFlags {
    bool inUpdate = true; // written by INSERT and UPDATE
    bool inWhere = true;  // compared when updating by all columns
    bool inKey = false;   // compared when updating by key
};

// One column of an in-memory table.
struct FieldDef {
    QString name;
    FieldType type = FieldType::String;
    int size = 0;       // characters of a text; 0 elsewhere
    int precision = 0;  // digits of a Bcd/FmtBcd (0 = not stated)
    int scale = 0;      // places of a Bcd/FmtBcd
    bool required = false;
    bool unique = false;    // the column behind it is unique
    bool readOnly = false;
    bool visible = true;
    ProviderFlags providerFlags;
    QString displayLabel;   // caption in grids and messages; name when empty
    int displayWidth = 0;   // characters a grid gives it; 0 = from the size
    QString editMask;
    QString displayFormat;
    std::optional<Decimal> minValue; // range check of numeric fields
    std::optional<Decimal> maxValue;
    // A field computed from the other fields of its row whenever the row is
    // posted or loaded (stored with the row, never typed in).
    std::function<DbValue(const RecordView&)> calculate;
    // Where the column came from when loaded from a query.
    QString origin;         // table column behind it
    QString originTable;    // its table

    FieldDef() = default;
    FieldDef(QString n, FieldType t, int sz = 0, bool req = false)
        : name(std::move(n)), type(t), size(sz), required(req) {}

    QString displayName() const { return displayLabel.isEmpty() ? name : displayLabel; }
    // Builders for compact definitions: FieldDef::text("NOME", 80).withRequired()
    static FieldDef text(const QString& n, int size) { return FieldDef(n, FieldType::String, size); }
    static FieldDef fixed(const QString& n, int size) { return FieldDef(n, FieldType::FixedString, size); }
    static FieldDef integer(const QString& n) { return FieldDef(n, FieldType::Integer); }
    static FieldDef largeInt(const QString& n) { return FieldDef(n, FieldType::LargeInt); }
    static FieldDef decimal(const QString& n, int precision, int scale)
    {
        FieldDef f(n, FieldType::Bcd);
        f.precision = precision;
        f.scale = scale;
        return f;
    }
    static FieldDef date(const QString& n) { return FieldDef(n, FieldType::Date); }
    static FieldDef dateTime(const QString& n) { return FieldDef(n, FieldType::DateTime); }
    static FieldDef memo(const QString& n) { return FieldDef(n, FieldType::Memo); }
    static FieldDef boolean(const QString& n) { return FieldDef(n, FieldType::Boolean); }
    FieldDef& withRequired(bool r = true) { required = r; return *this; }
    FieldDef& withLabel(const QString& l) { displayLabel = l; return *this; }
    FieldDef& withWidth(int w) { displayWidth = w; return *this; }
    FieldDef& withKey(bool k = true) { providerFlags.inKey = k; return *this; }
    FieldDef& calculatedBy(std::function<DbValue(const RecordView&)> f)
    {
        calculate = std::move(f);
        providerFlags.inUpdate = false;
        providerFlags.inWhere = false;
        return *this;
    }
    bool isCalculated() const { return static_cast<bool>(calculate); }
};
