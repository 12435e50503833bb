#pragma once

#include "platform/db/DbValue.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

class GeneratorDataModule;
class Query;
struct RunVariables;

// The values of the row a record is made from, by column name.
class RowAccess {
public:
    virtual ~RowAccess() = default;
    virtual DbValue value(const QString& column) const = 0;
    // Whether the row has that column (or a derived value of that name).
    virtual bool hasColumn(const QString& column) const = 0;
    // The columns of the record source's row, in order (none for a row
    // made by hand).
    virtual QStringList columnNames() const { return {}; }
};

// The current row of a query.
class QueryRow : public RowAccess {
public:
    explicit QueryRow(const Query& q) : m_q(q) {}
    DbValue value(const QString& column) const override;
    bool hasColumn(const QString& column) const override;
    QStringList columnNames() const override;

private:
    const Query& m_q;
};

// A row given by hand (tests, records computed by a writer).
class MapRow : public RowAccess {
public:
    MapRow() = default;
    MapRow(std::initializer_list<std::pair<QString, DbValue>> values);
    void set(const QString& column, const DbValue& v) { m_values.insert(column.toUpper(), v); }
    DbValue value(const QString& column) const override;
    bool hasColumn(const QString& column) const override { return m_values.contains(column.toUpper()); }
    QStringList columnNames() const override;

private:
    QHash<QString, DbValue> m_values;
};

// The host rows a record source reads, as the source names them: the
// movement each row of the source stands for (a commitment, a liquidation,
// a payment of a liquidation, a revenue entry), by the host's table and the
// columns of the row that hold its key (the entity's with them where a
// consolidated export reads several entities), and, where a row of the
// source is one share of its movement (a split row of a payment, or the
// split rows of one account and day), the columns that hold the share's
// key. Two records of one court key are told apart by these values, never
// by how their fields write: two commitments stored under one number are
// two rows, however alike they write.
//
// - every column equal: the same host row read twice (a join that repeats
//   it): one record, its amounts counted once;
// - the movement's columns equal, the share's not: shares of one movement,
//   added up where the record table sums;
// - the movement's columns differ: two movements under one court key, both
//   refused with their amounts, whether the table sums or not.
//
// A source whose rows are whole movements names no share: two of its rows
// of one movement are the same row read twice. A source that makes its
// rows distinct (DISTINCT, GROUP BY) from rows with no key of their own it
// selects (a bank account's balance lines, the groups of a transfer) says
// so: each of its rows is then a share of its movement of its own (two rows
// of a distinct source are never the same row, however alike).
struct HostRows {
    QString table{};        // the movement's table at the host ("DESSUB")
    QStringList movement{}; // the row's columns holding the movement's key
    QStringList share{};    // the row's columns holding the share's key; empty: a row is the whole movement
    bool distinctRows = false; // each row is a share of its own (never one row read twice)
    // The row's columns holding the primary key of the host row it reads,
    // in the key's order, for a source whose row is one host row (a
    // liquidation): the run's ledger (RunLedger) knows the row by them.
    // Empty: the source's rows are not kept in the ledger.
    QStringList key{};
    // For a source whose row adds up several host rows (a group, a
    // DISTINCT): the row's column holding the keys of every host row it is
    // made of, as the host's LIST() gives them: the rows separated by
    // commas, a row's key values (in the key's order) by '|'
    // (`LIST(A.PKEMP || '|' || A.NUMSUB)`). Each is kept in the ledger as
    // `key` keeps one.
    QString keyList{};

    bool named() const { return !table.isEmpty() && !movement.isEmpty(); }
    // Every column it names.
    QStringList columns() const { return movement + share; }
};

// What a field's source and condition can look at: the row, the data module
// (its services, e.g. CodigoUnidadeGestora) and the run variables.
struct RecordContext {
    const RowAccess& row;
    GeneratorDataModule* dm = nullptr;
    const RunVariables* vars = nullptr;
};

// One step of a field's formatter chain; steps that take a width use the
// field's width.
enum class Fmt {
    LimpaTexto,
    RetiraAcentos,
    RetiraQuebraLinha,
    SomenteNumeros,
    FormataNumero,          // to the width
    FormataNumeroComSinal,  // to the width
    FormataDecimal2,        // the value as a decimal, two places, comma
    FormataData,            // the value as a date, ddmmyyyy
    AlinhaEsquerda,         // to the width
    AlinhaDireita,          // to the width
    ZerosEsquerda,          // to the width
    PreencheZeros,          // to the width, never cut
};

using FieldSource = std::function<DbValue(const RecordContext&)>;
using FieldCondition = std::function<bool(const RecordContext&)>;

// What the frame knows of a field beyond its text (RecordField::marks, or'ed).
enum FieldMark : unsigned {
    NoMark = 0,
    // Part of the record's key in the court's table: two records of one file
    // whose key fields are all equal are one record to the court, which
    // refuses the second. The frame merges the second into the first when
    // the two differ only in amounts (SumField) and details kept once
    // (FirstKeptField), and refuses it with an error row naming what
    // differs otherwise.
    KeyField = 1u << 0,
    // An amount that records sharing a key add up when they merge; its
    // source gives a number (the sum is formatted again by the field's chain).
    SumField = 1u << 1,
    // A number, code or amount whose source formatted it already, so that
    // its chain has no numeric step: like the fields whose chain has one, a
    // value longer than the field is refused, never cut.
    NumberField = 1u << 2,
    // A detail the record holds once and the court does not key on (the
    // first cheque of a payment made of several): when records sharing a
    // key merge, the first record's value stays.
    FirstKeptField = 1u << 3,
    // A key field for which zero (or blank) is a value the court's table
    // gives it (a code whose first item is 0), not a value missing: every
    // other key field that comes out all zeros or blank keeps its record out
    // (FileWriter::writeRecord).
    ZeroKeyField = 1u << 4,
    // The record's amount where its table adds up none (a commitment's, a
    // liquidation's): what the error row names as kept out of the file when
    // the record is refused. A record of one SumField names that one.
    AmountField = 1u << 5,
    // A field that tells the sign of an amount the record writes without
    // one (a revenue level's movement "2", a transfer's sign): the record's
    // amount keeps its sign where the error log adds it to another's, as
    // an amount written with its sign does (RecordLayout::amountsWithoutSign).
    SignField = 1u << 6,
};

// One field of a record: its width, the chain of formatters applied in
// order to its source value, and, for fields that only some records carry,
// the condition under which it is written.
//
// A field must come out exactly its width. Texts (a chain without a numeric
// step and no NumberField mark) are cut to it, as the court's layouts take
// their first characters; a number, code, amount or date that does not fit
// keeps the record out of the file (FileWriter::writeRecord). Whatever the
// chain, the value's control characters (line breaks, tabs, NUL, DEL...)
// become blanks before the width is applied: a record is always one line of
// its width.
struct RecordField {
    QString name{};               // the court's name of the field
    int width = 0;
    std::vector<Fmt> chain{};
    FieldSource source{};
    FieldCondition when{};        // empty: always written
    unsigned marks = NoMark;      // FieldMark

    // A value longer than the field is refused rather than cut.
    bool refusesCut() const;
};

// A field of a formatted record that did not come out its width: a number
// too long for it, or a value given as it stands (Chain::raw) that is not
// exactly as wide.
struct FieldMisfit {
    int number = 0;         // its place among the record's written fields, from 1
    int position = 0;       // its first character in the layout's record, from 1
    QString name;
    int width = 0;
    QString value;          // the value as it would have been written, uncut
};

// An amount of a record that merges with the records of the same key.
struct FieldSum {
    int number = 0;         // as in FieldMisfit
    QString name;
    int offset = 0;         // its first character in the record, from 0
    int width = 0;
    std::vector<Fmt> chain;
    bool refusesCut = true;
    Decimal value;
};

class RecordLayout;

// Where a written field stands in a formatted record.
struct FieldSpan {
    int field = 0;          // its index among the record table's fields
    int offset = 0;         // its first character in the record, from 0
    int width = 0;
};

// A record formatted by its table, with what the frame checks before keeping
// it. The spans locate fields in `text` when every field came out its width
// (no misfit); names come from the table that built the record.
struct FormattedRecord {
    QString text;                       // the fields joined, without the end of record
    std::vector<FieldMisfit> misfits;   // empty: every field came out its width
    QString key;                        // the key fields' texts; empty when the table marks none
    std::vector<FieldSpan> keyFields;   // the key fields
    std::vector<FieldSum> sums;         // the SumField fields
    // The fields two records sharing a key must agree on to merge: neither
    // key, nor amount, nor a detail kept once.
    std::vector<FieldSpan> compared;
    // The key fields that came out all zeros or blank (the value missing at
    // the source), ZeroKeyField aside: the record has no key the court can
    // take.
    std::vector<FieldMisfit> blankKeys;
    // The AmountField's value, taken to the cent as the record writes it.
    std::optional<Decimal> amount;

    // The record's one amount: its AmountField, else its one SumField.
    std::optional<Decimal> recordAmount() const;

    // The key fields' names (from the table that built the record) and
    // texts, trimmed.
    QStringList keyNames(const RecordLayout& layout) const;
    QStringList keyValues() const;
};

// The usual chains (inline, so that record tables defined at namespace
// scope in any file may use them).
namespace Chain {
inline const std::vector<Fmt> text{Fmt::LimpaTexto, Fmt::AlinhaEsquerda};
inline const std::vector<Fmt> textRight{Fmt::LimpaTexto, Fmt::AlinhaDireita};
// No cleaning: literals, codes and texts written as stored.
inline const std::vector<Fmt> plain{Fmt::AlinhaEsquerda};
inline const std::vector<Fmt> plainRight{Fmt::AlinhaDireita};
inline const std::vector<Fmt> number{Fmt::FormataNumero, Fmt::AlinhaEsquerda};
// The money of width 16 without sign.
inline const std::vector<Fmt> money{Fmt::FormataDecimal2, Fmt::FormataNumero, Fmt::AlinhaEsquerda};
// The money of width 16 with its sign (2020 to 2022).
inline const std::vector<Fmt> signedMoney{Fmt::FormataDecimal2, Fmt::FormataNumeroComSinal, Fmt::AlinhaEsquerda};
// ddmmyyyy, width 8.
inline const std::vector<Fmt> date{Fmt::FormataData, Fmt::AlinhaEsquerda};
// Width 14.
inline const std::vector<Fmt> cnpj{Fmt::LimpaTexto, Fmt::RetiraAcentos, Fmt::FormataNumero, Fmt::AlinhaEsquerda};
// Nothing: the value as delivered (it must be exactly as wide).
inline const std::vector<Fmt> raw{};
} // namespace Chain

// Sources.
namespace Src {
// A column of the row (or the rules' derived value of that name).
FieldSource col(const QString& column);
// A constant.
FieldSource lit(const QString& value);
// The court unit code of the row's entity column (CodigoUnidadeGestora).
FieldSource unidadeGestora(const QString& entityColumn);
// The run's six-character constant wComplemento ("000000").
FieldSource complemento();
// The run's exercise wExercicio.
FieldSource exercicio();
// The four-digit year of a date column ("1899" for an empty date, the
// platform's zero date).
FieldSource yearOf(const QString& dateColumn);
// A commitment number in the court's form for the client's number format
// (FormatarNumeroEmpenho with wFormatoEmpenho).
FieldSource empenho(const QString& column);
// Anything computed from the context.
FieldSource fn(std::function<DbValue(const RecordContext&)> f);
} // namespace Src

// A record: the ordered list of its fields. A writer keeps one per group of
// layout years and formats each row with it.
class RecordLayout {
public:
    RecordLayout() = default;
    RecordLayout(std::initializer_list<RecordField> fields) : m_fields(fields) {}
    explicit RecordLayout(std::vector<RecordField> fields) : m_fields(std::move(fields)) {}

    const std::vector<RecordField>& fields() const { return m_fields; }
    RecordLayout& add(RecordField f)
    {
        m_fields.push_back(std::move(f));
        return *this;
    }
    // Sum of the widths of every field (conditional ones included): the
    // record length of the court's layout.
    int width() const;
    // Sum of the widths of the fields written for this context.
    int width(const RecordContext& ctx) const;

    // Whether the records write their amount (AmountField, SumField)
    // without sign and no field tells one (SignField): a reduction of
    // 2.500,00 is written 2.500,00, as an increase of 50.000,00 is written
    // 50.000,00, so the two records kept out hold 52.500,00 of the file, not
    // their net. False for a table without amounts.
    bool amountsWithoutSign() const;

    // The record's text (without the end of record).
    QString format(const RecordContext& ctx) const;
    // The record's text with its misfits, key and amounts.
    FormattedRecord build(const RecordContext& ctx) const;
    static QString formatField(const RecordField& field, const RecordContext& ctx);
    // Applies a chain to a value with the given width.
    static QString apply(const std::vector<Fmt>& chain, int width, const DbValue& value);
    // Applies a field's chain into `text`; false when the value does not fit
    // the width (RecordField), `uncut` then holding what the field would
    // have held uncut.
    static bool applyFitting(const std::vector<Fmt>& chain, int width, bool refusesCut, const DbValue& value,
                             QString& text, QString& uncut);

private:
    static QString applyChain(const std::vector<Fmt>& chain, int width, const DbValue& value, bool* cut);

    std::vector<RecordField> m_fields;
};
