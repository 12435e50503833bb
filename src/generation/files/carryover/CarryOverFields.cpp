#include "generation/files/carryover/CarryOverFields.h"

#include "generation/Formatters.h"

using namespace funcoes_tce;

namespace CarryOverFields {

namespace {

QString name(const char* n)
{
    return QString::fromUtf8(n);
}

QString column(const char* c)
{
    return QString::fromLatin1(c);
}

} // namespace

RecordField unidadeGestora()
{
    return {QStringLiteral("unidade gestora"), 6, Chain::raw, Src::unidadeGestora(QStringLiteral("EMPRESA"))};
}

RecordField anoDoEmpenho(const char* dateColumn)
{
    return {QStringLiteral("ano do empenho"), 4, Chain::plain, Src::yearOf(column(dateColumn)), {}, NumberField};
}

RecordField exercicio()
{
    return {QStringLiteral("exercício"), 4, Chain::plain, Src::exercicio(), {}, NumberField};
}

RecordField numero(const char* n, int width, const char* c)
{
    return {name(n), width, Chain::number, Src::col(column(c))};
}

RecordField empenho(const char* c, const char* n)
{
    return {name(n), 7, Chain::number, Src::empenho(column(c))};
}

RecordField data(const char* n, const char* c)
{
    return {name(n), 8, Chain::date, Src::col(column(c))};
}

namespace {

FieldSource amount(const char* c, bool negated)
{
    const QString col = column(c);
    return Src::fn([col, negated](const RecordContext& ctx) {
        const DbValue v = ctx.row.value(col);
        if (v.isNull())
            return DbValue(Decimal());
        return negated ? DbValue(-v.asDecimal()) : v;
    });
}

} // namespace

RecordField valor(const char* n, const char* c)
{
    return {name(n), 16, Chain::money, amount(c, false)};
}

RecordField valorComSinal(const char* n, const char* c)
{
    return {name(n), 16, Chain::signedMoney, amount(c, false)};
}

RecordField valorNegado(const char* n, const char* c)
{
    return {name(n), 16, Chain::money, amount(c, true)};
}

RecordField texto(const char* n, int width, const char* c)
{
    return {name(n), width, Chain::plain, Src::col(column(c))};
}

RecordField textoLimpo(const char* n, int width, const char* c)
{
    return {name(n), width, Chain::text, Src::col(column(c))};
}

RecordField textoADireita(const char* n, int width, const char* c)
{
    return {name(n), width, Chain::textRight, Src::col(column(c))};
}

RecordField constante(const char* n, const char* value)
{
    const QString v = QString::fromUtf8(value);
    return {name(n), static_cast<int>(v.size()), Chain::plain, Src::lit(v)};
}

RecordField zeros(int width)
{
    return {QStringLiteral("zeros"), width, Chain::number, Src::lit(QStringLiteral("0"))};
}

RecordField cnpj(const char* n, const char* c)
{
    return {name(n), 14, Chain::cnpj, Src::col(column(c))};
}

RecordField complemento()
{
    return {QStringLiteral("complemento"), 6, Chain::plain, Src::complemento()};
}

RecordLayout join(std::initializer_list<std::vector<RecordField>> parts)
{
    std::vector<RecordField> fields;
    for (const auto& part : parts)
        fields.insert(fields.end(), part.begin(), part.end());
    return RecordLayout(std::move(fields));
}

RecordLayout withSignedMoney(const RecordLayout& record)
{
    std::vector<RecordField> fields = record.fields();
    for (RecordField& f : fields)
        if (f.chain == Chain::money)
            f.chain = Chain::signedMoney;
    return RecordLayout(std::move(fields));
}

RecordField marked(RecordField field, unsigned marks)
{
    field.marks |= marks;
    return field;
}

} // namespace CarryOverFields
