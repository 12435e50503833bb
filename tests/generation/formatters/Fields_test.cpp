#include "generation/RunVariables.h"
#include "generation/files/Fields.h"

#include <gtest/gtest.h>

#include <type_traits>

using namespace Fields;

namespace {

QString utf8(const char* s)
{
    return QString::fromUtf8(s);
}

struct FieldCase {
    const char* what;
    RecordField field;
    QString name;
    QString expected;
    unsigned marks;
};

} // namespace

// A name without a source does not make a field: the first argument is
// always the name the error log shows, the court's description, and a
// column (`coluna`, its spelling checked when the program is compiled) is
// only ever a source: no field is named by the column it reads.
static_assert(!std::is_invocable_v<const Form&, const char*, int, unsigned>);
static_assert(!std::is_invocable_v<const Form&, const char*, unsigned>);
static_assert(!std::is_invocable_v<const Form&, const char*>);
static_assert(!std::is_invocable_v<const Form&, Coluna, int, unsigned>);
static_assert(!std::is_invocable_v<const Form&, Coluna, unsigned>);
static_assert(std::is_invocable_v<const Form&, const char*, int, const char*, unsigned>);
static_assert(std::is_invocable_v<const Form&, const char*, int, Coluna, unsigned>);
static_assert(!std::is_invocable_v<const Form&, Coluna, int, const char*>);
static_assert(!std::is_convertible_v<const char*, Coluna>);

// One word means one thing in every family's record tables: a field's name
// comes first (or the column that is its name and source), then its width
// (unless the form fixes it), its source and its marks; `texto` is cleaned
// by the record layout and `literal` is written as stored, whatever file
// copies the field.
TEST(Fields, EveryFormMeansOneThingInOneArgumentOrder)
{
    MapRow row{{"NOME", utf8("São João d'Oeste")},
               {"HISTORICO", utf8("Pago/50%")},
               {"UNIDADE", "201"},
               {"VALOR", Decimal(-12345, 2)},
               {"DATAE", QDate(2025, 3, 31)},
               {"DOC", "12.345.678/0001-95"},
               {"VAZIO", DbValue()}};
    const RecordContext ctx{row};
    const FieldCase cases[] = {
        {"a text cleaned", texto("nome", 12, "NOME"), utf8("nome"), utf8("SAO JOAO D O"), NoMark},
        {"the same text as stored", literal("nome", 12, "NOME"), utf8("nome"), utf8("São João d'O"), NoMark},
        {"a text cleaned, blanks on the left", textoADireita("histórico", 18, coluna("HISTORICO"), KeyField),
         utf8("histórico"), utf8("  PAGO 50 PORCENTO"), KeyField},
        {"a code read from a column checked when compiled", numero("unidade", 5, coluna("UNIDADE"), KeyField),
         utf8("unidade"), utf8("00201"), KeyField},
        {"a code read from another column", numero("unidade orçamentária", 5, "UNIDADE"), utf8("unidade orçamentária"),
         utf8("00201"), NoMark},
        {"a date, eight wide", data("data", "DATAE", KeyField), utf8("data"), utf8("31032025"), KeyField},
        {"a date of a column checked when compiled", data("data", coluna("DATAE")), utf8("data"), utf8("31032025"),
         NoMark},
        {"an amount, sixteen wide", valor("valor", coluna("VALOR"), SumField), utf8("valor"), utf8("0000000000123,45"),
         SumField},
        {"an amount with its sign", valorComSinal("valor", "VALOR"), utf8("valor"), utf8("-000000000123,45"), NoMark},
        {"an amount with its sign in a signed layout", valorOuComSinal("valor", "VALOR", SumField, true), utf8("valor"),
         utf8("-000000000123,45"), SumField},
        {"an amount without it in another", valorOuComSinal("valor", "VALOR", SumField, false), utf8("valor"),
         utf8("0000000000123,45"), SumField},
        {"the opposite of an amount", valor("estornado", oposto("VALOR")), utf8("estornado"), utf8("0000000000123,45"),
         NoMark},
        {"the opposite of a missing amount", valor("estornado", oposto("VAZIO")), utf8("estornado"),
         utf8("0000000000000,00"), NoMark},
        {"a CNPJ's digits", cnpj("cnpj", "DOC", KeyField), utf8("cnpj"), utf8("12345678000195"), KeyField},
        {"the year of a date", anoDe("ano do empenho", "DATAE", NumberField | KeyField), utf8("ano do empenho"),
         utf8("2025"), NumberField | KeyField},
        {"the year of a date of a column checked when compiled", anoDe("ano", coluna("DATAE"), KeyField), utf8("ano"),
         utf8("2025"), KeyField},
        {"a constant as wide as it is", constante("marca", "S"), utf8("marca"), utf8("S"), NoMark},
        {"zeros", zeros("zeros", 4), utf8("zeros"), utf8("0000"), NoMark},
        {"any chain", campo("unidade", 6, {Fmt::FormataNumero}, "UNIDADE"), utf8("unidade"), utf8("000201"), NoMark},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.field.name, c.name);
        EXPECT_EQ(c.field.marks, c.marks);
        EXPECT_EQ(RecordLayout::formatField(c.field, ctx), c.expected);
        EXPECT_EQ(c.field.width, c.expected.size());
    }
}

// The record's amounts with their sign (the 2020 to 2022 layouts of some
// files), nothing else changed; a field written only in some periods.
TEST(Fields, SignedMoneyAndConditionalFields)
{
    const RecordLayout record = join({{numero("unidade", 5, coluna("UNIDADE"), KeyField),
                                       valor("valor", coluna("VALOR"), SumField)},
                                      {writtenWhen(complemento("complemento"), [](const RecordContext& ctx) {
                                          return ctx.row.value("COM").asBool();
                                      })}});
    MapRow row{{"UNIDADE", "7"}, {"VALOR", Decimal(-500, 2)}, {"COM", true}};
    const RunVariables run;
    const RecordContext ctx{row, nullptr, &run};
    EXPECT_EQ(record.width(), 27);
    EXPECT_EQ(withSignedMoney(record).format(ctx), utf8("00007") + utf8("-000000000005,00") + utf8("000000"));
    EXPECT_EQ(record.format(ctx), utf8("00007") + utf8("0000000000005,00") + utf8("000000"));
    row.set("COM", false);
    EXPECT_EQ(record.format(ctx), utf8("00007") + utf8("0000000000005,00"));
}
