#pragma once

#include "generation/RecordLayout.h"

#include <QHash>
#include <QString>
#include <span>

class Query;

// How a field of an expenditure record is made from its source value; each
// form is one of the frame's formatter chains.
enum class FieldForm {
    Unit,        // CodigoUnidadeGestora of the entity code, as it returns it
    Text,        // LimpaTexto, AlinhaEsquerda n
    Number,      // FormataNumero n, AlinhaEsquerda n
    Money,       // FormataDecimal 2, FormataNumero 16, AlinhaEsquerda 16
    SignedMoney, // FormataDecimal 2, FormataNumeroComSinal 16, AlinhaEsquerda 16
    Date,        // FormataData, AlinhaEsquerda 8
    Year,        // the date's four-digit year, AlinhaEsquerda 4
    Literal,     // AlinhaEsquerda n of the value as it stands
    Commitment,  // FormatarNumeroEmpenho, FormataNumero n, AlinhaEsquerda n
    Verbatim,    // the value as it stands, no formatter at all
};

// One field of an expenditure record table, written compactly: its form,
// its width and where its value comes from. The source is a column of the
// record-source query ("NEMPG"), a value the writer's row rules worked out
// ("@SUBELEMENTO"), a run variable ("$EXERCICIO", "$COMPLEMENTO") or a
// constant ("=000000").
struct ExpField {
    FieldForm form;
    int width;
    const char* source;
    // FieldMark: key fields and amounts that merge (RecordField), and
    // NumberField for a number the row rules formatted, whose form is then
    // Literal.
    unsigned marks = NoMark;
};

using ExpRecordTable = std::span<const ExpField>;

// The frame's record layout of a table.
// With signedValues, every money field is written with its sign.
RecordLayout makeRecordLayout(ExpRecordTable fields, bool signedValues = false);

// Values a writer's row rules work out for the record ("@NAME" sources).
using DerivedValues = QHash<QString, QString>;

// The row a record is made from: the query's current row with the derived
// values beside its columns.
class DerivedRow : public RowAccess {
public:
    DerivedRow(const Query& q, const DerivedValues& derived) : m_q(q), m_derived(derived) {}
    DbValue value(const QString& column) const override;

private:
    const Query& m_q;
    const DerivedValues& m_derived;
};
