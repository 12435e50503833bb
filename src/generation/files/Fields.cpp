#include "generation/files/Fields.h"

namespace Fields {

namespace {

QString nameOf(const char* n)
{
    return QString::fromUtf8(n);
}

QString columnOf(const char* c)
{
    return QString::fromLatin1(c);
}

RecordField field(const char* name, int width, const std::vector<Fmt>& chain, FieldSource source, unsigned marks)
{
    return {nameOf(name), width, chain, std::move(source), {}, marks};
}

} // namespace

From::From(const char* column) : source(Src::col(columnOf(column))) {}

From::From(const QString& column) : source(Src::col(column)) {}

From::From(Coluna column) : source(Src::col(columnOf(column.text()))) {}

RecordField campo(const char* name, int width, const std::vector<Fmt>& chain, From from, unsigned marks)
{
    return field(name, width, chain, std::move(from.source), marks);
}

RecordField Form::operator()(const char* name, int width, From from, unsigned marks) const
{
    return field(name, width, *m_chain, std::move(from.source), marks);
}

RecordField Form::operator()(const char* name, From from, unsigned marks) const
{
    Q_ASSERT(m_width > 0);
    return field(name, m_width, *m_chain, std::move(from.source), marks);
}

RecordField textoCortado(const char* name, int width, int length, From from, unsigned marks)
{
    // The text's own chain cleans and cuts it; the field's only pads it.
    return field(name, width, Chain::plain,
                 Src::fn([source = std::move(from.source), length](const RecordContext& ctx) {
                     return DbValue(RecordLayout::apply(Chain::text, length, source(ctx)));
                 }),
                 marks);
}

RecordField parteDoTexto(const char* name, int width, int part, From from, const char* whenEmpty)
{
    // The whole text's chain cleans it before it is parted; the field's
    // cleans the part again (as it cleans any text) and pads it.
    static const std::vector<Fmt> cleaning{Fmt::RetiraAcentos, Fmt::RetiraQuebraLinha, Fmt::LimpaTexto};
    return field(name, width, Chain::text,
                 Src::fn([source = std::move(from.source), width, part,
                          empty = QString::fromUtf8(whenEmpty)](const RecordContext& ctx) {
                     const QString whole = RecordLayout::apply(cleaning, width, source(ctx));
                     const QString p = whole.mid(static_cast<qsizetype>(part) * width, width);
                     return DbValue(p.isEmpty() ? empty : p);
                 }),
                 NoMark);
}

RecordField valorOuComSinal(const char* name, From from, unsigned marks, bool signedMoney)
{
    return (signedMoney ? valorComSinal : valor)(name, std::move(from), marks);
}

RecordField empenho(const char* name, Coluna column, unsigned marks)
{
    return empenho(name, column.text(), marks);
}

RecordField empenho(const char* name, const char* column, unsigned marks)
{
    return field(name, 7, Chain::number, Src::empenho(columnOf(column)), marks);
}

RecordField unidadeGestora(const char* name, unsigned marks)
{
    return field(name, 6, Chain::raw, Src::unidadeGestora(QStringLiteral("EMPRESA")), marks);
}

RecordField anoDe(const char* name, Coluna dateColumn, unsigned marks)
{
    return anoDe(name, dateColumn.text(), marks);
}

RecordField anoDe(const char* name, const char* dateColumn, unsigned marks)
{
    return field(name, 4, Chain::plain, Src::yearOf(columnOf(dateColumn)), marks);
}

RecordField exercicio(const char* name, unsigned marks)
{
    return field(name, 4, Chain::plain, Src::exercicio(), marks);
}

RecordField complemento(const char* name)
{
    return field(name, 6, Chain::plain, Src::complemento(), NoMark);
}

RecordField constante(const char* name, const char* value, unsigned marks)
{
    const QString v = QString::fromUtf8(value);
    // A constant is a value the layout gives, never one missing at the
    // source: in a key its zeros are the court's (a cash account's bank,
    // branch and number).
    if (marks & KeyField)
        marks |= ZeroKeyField;
    return field(name, static_cast<int>(v.size()), Chain::plain, Src::lit(v), marks);
}

RecordField zeros(const char* name, int width)
{
    return field(name, width, Chain::number, Src::lit(QStringLiteral("0")), NoMark);
}

FieldSource oposto(const char* column)
{
    const QString col = columnOf(column);
    return Src::fn([col](const RecordContext& ctx) {
        const DbValue v = ctx.row.value(col);
        return DbValue(v.isNull() ? Decimal() : -v.asDecimal());
    });
}

RecordField writtenWhen(RecordField field, FieldCondition condition)
{
    field.when = std::move(condition);
    return field;
}

RecordLayout join(std::initializer_list<std::vector<RecordField>> parts)
{
    std::vector<RecordField> fields;
    for (const auto& part : parts)
        fields.insert(fields.end(), part.begin(), part.end());
    return RecordLayout(std::move(fields));
}

std::vector<RecordField> chaveDoEmpenho(RecordField ano)
{
    return {unidadeGestora("unidade gestora", KeyField), std::move(ano),
            numero("unidade orçamentária", 5, coluna("UNIDADE"), KeyField),
            empenho("número do empenho", coluna("NEMPG"), KeyField)};
}

RecordLayout withSignedMoney(const RecordLayout& record)
{
    std::vector<RecordField> fields = record.fields();
    for (RecordField& f : fields)
        if (f.chain == Chain::money)
            f.chain = Chain::signedMoney;
    return RecordLayout(std::move(fields));
}

} // namespace Fields
