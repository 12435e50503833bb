// XML data packets: the file form of an in-memory table, as the host suite
// writes its court code tables and reads the files this program writes.
//
//   <?xml version="1.0" encoding="UTF-8" standalone="yes"?>
//   <DATAPACKET Version="2.0">
//    <METADATA><FIELDS>
//      <FIELD attrname="CODIGO" fieldtype="i4" required="true"/>
//      <FIELD attrname="NOME" fieldtype="string" WIDTH="80"/>
//    </FIELDS><PARAMS/></METADATA>
//    <ROWDATA><ROW CODIGO="1" NOME="..."/></ROWDATA>
//   </DATAPACKET>
//
// One attribute per non-null field; a missing attribute is NULL. A saved
// change log marks rows with RowState: 4 inserted, 2 deleted, and a
// modified row as its original (1) followed by the new values (8).

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/ClientDataSetRow.h"
#include "platform/text/Win1252.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <stdexcept>

namespace {

constexpr int kRowOriginal = 1;
constexpr int kRowDeleted = 2;
constexpr int kRowInserted = 4;
constexpr int kRowModified = 8;
// The most decimal places an amount can carry.
constexpr int kMaxScale = 18;

[[noreturn]] void bad(const QString& detail)
{
    throw DataSetError(QStringLiteral("Pacote de dados inválido: %1").arg(detail));
}

// UTF-16 text, with or without its byte-order mark: its first character is
// "<" (or the mark) with a zero byte beside it.
bool looksUtf16(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return true;
    return bytes.size() >= 2 && ((bytes[0] == '<' && bytes[1] == '\0') || (bytes[0] == '\0' && bytes[1] == '<'));
}

// The packet as text, decoded by the encoding its declaration names; with
// none, UTF-8 when the bytes are valid UTF-8 and Windows-1252 otherwise.
// The platform writes packets in one of those two, never in UTF-16.
QString decodePacket(const QByteArray& bytes)
{
    if (looksUtf16(bytes))
        bad(QStringLiteral("o arquivo está gravado em UTF-16; os pacotes de dados são gravados em UTF-8 "
                           "ou Windows-1252"));
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    const qsizetype end = bytes.indexOf("?>");
    QString declared;
    if (bytes.startsWith("<?xml") && end > 0) {
        static const QRegularExpression re(QStringLiteral("encoding\\s*=\\s*[\"']([^\"']+)[\"']"));
        const auto m = re.match(QString::fromLatin1(bytes.left(end)));
        if (m.hasMatch())
            declared = m.captured(1).trimmed();
    }
    const QString encoding = declared.toLower();
    if (encoding.isEmpty()) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        QString text = utf8(bytes);
        if (!utf8.hasError())
            return text;
        return Win1252::decode(bytes);
    }
    if (encoding == u"utf-8" || encoding == u"utf8") {
        QStringDecoder utf8(QStringDecoder::Utf8);
        QString text = utf8(bytes);
        if (utf8.hasError())
            bad(QStringLiteral("o texto não está na codificação UTF-8 declarada"));
        return text;
    }
    if (encoding == u"windows-1252" || encoding == u"cp1252" || encoding == u"iso-8859-1"
        || encoding == u"latin1" || encoding == u"us-ascii")
        return Win1252::decode(bytes);
    bad(QStringLiteral("codificação \"%1\" não suportada").arg(declared));
}

struct TypeName {
    const char* fieldtype;
    const char* subtype; // nullptr: none written
    FieldType type;
};

// How each field type is written.
const TypeName kWritten[] = {
    {"string", nullptr, FieldType::String},
    {"string", "FixedChar", FieldType::FixedString},
    {"string.uni", nullptr, FieldType::WideString},
    {"i2", nullptr, FieldType::SmallInt},
    {"i4", nullptr, FieldType::Integer},
    {"i8", nullptr, FieldType::LargeInt},
    {"r8", nullptr, FieldType::Float},
    {"r8", "Money", FieldType::Currency},
    {"fixed", nullptr, FieldType::Bcd},
    {"fixedFMT", nullptr, FieldType::FmtBcd},
    {"date", nullptr, FieldType::Date},
    {"time", nullptr, FieldType::Time},
    {"dateTime", nullptr, FieldType::DateTime},
    {"boolean", nullptr, FieldType::Boolean},
    {"bin.hex", "Text", FieldType::Memo},
    {"bin.hex", "Binary", FieldType::Blob},
    {"bin.hex", "Graphics", FieldType::Graphic},
};

FieldDef readField(const QXmlStreamAttributes& a)
{
    FieldDef d;
    d.name = a.value(QStringLiteral("attrname")).toString();
    if (d.name.isEmpty())
        bad(QStringLiteral("campo sem nome (attrname)"));
    const QString type = a.value(QStringLiteral("fieldtype")).toString();
    const QString sub = a.value(QStringLiteral("SUBTYPE")).toString();
    auto number = [&](const char* attr) {
        const QString v = a.value(QString::fromLatin1(attr)).toString();
        if (v.isEmpty())
            return 0;
        bool ok = false;
        const int n = v.toInt(&ok);
        if (!ok || n < 0)
            bad(QStringLiteral("%1 inválido no campo %2").arg(QString::fromLatin1(attr), d.name));
        return n;
    };
    if (type == u"string") {
        d.type = sub == u"FixedChar" ? FieldType::FixedString : FieldType::String;
        d.size = number("WIDTH");
    } else if (type == u"string.uni") {
        d.type = FieldType::WideString;
        d.size = number("WIDTH") / 2; // the width counts bytes of two-byte characters
    } else if (type == u"i1" || type == u"ui1" || type == u"i2" || type == u"ui2") {
        d.type = FieldType::SmallInt;
    } else if (type == u"i4") {
        d.type = FieldType::Integer;
    } else if (type == u"ui4" || type == u"i8") {
        d.type = FieldType::LargeInt;
    } else if (type == u"r8" || type == u"r4") {
        d.type = sub == u"Money" ? FieldType::Currency : FieldType::Float;
    } else if (type == u"fixed" || type == u"fixedFMT") {
        d.type = type == u"fixed" ? FieldType::Bcd : FieldType::FmtBcd;
        d.precision = number("WIDTH");
        d.scale = number("DECIMALS");
        if (d.scale > kMaxScale)
            bad(QStringLiteral("DECIMALS %1 do campo %2 acima de %3, o máximo de casas decimais")
                    .arg(d.scale)
                    .arg(d.name)
                    .arg(kMaxScale));
    } else if (type == u"date") {
        d.type = FieldType::Date;
    } else if (type == u"dateTime" || type == u"SQLdateTime") {
        d.type = FieldType::DateTime;
    } else if (type == u"time") {
        d.type = FieldType::Time;
    } else if (type == u"boolean") {
        d.type = FieldType::Boolean;
    } else if (type == u"bin.hex") {
        if (sub == u"Text" || sub == u"WideText")
            d.type = FieldType::Memo;
        else if (sub == u"Graphics")
            d.type = FieldType::Graphic;
        else
            d.type = FieldType::Blob;
    } else if (type == u"nested") {
        throw DataSetError(
            QStringLiteral("Pacote de dados com tabela aninhada (campo %1) não é suportado.").arg(d.name));
    } else {
        bad(QStringLiteral("tipo \"%1\" do campo %2 desconhecido").arg(type, d.name));
    }
    d.required = a.value(QStringLiteral("required")).compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0;
    d.readOnly = a.value(QStringLiteral("readonly")).compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0;
    return d;
}

bool isHex(QStringView s)
{
    if (s.size() % 2 != 0)
        return false;
    for (QChar c : s)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
            return false;
    return true;
}

[[noreturn]] void outOfRange(const QString& text, const QString& field)
{
    bad(QStringLiteral("valor \"%1\" fora do alcance do campo %2").arg(text.left(40), field));
}

DbValue readValue(const FieldDef& d, const QString& text)
{
    auto fail = [&]() -> DbValue {
        bad(QStringLiteral("valor \"%1\" inválido no campo %2").arg(text.left(40), d.name));
    };
    auto notANumber = [&]() -> DbValue {
        bad(QStringLiteral("valor \"%1\" do campo %2 não é um número").arg(text.left(40), d.name));
    };
    switch (d.type) {
    case FieldType::String:
    case FieldType::FixedString:
    case FieldType::WideString:
    case FieldType::Memo:
        return DbValue(text);
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::LargeInt: {
        bool ok = false;
        const qlonglong v = text.trimmed().toLongLong(&ok);
        return ok ? DbValue(v) : fail();
    }
    case FieldType::Float: {
        bool ok = false;
        const double v = text.trimmed().toDouble(&ok);
        if (!ok)
            return fail();
        return std::isfinite(v) ? DbValue(v) : notANumber();
    }
    case FieldType::Currency:
    case FieldType::Bcd:
    case FieldType::FmtBcd: {
        const QString t = text.trimmed();
        if (t.contains(QLatin1Char(',')))
            return fail();
        const int places = d.type == FieldType::Currency ? 4 : d.scale;
        try {
            const auto v = Decimal::parse(t);
            if (v)
                return d.type == FieldType::Currency ? DbValue(*v) : DbValue(v->rescaled(places));
            // Exponent forms of a float written as money.
            bool ok = false;
            const double x = t.toDouble(&ok);
            if (!ok)
                return fail();
            if (!std::isfinite(x))
                return notANumber();
            return DbValue(Decimal::fromDouble(x, places));
        } catch (const std::overflow_error&) {
            outOfRange(text, d.name);
        }
    }
    case FieldType::Date: {
        const QDate v = QDate::fromString(text.trimmed(), QStringLiteral("yyyyMMdd"));
        return v.isValid() ? DbValue(v) : fail();
    }
    case FieldType::Time: {
        const QString t = text.trimmed();
        QTime v = QTime::fromString(t, QStringLiteral("HH:mm:sszzz"));
        if (!v.isValid())
            v = QTime::fromString(t, QStringLiteral("HH:mm:ss"));
        return v.isValid() ? DbValue(v) : fail();
    }
    case FieldType::DateTime: {
        const QString t = text.trimmed();
        QDateTime v = QDateTime::fromString(t, QStringLiteral("yyyyMMdd'T'HH:mm:sszzz"));
        if (!v.isValid())
            v = QDateTime::fromString(t, QStringLiteral("yyyyMMdd'T'HH:mm:ss"));
        if (!v.isValid()) {
            const QDate day = QDate::fromString(t, QStringLiteral("yyyyMMdd"));
            if (day.isValid())
                v = QDateTime(day, QTime(0, 0));
        }
        return v.isValid() ? DbValue(v) : fail();
    }
    case FieldType::Boolean: {
        const QString t = text.trimmed();
        if (t.compare(QStringLiteral("TRUE"), Qt::CaseInsensitive) == 0)
            return DbValue(true);
        if (t.compare(QStringLiteral("FALSE"), Qt::CaseInsensitive) == 0)
            return DbValue(false);
        return fail();
    }
    case FieldType::Blob:
    case FieldType::Graphic: {
        const QString t = text.trimmed();
        if (isHex(t))
            return DbValue(QByteArray::fromHex(t.toLatin1()));
        const auto decoded = QByteArray::fromBase64Encoding(t.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        return decoded ? DbValue(*decoded) : fail();
    }
    }
    return fail();
}

// Characters XML 1.0 cannot carry become blanks, so the file stays readable.
QString xmlSafe(const QString& s)
{
    QString out = s;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D) || u == 0xFFFE || u == 0xFFFF)
            c = QLatin1Char(' ');
    }
    return out;
}

QString writeValue(const FieldDef& d, const DbValue& v)
{
    switch (d.type) {
    case FieldType::String:
    case FieldType::FixedString:
    case FieldType::WideString:
    case FieldType::Memo:
        return xmlSafe(v.asString());
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::LargeInt:
        return QString::number(v.asInt());
    case FieldType::Float:
        return QString::number(v.asDouble(), 'g', QLocale::FloatingPointShortest);
    case FieldType::Currency:
    case FieldType::Bcd:
    case FieldType::FmtBcd:
        return v.asDecimal().toString();
    case FieldType::Date:
        return v.asDate().toString(QStringLiteral("yyyyMMdd"));
    case FieldType::Time:
        return v.asTime().toString(QStringLiteral("HH:mm:sszzz"));
    case FieldType::DateTime:
        return v.asDateTime().toString(QStringLiteral("yyyyMMdd'T'HH:mm:sszzz"));
    case FieldType::Boolean:
        return v.asBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case FieldType::Blob:
    case FieldType::Graphic:
        return QString::fromLatin1(v.asBytes().toHex().toUpper());
    }
    return v.asString();
}

// The states a saved change log gives its rows: unchanged, original of a
// modified row, deleted, inserted, new values of a modified row.
bool knownRowState(int state)
{
    return state == 0 || state == kRowOriginal || state == kRowDeleted || state == kRowInserted
           || state == kRowModified;
}

struct ParsedRow {
    int state = 0;
    std::vector<DbValue> values;
};

struct ParsedPacket {
    std::vector<FieldDef> fields;
    std::vector<ParsedRow> rows;
};

ParsedPacket parsePacket(const QByteArray& bytes)
{
    if (bytes.trimmed().isEmpty())
        bad(QStringLiteral("arquivo vazio"));
    ParsedPacket p;
    QXmlStreamReader xml(decodePacket(bytes));
    bool sawRoot = false, sawFields = false, sawRowData = false, closed = false;
    QStringList attrNames;
    auto needField = [&](const QString& name) {
        const qsizetype i = attrNames.indexOf(name);
        if (i < 0)
            bad(QStringLiteral("a linha %1 traz \"%2\", que não é campo do pacote").arg(p.rows.size() + 1).arg(name));
        return static_cast<size_t>(i);
    };
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == u"DATAPACKET") {
            closed = true;
            continue;
        }
        // A data packet never carries a document type: entities it would
        // declare are neither expanded nor fetched.
        if (token == QXmlStreamReader::DTD)
            bad(QStringLiteral("o pacote traz uma declaração de tipo de documento (DOCTYPE)"));
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        if (!sawRoot) {
            if (name != u"DATAPACKET")
                bad(QStringLiteral("a raiz não é DATAPACKET"));
            sawRoot = true;
        } else if (name == u"FIELDS") {
            if (sawFields || sawRowData)
                bad(QStringLiteral("definição de campos fora de lugar"));
            sawFields = true;
            // Only direct FIELD children define columns; their own children
            // (field properties) are skipped.
            while (xml.readNextStartElement()) {
                if (xml.name() != u"FIELD")
                    bad(QStringLiteral("elemento %1 inesperado em FIELDS").arg(xml.name()));
                FieldDef d = readField(xml.attributes());
                if (attrNames.contains(d.name, Qt::CaseInsensitive))
                    bad(QStringLiteral("campo %1 repetido").arg(d.name));
                attrNames << d.name;
                p.fields.push_back(d);
                xml.skipCurrentElement();
            }
        } else if (name == u"ROWDATA") {
            if (!sawFields)
                bad(QStringLiteral("linhas antes da definição dos campos"));
            sawRowData = true;
        } else if (name == u"ROW") {
            if (!sawRowData)
                bad(QStringLiteral("linha fora de ROWDATA"));
            ParsedRow row;
            row.values.assign(p.fields.size(), DbValue());
            for (const QXmlStreamAttribute& a : xml.attributes()) {
                const QString an = a.name().toString();
                if (an == u"RowState") {
                    bool ok = false;
                    row.state = a.value().toInt(&ok);
                    if (!ok || !knownRowState(row.state))
                        bad(QStringLiteral("RowState %1 desconhecido na linha %2")
                                .arg(a.value().toString().left(20))
                                .arg(p.rows.size() + 1));
                    continue;
                }
                if (an == u"RowId")
                    continue;
                const size_t i = needField(an);
                row.values[i] = readValue(p.fields[i], a.value().toString());
            }
            p.rows.push_back(std::move(row));
        } else if (name == u"METADATA") {
        } else if (name == u"PARAMS") {
            // The packet's options (change log, order, locale): none of them
            // changes the rows.
            xml.skipCurrentElement();
        } else {
            bad(QStringLiteral("elemento %1 desconhecido").arg(name));
        }
    }
    if (xml.hasError())
        bad(QStringLiteral("%1 (linha %2, coluna %3)").arg(xml.errorString()).arg(xml.lineNumber()).arg(xml.columnNumber()));
    if (!sawRoot || !closed)
        bad(QStringLiteral("pacote incompleto"));
    if (!sawFields)
        bad(QStringLiteral("pacote sem definição de campos"));
    return p;
}

QByteArray readWholeFile(const QString& path)
{
    QFile f(path);
    if (!f.exists())
        throw DataSetError(QStringLiteral("Arquivo não encontrado: %1").arg(path));
    if (!f.open(QIODevice::ReadOnly))
        throw DataSetError(QStringLiteral("Não foi possível abrir o arquivo %1: %2").arg(path, f.errorString()));
    return f.readAll();
}

} // namespace

void ClientDataSet::loadFromFile(const QString& path)
{
    const QByteArray bytes = readWholeFile(path);
    try {
        loadFromXml(bytes);
    } catch (const DataSetError& e) {
        throw DataSetError(e.message() + QStringLiteral(" (") + path + QStringLiteral(")"));
    }
}

DbValue ClientDataSet::coerceLoaded(int index, const DbValue& v) const
{
    // A packet's amount that the table's own field cannot hold at its scale.
    try {
        return coerce(index, v);
    } catch (const std::overflow_error&) {
        outOfRange(v.asString(), m_fields.at(static_cast<size_t>(index)).name);
    }
}

void ClientDataSet::loadFromXml(const QByteArray& xml)
{
    discard();
    ParsedPacket p = parsePacket(xml);

    // Fields defined in code take the packet's columns by name.
    std::vector<int> map; // table field -> packet field
    if (m_persistent) {
        for (const FieldDef& d : m_fields) {
            int found = -1;
            for (size_t i = 0; i < p.fields.size(); ++i)
                if (p.fields[i].name.compare(d.name, Qt::CaseInsensitive) == 0)
                    found = static_cast<int>(i);
            if (found < 0 && !d.isCalculated())
                throw DataSetError::fieldNotFound(d.name, name());
            map.push_back(found);
        }
    }
    const std::vector<FieldDef> saved = m_fields;
    if (!m_persistent)
        m_fields = p.fields;
    auto convert = [&](const std::vector<DbValue>& in) {
        if (!m_persistent)
            return in;
        std::vector<DbValue> out;
        for (size_t i = 0; i < map.size(); ++i) {
            const DbValue v = map[i] < 0 ? DbValue() : in[static_cast<size_t>(map[i])];
            // Loading never cuts a text: sizes only bound what is typed.
            out.push_back(isTextType(m_fields[i].type) ? v : coerceLoaded(static_cast<int>(i), v));
        }
        calculateFields(out);
        return out;
    };

    std::vector<std::unique_ptr<Row>> rows, deleted;
    try {
        std::uint64_t seq = 1;
        for (size_t i = 0; i < p.rows.size(); ++i) {
            const ParsedRow& pr = p.rows[i];
            auto r = std::make_unique<Row>();
            r->values = convert(pr.values);
            if (pr.state & kRowDeleted) {
                r->original = r->values;
                r->status = UpdateStatus::Deleted;
                r->sequence = seq++;
                r->storedAt = rows.size();
                deleted.push_back(std::move(r));
            } else if (pr.state & kRowInserted) {
                r->status = UpdateStatus::Inserted;
                r->sequence = seq++;
                rows.push_back(std::move(r));
            } else if (pr.state & kRowOriginal) {
                // The original of a modified row: the next row holds its new values.
                if (i + 1 >= p.rows.size() || !(p.rows[i + 1].state & kRowModified))
                    bad(QStringLiteral("linha original sem a linha modificada"));
                r->original = r->values;
                r->values = convert(p.rows[i + 1].values);
                r->status = UpdateStatus::Modified;
                r->sequence = seq++;
                rows.push_back(std::move(r));
                ++i;
            } else if (pr.state & kRowModified) {
                bad(QStringLiteral("linha modificada sem a linha original"));
            } else {
                rows.push_back(std::move(r));
            }
        }
    } catch (...) {
        m_fields = saved;
        throw;
    }
    setRows(std::move(rows), std::move(deleted));
    if (m_afterOpen)
        m_afterOpen(*this);
}

void ClientDataSet::appendDataPacket(const QByteArray& xml)
{
    requireActive();
    checkBrowseMode();
    ParsedPacket p = parsePacket(xml);
    std::vector<int> map(m_fields.size(), -1);
    for (size_t j = 0; j < p.fields.size(); ++j) {
        const int i = findField(p.fields[j].name);
        if (i < 0)
            throw DataSetError::fieldNotFound(p.fields[j].name, name());
        map[static_cast<size_t>(i)] = static_cast<int>(j);
    }
    std::vector<std::unique_ptr<Row>> rows;
    for (const ParsedRow& pr : p.rows) {
        if (pr.state & (kRowDeleted | kRowOriginal))
            continue;
        auto r = std::make_unique<Row>();
        for (size_t i = 0; i < m_fields.size(); ++i) {
            const DbValue v = map[i] < 0 ? DbValue() : pr.values[static_cast<size_t>(map[i])];
            r->values.push_back(isTextType(m_fields[i].type) ? v : coerceLoaded(static_cast<int>(i), v));
        }
        calculateFields(r->values);
        checkUnique(r->values, nullptr);
        rows.push_back(std::move(r));
    }
    emit aboutToReset();
    invalidateLocate();
    for (auto& r : rows)
        m_rows.push_back(std::move(r));
    m_changedSinceOpen = true;
    rebuildView(nullptr);
    m_bof = true;
    m_eof = m_view.empty();
    emit reset();
}

QByteArray ClientDataSet::toXml(bool withChangeLog) const
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(false);
    w.writeStartDocument(QStringLiteral("1.0"), true);
    w.writeStartElement(QStringLiteral("DATAPACKET"));
    w.writeAttribute(QStringLiteral("Version"), QStringLiteral("2.0"));
    w.writeStartElement(QStringLiteral("METADATA"));
    w.writeStartElement(QStringLiteral("FIELDS"));
    for (const FieldDef& d : m_fields) {
        const TypeName* tn = nullptr;
        for (const TypeName& t : kWritten)
            if (t.type == d.type)
                tn = &t;
        w.writeStartElement(QStringLiteral("FIELD"));
        w.writeAttribute(QStringLiteral("attrname"), d.name);
        w.writeAttribute(QStringLiteral("fieldtype"), QString::fromLatin1(tn->fieldtype));
        if (tn->subtype)
            w.writeAttribute(QStringLiteral("SUBTYPE"), QString::fromLatin1(tn->subtype));
        if (d.type == FieldType::String || d.type == FieldType::FixedString)
            w.writeAttribute(QStringLiteral("WIDTH"), QString::number(d.size));
        else if (d.type == FieldType::WideString)
            w.writeAttribute(QStringLiteral("WIDTH"), QString::number(d.size * 2));
        else if (d.type == FieldType::Bcd || d.type == FieldType::FmtBcd) {
            w.writeAttribute(QStringLiteral("DECIMALS"), QString::number(d.scale));
            w.writeAttribute(QStringLiteral("WIDTH"), QString::number(d.precision > 0 ? d.precision : 18));
        }
        if (d.required)
            w.writeAttribute(QStringLiteral("required"), QStringLiteral("true"));
        if (d.readOnly)
            w.writeAttribute(QStringLiteral("readonly"), QStringLiteral("true"));
        w.writeEndElement();
    }
    w.writeEndElement(); // FIELDS

    // Rows in storage order; with the change log, each modified row as its
    // original and its new values.
    struct Out {
        const std::vector<DbValue>* values;
        int state;
    };
    std::vector<Out> rows;
    std::vector<const Row*> deleted;
    if (withChangeLog)
        for (const auto& r : m_deleted)
            deleted.push_back(r.get());
    std::stable_sort(deleted.begin(), deleted.end(),
                     [](const Row* a, const Row* b) { return a->storedAt < b->storedAt; });
    size_t nextDeleted = 0;
    for (size_t at = 0; at < m_rows.size(); ++at) {
        // A deleted row is written where it stood.
        while (nextDeleted < deleted.size() && deleted[nextDeleted]->storedAt <= at)
            rows.push_back({&deleted[nextDeleted++]->original, kRowDeleted});
        const auto& r = m_rows[at];
        if (!withChangeLog || r->status == UpdateStatus::Unmodified)
            rows.push_back({&r->values, 0});
        else if (r->status == UpdateStatus::Inserted)
            rows.push_back({&r->values, kRowInserted});
        else {
            rows.push_back({&r->original, kRowOriginal});
            rows.push_back({&r->values, kRowModified});
        }
    }
    while (nextDeleted < deleted.size())
        rows.push_back({&deleted[nextDeleted++]->original, kRowDeleted});

    w.writeStartElement(QStringLiteral("PARAMS"));
    QStringList log;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].state == 0 || rows[i].state == kRowOriginal)
            continue;
        const bool hasOriginal = rows[i].state == kRowModified;
        log << QString::number(i + 1) << QString::number(hasOriginal ? i : 0) << QString::number(rows[i].state);
    }
    if (!log.isEmpty())
        w.writeAttribute(QStringLiteral("CHANGE_LOG"), log.join(QLatin1Char(' ')));
    w.writeEndElement(); // PARAMS
    w.writeEndElement(); // METADATA

    w.writeStartElement(QStringLiteral("ROWDATA"));
    for (const Out& o : rows) {
        w.writeStartElement(QStringLiteral("ROW"));
        if (o.state != 0)
            w.writeAttribute(QStringLiteral("RowState"), QString::number(o.state));
        for (size_t i = 0; i < m_fields.size(); ++i) {
            const DbValue& v = (*o.values)[i];
            if (!v.isNull())
                w.writeAttribute(m_fields[i].name, writeValue(m_fields[i], v));
        }
        w.writeEndElement();
    }
    w.writeEndElement(); // ROWDATA
    w.writeEndElement(); // DATAPACKET
    w.writeEndDocument();
    return out;
}

void ClientDataSet::saveToFile(const QString& path) const
{
    if (!isActive())
        throw DataSetError::closedDataSet();
    // Rows still being typed are not part of the saved table.
    const QByteArray bytes = toXml(true);
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw DataSetError(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(path, f.errorString()));
}
