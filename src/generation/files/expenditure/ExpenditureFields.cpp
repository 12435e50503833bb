#include "generation/files/expenditure/ExpenditureFields.h"

namespace ExpenditureFields {

namespace {

QString column(const char* c)
{
    return QString::fromLatin1(c);
}

} // namespace

RecordField unidadeGestora(unsigned marks)
{
    return {QStringLiteral("unidade gestora"), 6, Chain::raw, Src::unidadeGestora(QStringLiteral("EMPRESA")), {},
            marks};
}

RecordField anoDe(const char* dateColumn, unsigned marks)
{
    return {column(dateColumn), 4, Chain::plain, Src::yearOf(column(dateColumn)), {}, marks};
}

RecordField exercicio(unsigned marks)
{
    return {QStringLiteral("EXERCICIO"), 4, Chain::plain, Src::exercicio(), {}, marks};
}

RecordField complemento()
{
    return {QStringLiteral("COMPLEMENTO"), 6, Chain::plain, Src::complemento()};
}

RecordField numero(const char* c, int width, unsigned marks)
{
    return {column(c), width, Chain::number, Src::col(column(c)), {}, marks};
}

RecordField empenho(const char* c, unsigned marks)
{
    return {column(c), 7, Chain::number, Src::empenho(column(c)), {}, marks};
}

RecordField data(const char* c, unsigned marks)
{
    return {column(c), 8, Chain::date, Src::col(column(c)), {}, marks};
}

RecordField valor(const char* c, unsigned marks)
{
    return {column(c), 16, Chain::money, Src::col(column(c)), {}, marks};
}

RecordField valorComSinal(const char* c, unsigned marks)
{
    return {column(c), 16, Chain::signedMoney, Src::col(column(c)), {}, marks};
}

RecordField texto(const char* c, int width)
{
    return {column(c), width, Chain::text, Src::col(column(c))};
}

RecordField literal(const char* c, int width, unsigned marks)
{
    return {column(c), width, Chain::plain, Src::col(column(c)), {}, marks};
}

RecordField verbatim(const char* c, int width, unsigned marks)
{
    return {column(c), width, Chain::raw, Src::col(column(c)), {}, marks};
}

RecordField constante(const char* value)
{
    const QString v = QString::fromLatin1(value);
    return {QStringLiteral("constante"), static_cast<int>(v.size()), Chain::plain, Src::lit(v)};
}

} // namespace ExpenditureFields
