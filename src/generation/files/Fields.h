#pragma once

#include "generation/RecordLayout.h"

#include <QString>
#include <initializer_list>
#include <vector>

// The fields court files are made of, by the form the court's layouts give
// them: every writer family writes its record tables with these.
//
// One argument order for every form: the field's name, its width, where its
// value comes from, its marks (KeyField, SumField, NumberField,
// FirstKeptField: RecordLayout.h). A form whose width or source is fixed
// leaves it out (a date is 8 wide, the exercise is the run's).
//  - The name is the court's description of the field ("unidade
//    orçamentária"), what the error log names it by in every file, in
//    capitals ("CAMPO 3 - UNIDADE ORÇAMENTÁRIA"); never the column it
//    reads, which tells the user nothing. A form called with a name and no
//    source does not compile, nor one called with a column in place of the
//    name.
//  - The source is a column of the row (or a value the writer's rules
//    derive under that name) or any FieldSource (Src::…). A column may be
//    given as `coluna("UNIDADE")`, which takes only a column's spelling
//    (capitals, digits, _) when the program is compiled:
//    `numero("unidade orçamentária", 5, coluna("UNIDADE"), KeyField)`.
//
// One meaning per name. A text is cleaned by the record layout (`texto`:
// capitals without accents, quotes, slashes…, Fmt::LimpaTexto), or written
// as it stands (`literal`); nothing else cleans a text on its way to the
// file.
namespace Fields {

// A column the field reads, its spelling checked when the program is
// compiled. Made by `coluna`.
class Coluna {
public:
    const char* text() const { return m_text; }

private:
    friend consteval Coluna coluna(const char* column);
    constexpr explicit Coluna(const char* text) : m_text(text) {}
    const char* m_text;
};

// The column `column`, as a field's source. A text that is not a
// column's spelling (a description, with blanks or lower case) is refused
// when the program is compiled.
consteval Coluna coluna(const char* column)
{
    if (*column == '\0')
        throw "a column has a name";
    for (const char* c = column; *c; ++c)
        if (!((*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9') || *c == '_'))
            throw "a column is spelled in capitals, digits and _";
    return Coluna(column);
}

// Where a field's value comes from: a column (or derived value) of the
// row, or any source.
struct From {
    From(const char* column);
    From(const QString& column);
    From(Coluna column);
    From(FieldSource source) : source(std::move(source)) {}
    FieldSource source;
};

// Any chain, for a form the court's layouts give only one file (the usual
// ones follow).
RecordField campo(const char* name, int width, const std::vector<Fmt>& chain, From from, unsigned marks = NoMark);

// A form of field: its chain, and its width when the court's layouts fix
// it. Called with the field's name, its width (unless fixed), its source
// and its marks.
class Form {
public:
    constexpr explicit Form(const std::vector<Fmt>& chain, int fixedWidth = 0) : m_chain(&chain), m_width(fixedWidth) {}
    // A form of a width the record table gives.
    RecordField operator()(const char* name, int width, From from, unsigned marks = NoMark) const;
    // A form of a fixed width.
    RecordField operator()(const char* name, From from, unsigned marks = NoMark) const;

private:
    const std::vector<Fmt>* m_chain;
    int m_width;
};

// A code or number of `width` digits, zeros on the left; a value longer
// than the field keeps the record out.
inline constexpr Form numero{Chain::number};
// A text cleaned by the record layout, blanks on the right.
inline constexpr Form texto{Chain::text};
// A text cleaned by the record layout, blanks on the left.
inline constexpr Form textoADireita{Chain::textRight};
// A text typed over several lines, its lines joined with no blank between
// them, then cleaned by the record layout (as `texto`), blanks on the right.
inline const std::vector<Fmt> kLinhasJuntas{Fmt::RetiraAcentos, Fmt::RetiraQuebraLinha, Fmt::LimpaTexto,
                                            Fmt::AlinhaEsquerda};
inline constexpr Form textoDeLinhas{kLinhasJuntas};
// A text cleaned by the record layout (as `texto`) and cut to its first
// `length` characters, blanks up to the field's width: a layout that gives
// a text fewer characters than its field.
RecordField textoCortado(const char* name, int width, int length, From from, unsigned marks = NoMark);
// Part `part` (from 0) of a text typed over several lines, cleaned by the
// record layout as `textoDeLinhas` and laid out in fields of `width`
// characters, blanks on the right; `whenEmpty` when the text has no such
// part (a description the court takes in two fields).
RecordField parteDoTexto(const char* name, int width, int part, From from, const char* whenEmpty);
// A value as it stands (no cleaning), blanks on the right (NumberField: a
// number the writer formatted, refused when longer than the field).
inline constexpr Form literal{Chain::plain};
// A value as it stands, blanks on the left.
inline constexpr Form literalADireita{Chain::plainRight};
// A value as the query or source delivers it, exactly as wide as the field.
inline constexpr Form verbatim{Chain::raw};
// A date, ddmmyyyy.
inline constexpr Form data{Chain::date, 8};
// An amount of 16 without sign (withSignedMoney gives it its sign).
inline constexpr Form valor{Chain::money, 16};
// An amount of 16 with its sign, as the 2020 to 2022 layouts write some.
inline constexpr Form valorComSinal{Chain::signedMoney, 16};
// A CNPJ or CPF, its digits, 14.
inline constexpr Form cnpj{Chain::cnpj, 14};
// An amount of 16, with its sign when `signedMoney` (the years whose value
// fields may carry one).
RecordField valorOuComSinal(const char* name, From from, unsigned marks, bool signedMoney);
// A commitment number in the client's number format, seven digits.
RecordField empenho(const char* name, Coluna column, unsigned marks = NoMark);
RecordField empenho(const char* name, const char* column, unsigned marks = NoMark);
// The court unit code of the row's entity (EMPRESA), as the data module
// gives it, six characters.
RecordField unidadeGestora(const char* name, unsigned marks = NoMark);
// The four-digit year of a date column.
RecordField anoDe(const char* name, Coluna dateColumn, unsigned marks = NoMark);
RecordField anoDe(const char* name, const char* dateColumn, unsigned marks = NoMark);
// The run's exercise, four digits.
RecordField exercicio(const char* name, unsigned marks = NoMark);
// The run's trailing period piece, six characters.
RecordField complemento(const char* name);
// A constant text, as wide as it is (in a key, its zeros are a value:
// ZeroKeyField).
RecordField constante(const char* name, const char* value, unsigned marks = NoMark);
// `width` zeros.
RecordField zeros(const char* name, int width);

// The amount of a column with its sign turned (an amount the row holds
// negative, written as a positive one; a missing amount is 0,00).
FieldSource oposto(const char* column);

// The field written only when `condition` holds (a field of some periods).
RecordField writtenWhen(RecordField field, FieldCondition condition);

// The key a movement of a commitment opens its record with: the court
// unit, the commitment's year (`ano`: the year of its date, or the
// exercise), its budget unit and its number.
std::vector<RecordField> chaveDoEmpenho(RecordField ano);

// The fields of these lists, in order.
RecordLayout join(std::initializer_list<std::vector<RecordField>> parts);
// The record with its unsigned amounts written with their sign (the 2020 to
// 2022 layouts of some files).
RecordLayout withSignedMoney(const RecordLayout& record);

} // namespace Fields
