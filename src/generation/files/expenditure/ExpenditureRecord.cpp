/*
 * Turns a table of ExpField descriptions into a RecordLayout, and lets derived values stand in
 * front of a query's columns. Each layout field gets a name, a format chain and a source that is
 * read from the record's context later, not while the layout is built. A marker at the start of
 * the source string decides where the value comes from; the field's form decides it only when
 * there is no marker.
 */
#include "generation/files/expenditure/ExpenditureRecord.h"

#include "generation/GeneratorDataModule.h"
#include "generation/RunVariables.h"
#include "platform/db/Query.h"

namespace {

FieldSource sourceOf(const ExpField& f)
{
    const QString source = QString::fromLatin1(f.source);
    const QString name = source.mid(1);
    // An empty source has no first character to read, so it is switched on as zero and reaches the
    // default. With a marker, "@VALOR" reads column VALOR and "=000" gives the literal 000.
    switch (source.isEmpty() ? u'\0' : source.front().unicode()) {
    case u'@':
        return Src::col(name);
    case u'=':
        return Src::lit(name);
    case u'$':
        if (name == QLatin1String("EXERCICIO"))
            return Src::fn([](const RecordContext& c) { return DbValue(c.vars->wExercicio); });
        // Every `$` name other than EXERCICIO ends here, so a new one needs its own test above.
        return Src::fn([](const RecordContext& c) { return DbValue(c.vars->wComplemento); });
    default:
        break;
    }
    switch (f.form) {
    case FieldForm::Unit:
        return Src::unidadeGestora(source);
    case FieldForm::Year:
        // The source is captured by value because the function runs after sourceOf has returned.
        return Src::fn([source](const RecordContext& c) {
            const QDate d = c.row.value(source).asDate();
            // An empty date is the platform's zero date, 30 December 1899.
            return DbValue(QString::number(d.isValid() ? d.year() : 1899));
        });
    case FieldForm::Commitment:
        return Src::fn([source](const RecordContext& c) {
            return DbValue(GeneratorDataModule::FormatarNumeroEmpenho(c.row.value(source).asString(),
                                                                      c.vars->wFormatoEmpenho));
        });
    default:
        return Src::col(source);
    }
}

const std::vector<Fmt>& chainOf(FieldForm form)
{
    switch (form) {
    case FieldForm::Text:
        return Chain::text;
    case FieldForm::Number:
    case FieldForm::Commitment:
        return Chain::number;
    case FieldForm::Money:
        return Chain::money;
    case FieldForm::SignedMoney:
        return Chain::signedMoney;
    case FieldForm::Date:
        return Chain::date;
    case FieldForm::Year:
    case FieldForm::Literal:
        return Chain::plain;
    case FieldForm::Unit:
    case FieldForm::Verbatim:
        break;
    }
    // Unit and Verbatim values take the raw chain.
    return Chain::raw;
}

// The field's name in the frame's messages: the column or derived value it
// shows.
QString nameOf(const ExpField& f)
{
    if (f.form == FieldForm::Unit)
        return QStringLiteral("unidade gestora");
    const QString source = QString::fromLatin1(f.source);
    if (source.startsWith(u'='))
        return QStringLiteral("constante");
    if (source.startsWith(u'@') || source.startsWith(u'$'))
        return source.mid(1);
    return source;
}

} // namespace

RecordLayout makeRecordLayout(ExpRecordTable fields, bool signedValues)
{
    RecordLayout layout;
    // Each field is a copy, so changing its form below leaves the shared table untouched.
    for (ExpField f : fields) {
        if (signedValues && f.form == FieldForm::Money)
            f.form = FieldForm::SignedMoney;
        layout.add(RecordField{nameOf(f), f.width, chainOf(f.form), sourceOf(f), {}, f.marks});
    }
    return layout;
}

DbValue DerivedRow::value(const QString& column) const
{
    // A derived value hides the query's column of the same name, even when it is empty.
    const auto it = m_derived.constFind(column);
    if (it != m_derived.constEnd())
        return DbValue(*it);
    return m_q.value(column);
}
