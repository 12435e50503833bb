#include "generation/RecordLayout.h"

#include "generation/Formatters.h"
#include "generation/GeneratorDataModule.h"
#include "generation/RunVariables.h"
#include "platform/db/Query.h"
#include "platform/text/Win1252.h"

#include <algorithm>

DbValue QueryRow::value(const QString& column) const
{
    return m_q.value(column);
}

bool QueryRow::hasColumn(const QString& column) const
{
    return m_q.hasColumn(column);
}

QStringList QueryRow::columnNames() const
{
    QStringList names;
    for (const DbColumn& c : m_q.columns())
        names << c.name;
    return names;
}

MapRow::MapRow(std::initializer_list<std::pair<QString, DbValue>> values)
{
    for (const auto& [k, v] : values)
        set(k, v);
}

QStringList MapRow::columnNames() const
{
    QStringList names = m_values.keys();
    names.sort();
    return names;
}

DbValue MapRow::value(const QString& column) const
{
    const auto it = m_values.constFind(column.toUpper());
    if (it == m_values.constEnd())
        throw AppError(QStringLiteral("Field '%1' not found").arg(column));
    return *it;
}

namespace Src {

FieldSource col(const QString& column)
{
    return [column](const RecordContext& ctx) { return ctx.row.value(column); };
}

FieldSource lit(const QString& value)
{
    return [value](const RecordContext&) { return DbValue(value); };
}

FieldSource unidadeGestora(const QString& entityColumn)
{
    return [entityColumn](const RecordContext& ctx) {
        if (!ctx.dm)
            throw AppError(QStringLiteral("Código da unidade gestora sem módulo de geração."));
        return DbValue(ctx.dm->CodigoUnidadeGestora(ctx.row.value(entityColumn).asInt()));
    };
}

FieldSource complemento()
{
    return [](const RecordContext& ctx) { return DbValue(ctx.vars ? ctx.vars->wComplemento : QString()); };
}

FieldSource exercicio()
{
    return [](const RecordContext& ctx) { return DbValue(ctx.vars ? ctx.vars->wExercicio : QString()); };
}

FieldSource yearOf(const QString& dateColumn)
{
    return [dateColumn](const RecordContext& ctx) {
        const QDate d = ctx.row.value(dateColumn).asDate();
        return DbValue(QString::number(d.isValid() ? d.year() : 1899));
    };
}

FieldSource empenho(const QString& column)
{
    return [column](const RecordContext& ctx) {
        return DbValue(GeneratorDataModule::FormatarNumeroEmpenho(ctx.row.value(column).asString(),
                                                                  ctx.vars ? ctx.vars->wFormatoEmpenho : QString()));
    };
}

FieldSource fn(std::function<DbValue(const RecordContext&)> f)
{
    return f;
}

} // namespace Src

bool RecordField::refusesCut() const
{
    if (marks & NumberField)
        return true;
    for (Fmt step : chain) {
        switch (step) {
        case Fmt::FormataNumero:
        case Fmt::FormataNumeroComSinal:
        case Fmt::FormataDecimal2:
        case Fmt::FormataData:
        case Fmt::ZerosEsquerda:
        case Fmt::PreencheZeros:
            return true;
        default:
            break;
        }
    }
    return false;
}

int RecordLayout::width() const
{
    int w = 0;
    for (const RecordField& f : m_fields)
        w += f.width;
    return w;
}

int RecordLayout::width(const RecordContext& ctx) const
{
    int w = 0;
    for (const RecordField& f : m_fields)
        if (!f.when || f.when(ctx))
            w += f.width;
    return w;
}

QString RecordLayout::apply(const std::vector<Fmt>& chain, int width, const DbValue& value)
{
    return applyChain(chain, width, value, nullptr);
}

bool RecordLayout::applyFitting(const std::vector<Fmt>& chain, int width, bool refusesCut, const DbValue& value,
                                QString& text, QString& uncut)
{
    bool cut = false;
    text = applyChain(chain, width, value, &cut);
    if ((!cut || !refusesCut) && text.size() == width)
        return true;
    // The chain without its cutting steps gives the whole value.
    std::vector<Fmt> whole;
    for (Fmt step : chain)
        if (step != Fmt::AlinhaEsquerda && step != Fmt::AlinhaDireita && step != Fmt::ZerosEsquerda)
            whole.push_back(step);
    uncut = applyChain(whole, width, value, nullptr);
    return false;
}

QString RecordLayout::applyChain(const std::vector<Fmt>& chain, int width, const DbValue& value, bool* cut)
{
    using namespace funcoes_tce;
    QString s;
    bool textual = false;
    // The steps that cut to the width: note when they have something to cut.
    auto cutting = [&](const QString& t) -> const QString& {
        if (cut && t.size() > width)
            *cut = true;
        return t;
    };
    // The value's text as the file will hold it: a character the code page
    // lacks becomes its closest letters first ("ⅷ" is "viii", "ﬁ" is "fi"),
    // so that the cleaning sees them and the width counts what is written.
    auto text = [&]() -> QString& {
        if (!textual) {
            s = Win1252::fold(value.asString());
            textual = true;
        }
        return s;
    };
    // Whatever the value holds, the record is one line: its control
    // characters become blanks before the width is applied, so that the
    // field keeps its width (the steps before, the cleaner's trimming
    // among them, treat the text as they always have).
    auto fitting = [&]() -> QString& {
        s = ControlesEmBranco(text());
        return s;
    };
    for (Fmt step : chain) {
        switch (step) {
        case Fmt::LimpaTexto: s = LimpaTexto(text()); break;
        case Fmt::RetiraAcentos: s = RetiraAcentos(text()); break;
        case Fmt::RetiraQuebraLinha: s = RetiraQuebraLinha(text()); break;
        case Fmt::SomenteNumeros: s = funcoes_tce::SomenteNumeros(text()); break;
        case Fmt::FormataNumero: s = FormataNumero(fitting(), width); break;
        case Fmt::FormataNumeroComSinal: s = FormataNumeroComSinal(fitting(), width); break;
        case Fmt::FormataDecimal2:
            s = FormataDecimal(textual ? Decimal::parse(s).value_or(Decimal()) : value.asDecimal(), 2);
            textual = true;
            break;
        case Fmt::FormataData:
            s = FormataData(value.asDate());
            textual = true;
            break;
        case Fmt::AlinhaEsquerda: s = AlinhaEsquerda(width, cutting(fitting())); break;
        case Fmt::AlinhaDireita: s = AlinhaDireita(width, cutting(fitting())); break;
        case Fmt::ZerosEsquerda: s = ZerosEsquerda(width, cutting(fitting())); break;
        case Fmt::PreencheZeros: s = PreencheZeros(fitting(), width); break;
        }
    }
    // A value given as it stands (no width step) too.
    return fitting();
}

QString RecordLayout::formatField(const RecordField& field, const RecordContext& ctx)
{
    const DbValue v = field.source ? field.source(ctx) : DbValue();
    return apply(field.chain, field.width, v);
}

QString RecordLayout::format(const RecordContext& ctx) const
{
    QString out;
    out.reserve(width());
    for (const RecordField& f : m_fields)
        if (!f.when || f.when(ctx))
            out += formatField(f, ctx);
    return out;
}

QStringList FormattedRecord::keyNames(const RecordLayout& layout) const
{
    QStringList names;
    for (const FieldSpan& k : keyFields)
        names << layout.fields()[static_cast<size_t>(k.field)].name;
    return names;
}

bool RecordLayout::amountsWithoutSign() const
{
    bool amounts = false;
    for (const RecordField& f : m_fields) {
        if (f.marks & SignField)
            return false;
        if (!(f.marks & (AmountField | SumField)))
            continue;
        if (std::find(f.chain.begin(), f.chain.end(), Fmt::FormataNumeroComSinal) != f.chain.end())
            return false;
        amounts = true;
    }
    return amounts;
}

std::optional<Decimal> FormattedRecord::recordAmount() const
{
    if (amount)
        return amount;
    if (sums.size() == 1)
        return sums.front().value;
    return std::nullopt;
}

QStringList FormattedRecord::keyValues() const
{
    QStringList values;
    for (const FieldSpan& k : keyFields)
        values << text.mid(k.offset, k.width).trimmed();
    return values;
}

namespace {

// An amount as the record writes it: a field of two decimals takes it to
// the cent (half away from zero) before records of one key add it up, so
// that a merged record is the sum of the amounts its records would write,
// as a query's sums are (SUM(ROUND(x, 2))): every file adds its movements
// the same way, whatever it groups them by.
Decimal writtenAmount(const RecordField& f, const DbValue& v)
{
    const Decimal amount = v.asDecimal();
    for (Fmt step : f.chain)
        if (step == Fmt::FormataDecimal2)
            return amount.rescaled(2);
    return amount;
}

// A key field's text that says nothing: blanks, or zeros in place of a
// number (what a NULL, a blank or a zero at the source comes out as).
bool saysNothing(const QString& text)
{
    for (const QChar c : text)
        if (c != u'0' && c != u' ' && c != u',' && c != u'.' && c != u'-' && c != u'/')
            return false;
    return true;
}

} // namespace

FormattedRecord RecordLayout::build(const RecordContext& ctx) const
{
    FormattedRecord r;
    r.text.reserve(width());
    // Which fields records of one key must agree on matters only to a
    // table with a key.
    int keys = 0;
    int keyWidth = 0;
    for (const RecordField& f : m_fields) {
        if (f.marks & KeyField) {
            ++keys;
            keyWidth += f.width + 1;
        }
    }
    if (keys > 0) {
        r.key.reserve(keyWidth);
        r.keyFields.reserve(static_cast<size_t>(keys));
        r.compared.reserve(m_fields.size() - static_cast<size_t>(keys));
    }
    int number = 0;
    int offset = 0; // where the field stands in the layout's record
    for (size_t i = 0; i < m_fields.size(); ++i) {
        const RecordField& f = m_fields[i];
        if (f.when && !f.when(ctx))
            continue;
        ++number;
        const DbValue v = f.source ? f.source(ctx) : DbValue();
        QString text, uncut;
        if (!applyFitting(f.chain, f.width, f.refusesCut(), v, text, uncut))
            r.misfits.push_back({number, offset + 1, f.name, f.width, uncut});
        const FieldSpan span{static_cast<int>(i), offset, f.width};
        if (f.marks & KeyField) {
            r.key += text;
            r.key += QChar(0x1f); // unit separator: "1"+"23" and "12"+"3" stay apart
            r.keyFields.push_back(span);
            if (!(f.marks & ZeroKeyField) && saysNothing(text))
                r.blankKeys.push_back({number, offset + 1, f.name, f.width, text});
        }
        if ((f.marks & AmountField) && !(f.marks & SumField))
            r.amount = writtenAmount(f, v);
        if (f.marks & SumField)
            r.sums.push_back({number, f.name, offset, f.width, f.chain, f.refusesCut(), writtenAmount(f, v)});
        else if (keys > 0 && !(f.marks & (KeyField | FirstKeptField)))
            r.compared.push_back(span);
        r.text += text;
        offset += f.width;
    }
    return r;
}
