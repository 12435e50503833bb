#include "reports/SagresAnswerLoader.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/services/Errors.h"
#include "platform/text/Win1252.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>
#include <cmath>
#include <limits>

const QString kSagresLinkField = QStringLiteral("_REG");

namespace {

FieldDef fieldDefOf(const SagresField& f)
{
    FieldDef d;
    d.name = f.name;
    d.displayLabel = f.label;
    switch (f.kind) {
    case SagresFieldKind::Text:
        // No size: what the court holds is shown whole, never cut.
        d.type = FieldType::String;
        d.displayWidth = f.width;
        break;
    case SagresFieldKind::Integer: d.type = FieldType::LargeInt; break;
    case SagresFieldKind::Currency: d.type = FieldType::Currency; break;
    case SagresFieldKind::Date: d.type = FieldType::Date; break;
    case SagresFieldKind::Nested: break;
    }
    d.readOnly = true;
    return d;
}

// A text member that holds a day as the service writes it ("2026-03-01",
// or with its time "2026-03-01T14:05:09") is shown as a Brazilian reads it,
// "01/03/2026" ("01/03/2026 14:05:09"); any other text as it came.
QString asBrazilianDate(const QString& t)
{
    static const QRegularExpression iso(
        QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})(?:[T ](\\d{2}:\\d{2}:\\d{2}))?$"));
    const QRegularExpressionMatch m = iso.match(t);
    if (!m.hasMatch())
        return t;
    const QDate day(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!day.isValid())
        return t;
    const QString text = day.toString(QStringLiteral("dd/MM/yyyy"));
    return m.captured(4).isEmpty() ? text : text + u' ' + m.captured(4);
}

QString parseErrorText(QJsonParseError::ParseError e)
{
    switch (e) {
    case QJsonParseError::UnterminatedObject:
    case QJsonParseError::UnterminatedArray:
    case QJsonParseError::UnterminatedString:
        return QStringLiteral("o conteúdo termina antes do fim (resposta incompleta)");
    case QJsonParseError::IllegalValue:
    case QJsonParseError::IllegalNumber:
        return QStringLiteral("valor inválido");
    case QJsonParseError::MissingNameSeparator:
    case QJsonParseError::MissingValueSeparator:
    case QJsonParseError::MissingObject:
        return QStringLiteral("estrutura inválida");
    case QJsonParseError::DeepNesting:
        return QStringLiteral("estrutura aninhada demais");
    case QJsonParseError::DocumentTooLarge:
        return QStringLiteral("conteúdo grande demais");
    case QJsonParseError::GarbageAtEnd:
        return QStringLiteral("há conteúdo depois do fim");
    default:
        return QStringLiteral("conteúdo inválido");
    }
}

QString excerpt(const QJsonValue& v)
{
    QString s;
    if (v.isString())
        s = QLatin1Char('"') + v.toString() + QLatin1Char('"');
    else if (v.isBool())
        s = v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    else if (v.isDouble())
        s = QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    else if (v.isArray())
        s = QStringLiteral("[lista]");
    else if (v.isObject())
        s = QStringLiteral("{registro}");
    return s.size() > 60 ? s.left(57) + QStringLiteral("...") : s;
}

// A money field holds four decimal places in 64 bits.
bool fitsCurrency(const Decimal& d)
{
    try {
        (void)d.rescaled(4);
        return true;
    } catch (const std::overflow_error&) {
        return false;
    }
}

[[noreturn]] void refuse(const SagresField& f, const QJsonValue& v, const QString& expected, qint64 row)
{
    throw AppError(QStringLiteral("O registro %1 da resposta do serviço traz no campo %2 o valor %3, "
                                  "que não é %4.")
                       .arg(row)
                       .arg(f.name, excerpt(v), expected));
}

DbValue convert(const SagresField& f, const QJsonValue& v, qint64 row)
{
    if (v.isNull() || v.isUndefined())
        return DbValue();
    // A record or a list where a number or a date was expected cannot be
    // shown in the grid: the cell stays empty, the row and the others show.
    if ((v.isObject() || v.isArray()) && f.kind != SagresFieldKind::Text && f.kind != SagresFieldKind::Nested)
        return DbValue();
    switch (f.kind) {
    case SagresFieldKind::Text:
        if (v.isString())
            return DbValue(asBrazilianDate(v.toString()));
        if (v.isBool())
            return DbValue(v.toBool() ? QStringLiteral("Sim") : QStringLiteral("Não"));
        if (v.isDouble()) {
            constexpr qint64 none = std::numeric_limits<qint64>::min();
            const qint64 i = v.toInteger(none);
            return DbValue(i != none ? QString::number(i)
                                     : QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest));
        }
        // A record or a list where a text was expected (the court describes
        // some members only as "object"): shown as its text, an empty one
        // as nothing, so that the other rows still show.
        if (v.isObject())
            return v.toObject().isEmpty()
                       ? DbValue()
                       : DbValue(QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact)));
        if (v.isArray())
            return v.toArray().isEmpty()
                       ? DbValue()
                       : DbValue(QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact)));
        refuse(f, v, QStringLiteral("um texto"), row);
    case SagresFieldKind::Integer: {
        if (v.isDouble()) {
            constexpr qint64 none = std::numeric_limits<qint64>::min();
            const qint64 i = v.toInteger(none);
            if (i != none)
                return DbValue(static_cast<long long>(i));
        } else if (v.isString()) {
            const QString t = v.toString().trimmed();
            if (t.isEmpty())
                return DbValue();
            bool ok = false;
            const qint64 i = t.toLongLong(&ok);
            if (ok)
                return DbValue(static_cast<long long>(i));
        }
        refuse(f, v, QStringLiteral("um número inteiro"), row);
    }
    case SagresFieldKind::Currency: {
        std::optional<Decimal> d;
        if (v.isDouble()) {
            constexpr qint64 none = std::numeric_limits<qint64>::min();
            const qint64 i = v.toInteger(none);
            // The shortest text that reads back as the same double is the
            // decimal the service wrote (for any amount of up to 15 digits).
            if (i != none) {
                d = Decimal::fromInt(i);
            } else {
                const QString shortest = QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
                if (!shortest.contains(QLatin1Char('e')))
                    d = Decimal::parse(shortest);
                else if (std::abs(v.toDouble()) < 1e14)
                    d = Decimal::fromDouble(v.toDouble(), 4);
            }
        } else if (v.isString()) {
            const QString t = v.toString().trimmed();
            if (t.isEmpty())
                return DbValue();
            d = Decimal::parse(t);
        }
        if (d && !fitsCurrency(*d))
            refuse(f, v, QStringLiteral("um valor em reais que o programa possa mostrar (até 922.337.203.685.477,58)"),
                   row);
        if (d)
            return DbValue(*d);
        refuse(f, v, QStringLiteral("um valor em reais"), row);
    }
    case SagresFieldKind::Date: {
        if (v.isString()) {
            const QString t = v.toString().trimmed();
            if (t.isEmpty())
                return DbValue();
            QDate day = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
            if (!day.isValid())
                day = QDate::fromString(t.left(10), QStringLiteral("dd/MM/yyyy"));
            if (day.isValid())
                return DbValue(day);
        }
        refuse(f, v, QStringLiteral("uma data"), row);
    }
    case SagresFieldKind::Nested: break;
    }
    return DbValue();
}

// The member that feeds a field: the court's spelling, the field's own,
// then either without regard to case.
QJsonValue memberFor(const QJsonObject& o, const SagresField& f)
{
    if (!f.courtName.isEmpty()) {
        const auto it = o.constFind(f.courtName);
        if (it != o.constEnd())
            return *it;
    }
    const auto it = o.constFind(f.name);
    if (it != o.constEnd())
        return *it;
    for (auto m = o.constBegin(); m != o.constEnd(); ++m) {
        if ((!f.courtName.isEmpty() && m.key().compare(f.courtName, Qt::CaseInsensitive) == 0)
            || m.key().compare(f.name, Qt::CaseInsensitive) == 0)
            return *m;
    }
    return QJsonValue(QJsonValue::Undefined);
}

QByteArray asUtf8(const QByteArray& body)
{
    QByteArray bytes = body;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    (void)QString(utf8.decode(bytes));
    if (!utf8.hasError())
        return bytes;
    // Not UTF-8: the single-byte code page the court's Windows servers speak.
    return Win1252::decode(bytes).toUtf8();
}

// JSON numbers become doubles when read, which keep 15 to 17 digits: a
// longer number (a code of more than 64 bits, a long amount) is turned into
// the string of its digits before reading, so that a text member keeps
// every digit and an amount is read exactly or refused, never rounded.
QByteArray quoteLongNumbers(const QByteArray& in, bool* changed)
{
    *changed = false;
    QByteArray out;
    out.reserve(in.size() + 16);
    bool inString = false, escaped = false;
    const qsizetype n = in.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = in.at(i);
        if (inString) {
            out += c;
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
            out += c;
            continue;
        }
        if (c != '-' && (c < '0' || c > '9')) {
            out += c;
            continue;
        }
        qsizetype j = i;
        int digits = 0;
        bool exponent = false;
        while (j < n) {
            const char d = in.at(j);
            if (d >= '0' && d <= '9')
                digits += exponent ? 0 : 1;
            else if (d == 'e' || d == 'E')
                exponent = true;
            else if (d != '-' && d != '+' && d != '.')
                break;
            ++j;
        }
        const QByteArray token = in.mid(i, j - i);
        if (digits > 15) {
            out += '"' + token + '"';
            *changed = true;
        } else {
            out += token;
        }
        i = j - 1;
    }
    return out;
}

class Filler {
public:
    Filler(const SagresListing& listing, ClientDataSet& main, const std::vector<ClientDataSet*>& nested,
           const SagresAnswerLoader::Tick& tick)
        : m_listing(listing), m_main(main), m_nested(nested), m_tick(tick)
    {
    }

    void walk(const QJsonArray& array, qint64 total)
    {
        for (const QJsonValue& element : array) {
            if (element.isArray())
                walk(element.toArray(), total);
            else if (element.isObject())
                addRow(element.toObject(), total);
            else if (!element.isNull())
                throw AppError(QStringLiteral("A resposta do serviço do Tribunal traz, na posição %1, um valor "
                                              "que não é um registro: %2.")
                                   .arg(m_rows + 1)
                                   .arg(excerpt(element)));
        }
    }

private:
    void addRow(const QJsonObject& o, qint64 total)
    {
        const qint64 row = ++m_rows;
        try {
            addRowValues(o, row);
        } catch (const AppError& e) {
            throw AppError(QStringLiteral("%1: %2").arg(listingName(), e.message()));
        } catch (const std::exception&) {
            // Whatever the field's own check missed: never the library's
            // English, always the listing and the row.
            throw AppError(QStringLiteral("%1: o registro %2 da resposta do serviço traz um valor que o programa "
                                          "não consegue mostrar; a consulta não foi carregada.")
                               .arg(listingName())
                               .arg(row));
        }
        if (m_tick && row % 250 == 0)
            m_tick(row, total);
    }

    QString listingName() const
    {
        const QString heading = m_listing.heading.trimmed();
        return heading.isEmpty() ? m_listing.resource : heading;
    }

    void addRowValues(const QJsonObject& o, qint64 row)
    {
        std::vector<DbValue> values;
        values.reserve(m_listing.fields.size() + 1);
        for (const SagresField& f : m_listing.fields) {
            if (f.kind == SagresFieldKind::Nested) {
                addSubRecords(f, memberFor(o, f), row);
                continue;
            }
            values.push_back(convert(f, memberFor(o, f), row));
        }
        values.emplace_back(static_cast<long long>(row));
        m_main.appendRecord(values);
    }

    void addSubRecords(const SagresField& f, const QJsonValue& v, qint64 row)
    {
        const SagresNested& spec = m_listing.nested.at(static_cast<size_t>(f.nested));
        ClientDataSet& table = *m_nested.at(static_cast<size_t>(f.nested));
        auto addOne = [&](const QJsonObject& o) {
            std::vector<DbValue> values;
            values.reserve(spec.fields.size() + 1);
            for (const SagresField& sf : spec.fields)
                values.push_back(convert(sf, memberFor(o, sf), row));
            values.emplace_back(static_cast<long long>(row));
            table.appendRecord(values);
        };
        std::function<void(const QJsonArray&)> walkSub = [&](const QJsonArray& a) {
            for (const QJsonValue& e : a) {
                if (e.isObject())
                    addOne(e.toObject());
                else if (e.isArray())
                    walkSub(e.toArray());
                else if (!e.isNull())
                    refuse(f, e, QStringLiteral("um registro"), row);
            }
        };
        if (v.isObject())
            addOne(v.toObject());
        else if (v.isArray())
            walkSub(v.toArray());
        else if (!v.isNull() && !v.isUndefined())
            refuse(f, v, QStringLiteral("um registro"), row);
    }

    const SagresListing& m_listing;
    ClientDataSet& m_main;
    const std::vector<ClientDataSet*>& m_nested;
    const SagresAnswerLoader::Tick& m_tick;
    qint64 m_rows = 0;
};

} // namespace

void defineSagresFields(ClientDataSet& table, const std::vector<SagresField>& fields)
{
    std::vector<FieldDef> defs;
    for (const SagresField& f : fields)
        if (f.kind != SagresFieldKind::Nested)
            defs.push_back(fieldDefOf(f));
    FieldDef link(kSagresLinkField, FieldType::LargeInt);
    link.visible = false;
    link.readOnly = true;
    defs.push_back(link);
    table.setFieldDefs(defs);
    table.setPlain(true);
    table.setLogChanges(false);
}

SagresAnswerLoader::SagresAnswerLoader(const SagresListing& listing, ClientDataSet& main,
                                       const std::vector<ClientDataSet*>& nested)
    : m_listing(listing), m_main(main), m_nested(nested)
{
}

void SagresAnswerLoader::load(const QByteArray& body, const Tick& tick)
{
    QJsonParseError err{};
    const QByteArray utf8 = asUtf8(body);
    QJsonDocument doc = QJsonDocument::fromJson(utf8, &err);
    if (err.error == QJsonParseError::NoError) {
        bool changed = false;
        const QByteArray quoted = quoteLongNumbers(utf8, &changed);
        if (changed)
            doc = QJsonDocument::fromJson(quoted, &err);
    }
    if (err.error != QJsonParseError::NoError) {
        if (body.trimmed().isEmpty())
            throw AppError(QStringLiteral("O serviço do Tribunal respondeu sem conteúdo."));
        throw AppError(QStringLiteral("A resposta do serviço do Tribunal não é um JSON válido "
                                      "(posição %1: %2); a consulta não foi carregada.")
                           .arg(err.offset)
                           .arg(parseErrorText(err.error)));
    }
    if (!doc.isArray())
        throw AppError(QStringLiteral("A resposta do serviço do Tribunal não é uma lista de registros; "
                                      "a consulta não foi carregada."));

    // Everything is read into copies first, so that a failure or a cancel
    // halfway leaves the listing as it was.
    ClientDataSet main;
    main.setFieldDefs(m_main.fieldDefs());
    main.setPlain(true);
    main.setLogChanges(false);
    main.createDataSet();
    std::vector<std::unique_ptr<ClientDataSet>> copies;
    std::vector<ClientDataSet*> nested;
    for (ClientDataSet* n : m_nested) {
        auto c = std::make_unique<ClientDataSet>();
        c->setFieldDefs(n->fieldDefs());
        c->setPlain(true);
        c->setLogChanges(false);
        c->createDataSet();
        nested.push_back(c.get());
        copies.push_back(std::move(c));
    }
    const QJsonArray rows = doc.array();
    Filler(m_listing, main, nested, tick).walk(rows, rows.size());
    if (tick)
        tick(main.recordCount(), main.recordCount());

    for (size_t i = 0; i < m_nested.size(); ++i)
        m_nested[i]->copyFrom(*nested[i]);
    m_main.copyFrom(main);
}
