#pragma once

#include <QHash>
#include <QString>
#include <span>
#include <vector>

class GeneratorDataModule;
class Query;

// How a field of an expenditure record is made from its source value.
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

// One field of a record table: its form, its width and where its value
// comes from. The source is a column of the record-source query ("NEMPG"),
// a value the writer's row rules worked out ("@SUBELEMENTO"), a run variable
// ("$EXERCICIO", "$COMPLEMENTO") or a constant ("=000000").
struct FieldSpec {
    FieldForm form;
    int width;
    const char* source;
};

using RecordTable = std::span<const FieldSpec>;

// Values a writer's row rules work out for the record ("@NAME" sources).
using DerivedValues = QHash<QString, QString>;

// Formats the records of one file: the columns of the record table are
// looked up once in the opened query, then each call gives the record of the
// current row, every field in order as its form says (CR LF not included).
class RecordFormatter {
public:
    RecordFormatter(RecordTable fields, const Query& query);
    QString format(const Query& row, const DerivedValues& derived, GeneratorDataModule& dm) const;

private:
    struct Bound {
        const FieldSpec* spec;
        int column = -1;   // index in the query, for a column source
        QString key;       // derived key, constant or run variable name
        char kind = 'c';   // 'c' column, '@' derived, '=' constant, '$' run variable
    };
    std::vector<Bound> m_fields;
    int m_width = 0;
};

// The width of a record of this table.
int recordWidth(RecordTable fields);
