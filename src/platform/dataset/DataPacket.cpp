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
#include "platform/dataset/PacketFeed.h"
#include "platform/os/SafeSave.h"
#include "platform/text/Cited.h"
#include "platform/text/Win1252.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <cmath>
#include <exception>
#include <optional>
#include <stdexcept>
#include <vector>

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

// What is wrong with the packet's XML, in Portuguese: the reader's own text
// is English ("Expected '>' or '/', but got ''") and is never shown.
QString xmlProblem(QXmlStreamReader::Error error)
{
    switch (error) {
    case QXmlStreamReader::PrematureEndOfDocumentError:
        return QStringLiteral("o arquivo termina no meio do pacote (está incompleto)");
    case QXmlStreamReader::UnexpectedElementError:
        return QStringLiteral("há um elemento fora de lugar");
    case QXmlStreamReader::NotWellFormedError:
    default:
        return QStringLiteral("o texto não é um XML bem formado (uma marca está incompleta, fora de ordem ou "
                              "traz um caractere não permitido)");
    }
}

[[noreturn]] void xmlFault(QXmlStreamReader::Error error, qint64 line, qint64 column)
{
    bad(QStringLiteral("%1 (linha %2, coluna %3)").arg(xmlProblem(error)).arg(line).arg(column));
}

// UTF-16 text, with or without its byte-order mark: its first character is
// "<" (or the mark) with a zero byte beside it.
bool looksUtf16(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return true;
    return bytes.size() >= 2 && ((bytes[0] == '<' && bytes[1] == '\0') || (bytes[0] == '\0' && bytes[1] == '<'));
}

// A packet is read a piece at a time: neither its bytes nor its text are
// ever held whole.
constexpr qint64 kPiece = 1 << 20;

// Reads into `piece`, whose memory is used again from piece to piece.
void readPiece(QIODevice& in, qint64 size, QByteArray& piece)
{
    if (!in.isSequential())
        size = std::clamp<qint64>(in.size() - in.pos(), 0, size);
    piece.resize(size);
    if (size == 0)
        return;
    const qint64 got = in.read(piece.data(), size);
    if (got < 0)
        throw DataSetError(QStringLiteral("Não foi possível ler o pacote de dados: %1").arg(in.errorString()));
    piece.resize(got);
}

QByteArray readPiece(QIODevice& in, qint64 size)
{
    // Never larger than what is left of a file: a packet of a few hundred
    // bytes is read into a few hundred bytes, not a megabyte each time.
    if (!in.isSequential())
        size = std::clamp<qint64>(in.size() - in.pos(), 0, size);
    if (size == 0)
        return QByteArray();
    QByteArray piece(size, Qt::Uninitialized);
    const qint64 got = in.read(piece.data(), size);
    if (got < 0)
        throw DataSetError(QStringLiteral("Não foi possível ler o pacote de dados: %1").arg(in.errorString()));
    piece.resize(got);
    return piece;
}

// True when the input holds nothing but blanks.
bool onlyBlanks(QIODevice& in)
{
    in.seek(0);
    for (;;) {
        const QByteArray piece = readPiece(in, kPiece);
        if (piece.isEmpty())
            return true;
        for (const char c : piece)
            if (c != ' ' && c != '\t' && c != '\n' && c != '\v' && c != '\f' && c != '\r')
                return false;
    }
}

// How a packet's bytes become text. The platform writes packets in UTF-8
// or Windows-1252, never in UTF-16.
enum class Encoding {
    Utf8,           // declared UTF-8: a byte that is not UTF-8 is an error
    Utf8OrWin1252,  // none declared: UTF-8 when the whole file is valid UTF-8, else Windows-1252
    Utf8Marked,     // begins with the UTF-8 byte-order mark: UTF-8, bad bytes become U+FFFD
    Win1252,
};

// The encoding the packet's bytes are in: its byte-order mark, else the one
// its declaration names.
Encoding encodingOf(QIODevice& in)
{
    in.seek(0);
    QByteArray head = readPiece(in, 5);
    if (looksUtf16(head))
        bad(QStringLiteral("o arquivo está gravado em UTF-16; os pacotes de dados são gravados em UTF-8 "
                           "ou Windows-1252"));
    if (head.startsWith("\xEF\xBB\xBF"))
        return Encoding::Utf8Marked;
    QString declared;
    if (head.startsWith("<?xml")) {
        // The declaration runs to the first "?>".
        qsizetype end = head.indexOf("?>");
        while (end < 0) {
            const QByteArray more = readPiece(in, 4096);
            if (more.isEmpty())
                break;
            const qsizetype from = head.size() - 1;
            head += more;
            end = head.indexOf("?>", from);
        }
        if (end > 0) {
            static const QRegularExpression re(QStringLiteral("encoding\\s*=\\s*[\"']([^\"']+)[\"']"));
            const auto m = re.match(QString::fromLatin1(head.left(end)));
            if (m.hasMatch())
                declared = m.captured(1).trimmed();
        }
    }
    const QString encoding = declared.toLower();
    if (encoding.isEmpty())
        return Encoding::Utf8OrWin1252;
    if (encoding == u"utf-8" || encoding == u"utf8")
        return Encoding::Utf8;
    if (encoding == u"windows-1252" || encoding == u"cp1252" || encoding == u"iso-8859-1"
        || encoding == u"latin1" || encoding == u"us-ascii")
        return Encoding::Win1252;
    bad(QStringLiteral("codificação \"%1\" não suportada").arg(cited(declared, 40)));
}

// True when the whole input is valid UTF-8 (as the program's decoder sees
// it: a sequence cut short at the very end is not a fault).
bool validUtf8(QIODevice& in)
{
    in.seek(0);
    QStringDecoder utf8(QStringDecoder::Utf8);
    for (;;) {
        const QByteArray piece = readPiece(in, kPiece);
        if (piece.isEmpty())
            return !utf8.hasError();
        [[maybe_unused]] const QString text = utf8(piece);
        if (utf8.hasError())
            return false;
    }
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

// The attributes of the start tag just read: the XML reader's own, or those
// the feed read in its place.
class TagAttributes {
public:
    explicit TagAttributes(QXmlStreamAttributes xml) : m_xml(std::move(xml)) {}
    explicit TagAttributes(const PacketAttributes& own) : m_own(&own) {}
    qsizetype size() const { return m_own ? m_own->size() : m_xml.size(); }
    // The name without its prefix.
    QStringView name(qsizetype i) const { return m_own ? m_own->name(i) : m_xml[i].name(); }
    QStringView value(qsizetype i) const { return m_own ? m_own->value(i) : m_xml[i].value(); }
    // The value of the first attribute of that name as written.
    QStringView value(const QString& qualifiedName) const
    {
        return m_own ? m_own->value(qualifiedName) : m_xml.value(qualifiedName);
    }

private:
    QXmlStreamAttributes m_xml;
    const PacketAttributes* m_own = nullptr;
};

FieldDef readField(const TagAttributes& a)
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
            bad(QStringLiteral("%1 inválido no campo %2").arg(QString::fromLatin1(attr), cited(d.name, 40)));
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
        bad(QStringLiteral("tipo \"%1\" do campo %2 desconhecido").arg(cited(type, 40), cited(d.name, 40)));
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
    bad(QStringLiteral("valor \"%1\" fora do alcance do campo %2").arg(cited(text, 40), cited(field, 40)));
}

// A date as packets write it (yyyyMMdd). Eight digits, the form every
// packet uses, are read directly: the general parser cost more than the
// rest of a short row. Any other text goes to the general parser, which
// decides on it as it always did; eight digits that name no day (a 30
// February, a year 0) are an invalid date either way.
QDate packetDate(QStringView t)
{
    if (t.size() == 8) {
        int n = 0;
        for (const QChar c : t) {
            if (c < u'0' || c > u'9')
                return QDate::fromString(t.toString(), QStringLiteral("yyyyMMdd"));
            n = n * 10 + (c.unicode() - u'0');
        }
        return QDate(n / 10000, n / 100 % 100, n % 100);
    }
    return QDate::fromString(t.toString(), QStringLiteral("yyyyMMdd"));
}

DbValue readValue(const FieldDef& d, QStringView text)
{
    auto fail = [&]() -> DbValue {
        bad(QStringLiteral("valor \"%1\" inválido no campo %2").arg(cited(text, 40), cited(d.name, 40)));
    };
    auto notANumber = [&]() -> DbValue {
        bad(QStringLiteral("valor \"%1\" do campo %2 não é um número").arg(cited(text, 40), cited(d.name, 40)));
    };
    switch (d.type) {
    case FieldType::String:
    case FieldType::FixedString:
    case FieldType::WideString:
    case FieldType::Memo:
        return DbValue(text.toString());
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
        const QString t = text.trimmed().toString();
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
            outOfRange(text.toString(), d.name);
        }
    }
    case FieldType::Date: {
        const QDate v = packetDate(text.trimmed());
        return v.isValid() ? DbValue(v) : fail();
    }
    case FieldType::Time: {
        const QString t = text.trimmed().toString();
        QTime v = QTime::fromString(t, QStringLiteral("HH:mm:sszzz"));
        if (!v.isValid())
            v = QTime::fromString(t, QStringLiteral("HH:mm:ss"));
        return v.isValid() ? DbValue(v) : fail();
    }
    case FieldType::DateTime: {
        const QString t = text.trimmed().toString();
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
        const QStringView t = text.trimmed();
        if (t.compare(u"TRUE", Qt::CaseInsensitive) == 0)
            return DbValue(true);
        if (t.compare(u"FALSE", Qt::CaseInsensitive) == 0)
            return DbValue(false);
        return fail();
    }
    case FieldType::Blob:
    case FieldType::Graphic: {
        const QStringView t = text.trimmed();
        if (isHex(t))
            return DbValue(QByteArray::fromHex(t.toLatin1()));
        const auto decoded = QByteArray::fromBase64Encoding(t.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        return decoded ? DbValue(*decoded) : fail();
    }
    }
    return fail();
}

QString writeValue(const FieldDef& d, const DbValue& v)
{
    switch (d.type) {
    case FieldType::String:
    case FieldType::FixedString:
    case FieldType::WideString:
    case FieldType::Memo:
        return v.asString();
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

// What a packet's reader hands on as it reads: the fields once they are
// defined, then each row with its values in the fields' order.
class PacketRows {
public:
    virtual ~PacketRows() = default;
    // The packet is read (again) from its start: forget what came before.
    virtual void start() = 0;
    virtual void takeFields(const std::vector<FieldDef>& fields) = 0;
    virtual void takeRow(int state, std::vector<DbValue>& values) = 0;
};

// Reads one packet from its input, a piece at a time, checking it as it
// goes; a fault raises at once.
class PacketReader {
public:
    PacketReader(QIODevice& in, Encoding encoding, PacketRows& out)
        : m_in(in), m_encoding(encoding), m_out(out)
    {
        // The text is fed as UTF-8 whatever the declaration says: the
        // encoding was settled before reading.
        m_xml.addData(QString());
    }
    void read();

private:
    bool feed();
    template <typename Text>
    bool give(Text text);
    QXmlStreamReader::TokenType next();
    bool nextStartElement();
    void skipElement();
    TagAttributes attributes() const
    {
        return m_own ? TagAttributes(*m_own) : TagAttributes(m_xml.attributes());
    }
    void openElement();
    void closeElement();
    size_t fieldIndex(QStringView name);

    QIODevice& m_in;
    const Encoding m_encoding;
    PacketRows& m_out;
    QXmlStreamReader m_xml;
    bool m_ended = false;   // the input has been fed whole
    bool m_fedAny = false;
    QByteArray m_carry;     // bytes of a marked UTF-8 file not decoded yet
    QByteArray m_piece;     // the piece last read, its memory used again
    PacketFeed<QByteArray> m_bytes; // what the XML reader is given: UTF-8 bytes,
    PacketFeed<QString> m_text;     // or text decoded here
    qint64 m_startTags = 0;
    std::optional<PacketAttributes> m_own; // the current tag's, read by the feed
    // The namespaces declared where the reader is: each prefix's, the
    // innermost last, and the prefixes each open element declared.
    QHash<QString, QStringList> m_namespaces{
        {QStringLiteral("xml"), {QStringLiteral("http://www.w3.org/XML/1998/namespace")}}};
    std::vector<QStringList> m_declaredBy;
    int m_depth = 0;        // elements open
    std::vector<FieldDef> m_fields;
    QHash<QString, size_t> m_fieldAt; // the fields by name
    qsizetype m_rows = 0;
    size_t m_nextField = 0; // rows list their attributes in the fields' order
};

// Gives the XML reader what it may have of the input; false when nothing
// is left.
template <typename Text>
bool PacketReader::give(Text text)
{
    if (text.isEmpty())
        return false;
    m_xml.addData(text);
    return true;
}


bool PacketReader::feed()
{
    // What is left of the last piece, a slice at a time.
    if (give(m_bytes.more()) || give(m_text.more()))
        return true;
    while (!m_ended) {
        readPiece(m_in, kPiece, m_piece);
        const QByteArray& piece = m_piece;
        if (piece.isEmpty() && (m_encoding != Encoding::Utf8Marked || m_carry.isEmpty())) {
            m_ended = true;
            const bool bytes = give(m_bytes.finish());
            const bool text = give(m_text.finish());
            return bytes || text;
        }
        switch (m_encoding) {
        case Encoding::Utf8:
        case Encoding::Utf8OrWin1252:
            if (give(m_bytes.push(piece)))
                return true;
            continue;
        case Encoding::Win1252:
            if (give(m_text.push(Win1252::decode(piece))))
                return true;
            continue;
        case Encoding::Utf8Marked: {
            // Decoded up to the last ASCII byte, where no sequence can be
            // cut in two; bad bytes become U+FFFD as they would with the
            // whole file decoded at once.
            m_carry += piece;
            qsizetype cut = m_carry.size();
            if (!piece.isEmpty()) {
                while (cut > 0 && static_cast<unsigned char>(m_carry[cut - 1]) >= 0x80)
                    --cut;
                if (cut == 0)
                    continue;
            }
            const QByteArrayView bytes = QByteArrayView(m_carry).first(cut);
            QString text;
            if (!m_fedAny) {
                text = QString::fromUtf8(bytes);
            } else {
                // Only the first piece loses a byte-order mark.
                QStringDecoder utf8(QStringDecoder::Utf8,
                                    QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
                text = utf8(bytes);
            }
            m_carry.remove(0, cut);
            m_fedAny = true;
            if (give(m_text.push(std::move(text))))
                return true;
            continue;
        }
        }
    }
    return false;
}

// The next token, fed from the input as the reader runs out.
QXmlStreamReader::TokenType PacketReader::next()
{
    auto token = m_xml.readNext();
    while (token == QXmlStreamReader::Invalid && m_xml.error() == QXmlStreamReader::PrematureEndOfDocumentError
           && feed())
        token = m_xml.readNext();
    if (token == QXmlStreamReader::StartElement) {
        ++m_depth;
        ++m_startTags;
        const bool bytes = m_encoding == Encoding::Utf8 || m_encoding == Encoding::Utf8OrWin1252;
        m_own = bytes ? m_bytes.attributesOf(m_startTags) : m_text.attributesOf(m_startTags);
        openElement();
    } else if (token == QXmlStreamReader::EndElement) {
        closeElement();
        if (--m_depth == 0) {
            // The root is closed: whatever follows it is fed now, so that
            // the reader sees the true end of the input (and anything after
            // the root) rather than the end of a piece.
            while (feed()) {
            }
        }
    }
    return token;
}

// The element just begun: its namespace declarations are in force until it
// ends, and the attributes the feed read are checked as the XML reader
// checks its own once the tag is read whole, where it would stop.
void PacketReader::openElement()
{
    QStringList declared;
    for (const QXmlStreamNamespaceDeclaration& d : m_xml.namespaceDeclarations()) {
        declared.append(d.prefix().toString());
        m_namespaces[declared.back()].append(d.namespaceUri().toString());
    }
    m_declaredBy.push_back(std::move(declared));
    if (!m_own)
        return;
    const auto namespaceOf = [this](QStringView prefix) -> std::optional<QString> {
        const auto at = m_namespaces.constFind(prefix.toString());
        if (at == m_namespaces.constEnd())
            return std::nullopt;
        return at->back();
    };
    if (!m_own->acceptable(namespaceOf))
        xmlFault(QXmlStreamReader::NotWellFormedError, m_xml.lineNumber(), m_xml.columnNumber());
}

void PacketReader::closeElement()
{
    if (m_declaredBy.empty())
        return;
    for (const QString& prefix : m_declaredBy.back()) {
        QStringList& uris = m_namespaces[prefix];
        uris.removeLast();
        if (uris.isEmpty())
            m_namespaces.remove(prefix);
    }
    m_declaredBy.pop_back();
}

bool PacketReader::nextStartElement()
{
    for (;;) {
        const auto token = next();
        if (token == QXmlStreamReader::StartElement)
            return true;
        if (token == QXmlStreamReader::Invalid || token == QXmlStreamReader::EndElement
            || token == QXmlStreamReader::EndDocument)
            return false;
    }
}

void PacketReader::skipElement()
{
    for (int depth = 1; depth > 0;) {
        const auto token = next();
        if (token == QXmlStreamReader::Invalid)
            return;
        if (token == QXmlStreamReader::EndElement)
            --depth;
        else if (token == QXmlStreamReader::StartElement)
            ++depth;
    }
}

size_t PacketReader::fieldIndex(QStringView name)
{
    size_t i = m_nextField;
    if (i >= m_fields.size() || m_fields[i].name != name) {
        const auto at = m_fieldAt.constFind(name.toString());
        if (at == m_fieldAt.constEnd())
            bad(QStringLiteral("a linha %1 traz \"%2\", que não é campo do pacote")
                    .arg(m_rows + 1)
                    .arg(cited(name, 40)));
        i = *at;
    }
    m_nextField = i + 1;
    return i;
}

void PacketReader::read()
{
    feed();
    bool sawRoot = false, sawFields = false, sawRowData = false, closed = false;
    for (;;) {
        const auto token = next();
        if (token == QXmlStreamReader::Invalid || token == QXmlStreamReader::EndDocument)
            break;
        if (token == QXmlStreamReader::EndElement && m_xml.name() == u"DATAPACKET") {
            closed = true;
            continue;
        }
        // A data packet never carries a document type: entities it would
        // declare are neither expanded nor fetched.
        if (token == QXmlStreamReader::DTD)
            bad(QStringLiteral("o pacote traz uma declaração de tipo de documento (DOCTYPE)"));
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = m_xml.name();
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
            // Names differ in more than case; they are looked up by their
            // case-folded form, not by comparing each with every other.
            QHash<QString, size_t> folded;
            while (nextStartElement()) {
                if (m_xml.name() != u"FIELD")
                    bad(QStringLiteral("elemento %1 inesperado em FIELDS").arg(cited(m_xml.name(), 40)));
                FieldDef d = readField(attributes());
                if (folded.contains(d.name.toCaseFolded()))
                    bad(QStringLiteral("campo %1 repetido").arg(cited(d.name, 40)));
                folded.insert(d.name.toCaseFolded(), m_fields.size());
                m_fieldAt.insert(d.name, m_fields.size());
                m_fields.push_back(d);
                skipElement();
            }
            m_out.takeFields(m_fields);
        } else if (name == u"ROWDATA") {
            if (!sawFields)
                bad(QStringLiteral("linhas antes da definição dos campos"));
            sawRowData = true;
        } else if (name == u"ROW") {
            if (!sawRowData)
                bad(QStringLiteral("linha fora de ROWDATA"));
            int state = 0;
            std::vector<DbValue> values(m_fields.size());
            m_nextField = 0;
            const TagAttributes rowAttributes = attributes();
            for (qsizetype k = 0; k < rowAttributes.size(); ++k) {
                const QStringView an = rowAttributes.name(k);
                const QStringView value = rowAttributes.value(k);
                if (an == u"RowState") {
                    bool ok = false;
                    state = value.toInt(&ok);
                    if (!ok || !knownRowState(state))
                        bad(QStringLiteral("RowState %1 desconhecido na linha %2")
                                .arg(cited(value, 20))
                                .arg(m_rows + 1));
                    continue;
                }
                if (an == u"RowId")
                    continue;
                const size_t i = fieldIndex(an);
                values[i] = readValue(m_fields[i], value);
            }
            ++m_rows;
            m_out.takeRow(state, values);
        } else if (name == u"METADATA") {
        } else if (name == u"PARAMS") {
            // The packet's options (change log, order, locale): none of them
            // changes the rows.
            skipElement();
        } else {
            bad(QStringLiteral("elemento %1 desconhecido").arg(cited(name, 40)));
        }
    }
    if (m_xml.hasError())
        xmlFault(m_xml.error(), m_xml.lineNumber(), m_xml.columnNumber());
    if (!sawRoot || !closed)
        bad(QStringLiteral("pacote incompleto"));
    if (!sawFields)
        bad(QStringLiteral("pacote sem definição de campos"));
}

// Reads a packet from the start of `in`, handing its fields and rows to
// `out`. Whether a UTF-8 file is valid decides how it reads before any of
// its faults does: a file in error is checked whole, as its text would be
// decoded whole.
void readPacket(QIODevice& in, PacketRows& out)
{
    if (onlyBlanks(in))
        bad(QStringLiteral("arquivo vazio"));
    Encoding encoding = encodingOf(in);
    for (;;) {
        out.start();
        in.seek(encoding == Encoding::Utf8Marked ? 3 : 0);
        try {
            PacketReader(in, encoding, out).read();
            return;
        } catch (...) {
            if (encoding != Encoding::Utf8 && encoding != Encoding::Utf8OrWin1252)
                throw;
            if (validUtf8(in))
                throw;
            if (encoding == Encoding::Utf8)
                bad(QStringLiteral("o texto não está na codificação UTF-8 declarada"));
        }
        // Not UTF-8 after all: the whole file again, in Windows-1252.
        encoding = Encoding::Win1252;
    }
}

// A whole packet in memory, for appending to an open table.
struct ParsedRow {
    int state = 0;
    std::vector<DbValue> values;
};

struct ParsedPacket : PacketRows {
    std::vector<FieldDef> fields;
    std::vector<ParsedRow> rows;
    void start() override
    {
        fields.clear();
        rows.clear();
    }
    void takeFields(const std::vector<FieldDef>& f) override { fields = f; }
    void takeRow(int state, std::vector<DbValue>& values) override { rows.push_back({state, std::move(values)}); }
};

} // namespace

void ClientDataSet::loadFromFile(const QString& path)
{
    QFile f(path);
    if (!f.exists())
        throw DataSetError(QStringLiteral("Arquivo não encontrado: %1").arg(path));
    if (!f.open(QIODevice::ReadOnly))
        throw DataSetError(QStringLiteral("Não foi possível abrir o arquivo %1: %2").arg(path, f.errorString()));
    try {
        loadPacket(f);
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
    QBuffer in;
    in.setData(xml);
    in.open(QIODevice::ReadOnly);
    loadPacket(in);
}

void ClientDataSet::loadPacket(QIODevice& in)
{
    discard();

    // Builds the table's rows as the packet is read. A fault in building
    // them (a field of the table missing from the packet, a value its field
    // cannot hold, a change log out of order) is raised only once the whole
    // packet has been read, so that a malformed packet is reported as such
    // first; the rows are dropped at the first fault.
    class TableRows : public PacketRows {
    public:
        explicit TableRows(ClientDataSet& table) : m_table(table) {}

        void start() override
        {
            m_fields.clear();
            m_map.clear();
            rows.clear();
            deleted.clear();
            m_original.reset();
            m_sequence = 1;
            m_failure = nullptr;
        }

        void takeFields(const std::vector<FieldDef>& fields) override
        {
            m_fields = fields;
            if (!m_table.m_persistent)
                return;
            // Fields defined in code take the packet's columns by name.
            for (const FieldDef& d : m_table.m_fields) {
                int found = -1;
                for (size_t i = 0; i < fields.size(); ++i)
                    if (fields[i].name.compare(d.name, Qt::CaseInsensitive) == 0)
                        found = static_cast<int>(i);
                if (found < 0 && !d.isCalculated()) {
                    fail(std::make_exception_ptr(DataSetError::fieldNotFound(d.name, m_table.name())));
                    return;
                }
                m_map.push_back(found);
            }
        }

        void takeRow(int state, std::vector<DbValue>& values) override
        {
            if (m_failure)
                return;
            try {
                take(state, values);
            } catch (...) {
                fail(std::current_exception());
            }
        }

        // The fields the table takes, once the packet has been read whole;
        // raises the first fault met in building the rows.
        std::vector<FieldDef> finish()
        {
            if (!m_failure && m_original) {
                try {
                    bad(QStringLiteral("linha original sem a linha modificada"));
                } catch (...) {
                    fail(std::current_exception());
                }
            }
            if (m_failure)
                std::rethrow_exception(m_failure);
            return m_table.m_persistent ? m_table.m_fields : m_fields;
        }

        std::vector<std::unique_ptr<Row>> rows, deleted;

    private:
        void fail(std::exception_ptr e)
        {
            m_failure = std::move(e);
            rows.clear();
            deleted.clear();
            m_original.reset();
        }

        std::vector<DbValue> convert(std::vector<DbValue>& in) const
        {
            if (!m_table.m_persistent)
                return std::move(in);
            std::vector<DbValue> out;
            out.reserve(m_map.size());
            for (size_t i = 0; i < m_map.size(); ++i) {
                const DbValue v = m_map[i] < 0 ? DbValue() : in[static_cast<size_t>(m_map[i])];
                // Loading never cuts a text: sizes only bound what is typed.
                out.push_back(isTextType(m_table.m_fields[i].type) ? v
                                                                   : m_table.coerceLoaded(static_cast<int>(i), v));
            }
            m_table.calculateFields(out);
            return out;
        }

        void take(int state, std::vector<DbValue>& values)
        {
            if (m_original) {
                // The original of a modified row: this row holds its new values.
                if (!(state & kRowModified))
                    bad(QStringLiteral("linha original sem a linha modificada"));
                m_original->original = std::move(m_original->values());
                m_original->values() = convert(values);
                m_original->status = UpdateStatus::Modified;
                m_original->sequence = m_sequence++;
                rows.push_back(std::move(m_original));
                return;
            }
            auto r = std::make_unique<Row>();
            r->values() = convert(values);
            if (state & kRowDeleted) {
                r->original = r->values();
                r->status = UpdateStatus::Deleted;
                r->sequence = m_sequence++;
                r->storedAt = static_cast<std::uint32_t>(rows.size());
                deleted.push_back(std::move(r));
            } else if (state & kRowInserted) {
                r->status = UpdateStatus::Inserted;
                r->sequence = m_sequence++;
                r->pack();
                rows.push_back(std::move(r));
            } else if (state & kRowOriginal) {
                m_original = std::move(r);
            } else if (state & kRowModified) {
                bad(QStringLiteral("linha modificada sem a linha original"));
            } else {
                r->pack();
                rows.push_back(std::move(r));
            }
        }

        ClientDataSet& m_table;
        std::vector<FieldDef> m_fields;
        std::vector<int> m_map; // table field -> packet field
        std::unique_ptr<Row> m_original;
        std::uint64_t m_sequence = 1;
        std::exception_ptr m_failure;
    };

    TableRows built(*this);
    readPacket(in, built);
    std::vector<FieldDef> fields = built.finish();
    m_fields = std::move(fields);
    setRows(std::move(built.rows), std::move(built.deleted));
    if (m_afterOpen)
        m_afterOpen(*this);
}

void ClientDataSet::appendDataPacket(const QByteArray& xml)
{
    requireActive();
    checkBrowseMode();
    ParsedPacket p;
    {
        QBuffer in;
        in.setData(xml);
        in.open(QIODevice::ReadOnly);
        readPacket(in, p);
    }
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
            r->values().push_back(isTextType(m_fields[i].type) ? v : coerceLoaded(static_cast<int>(i), v));
        }
        calculateFields(r->values());
        checkUnique(r->values(), nullptr);
        r->pack();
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

namespace {

// The packet's text as Qt's XML stream writer writes it, byte for byte
// (without automatic formatting), made straight into UTF-8 in a buffer of
// a megabyte that goes to the device each time it fills: a packet is never
// held whole.
class PacketText {
public:
    explicit PacketText(QIODevice& out) : m_out(out), m_buf(kChunk) {}

    void raw(const char* text) { put(text, std::strlen(text)); }
    void raw(char c) { *room(1) = c, ++m_len; }
    void startElement(const char* element)
    {
        closeStart();
        raw('<');
        raw(element);
        m_open = true;
        m_empty = true;
    }
    void attribute(QStringView attr, QStringView value, bool fromText = false)
    {
        raw(' ');
        utf8(attr, Escape::None);
        put("=\"", 2);
        utf8(value, fromText ? Escape::TextValue : Escape::Value);
        raw('"');
    }
    void attribute(const char* attr, QStringView value)
    {
        beginAttribute(attr);
        utf8(value, Escape::Value);
        raw('"');
    }
    // A value of letters and digits alone.
    void attribute(QStringView attr, const char* ascii, size_t size)
    {
        raw(' ');
        utf8(attr, Escape::None);
        put("=\"", 2);
        put(ascii, size);
        raw('"');
    }
    void attribute(const char* attr, const char* value)
    {
        beginAttribute(attr);
        raw(value);
        raw('"');
    }
    // An attribute whose value the caller writes in pieces (digits and
    // blanks only) with raw() and number(), then closes with endAttribute().
    void beginAttribute(const char* attr)
    {
        raw(' ');
        raw(attr);
        put("=\"", 2);
    }
    void endAttribute() { raw('"'); }
    void number(qint64 n)
    {
        char* p = room(24);
        m_len += static_cast<size_t>(std::to_chars(p, p + 24, n).ptr - p);
    }
    // Closes the element last started: "/>" when nothing went inside it.
    void endElement(const char* element)
    {
        if (m_open && m_empty) {
            put("/>", 2);
            m_open = false;
        } else {
            closeStart();
            put("</", 2);
            raw(element);
            raw('>');
        }
        m_empty = false;
    }
    void flush()
    {
        if (m_len > 0 && m_out.write(m_buf.data(), static_cast<qint64>(m_len)) != static_cast<qint64>(m_len))
            m_failed = true;
        m_len = 0;
    }
    bool failed() const { return m_failed; }

private:
    enum class Escape { None, Value, TextValue };
    // Room for `n` more bytes, the buffer handed on first when full.
    char* room(size_t n)
    {
        if (m_len + n > m_buf.size()) {
            flush();
            if (n > m_buf.size())
                m_buf.resize(n);
        }
        return m_buf.data() + m_len;
    }
    void put(const char* p, size_t n)
    {
        std::memcpy(room(n), p, n);
        m_len += n;
    }
    void closeStart()
    {
        if (m_open) {
            raw('>');
            m_open = false;
        }
        m_empty = false;
    }
    // Characters XML 1.0 cannot carry: a text field's become blanks (its
    // value stays readable); anywhere else the writer drops them, as Qt's
    // does.
    static bool unfit(char16_t u) { return (u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D) || u >= 0xFFFE; }
    // The text in pieces small enough for the buffer (a piece never ends
    // between the two halves of a character).
    void utf8(QStringView text, Escape escape)
    {
        constexpr qsizetype kPiece = 64 * 1024;
        while (text.size() > kPiece) {
            qsizetype n = kPiece;
            if (text[n - 1].isHighSurrogate())
                --n;
            utf8Piece(text.first(n), escape);
            text = text.sliced(n);
        }
        utf8Piece(text, escape);
    }
    void utf8Piece(QStringView text, Escape escape)
    {
        // At most six bytes a unit ("&quot;").
        char* const start = room(static_cast<size_t>(text.size()) * 6);
        char* o = start;
        const char16_t* p = text.utf16();
        const char16_t* const end = p + text.size();
        for (; p < end; ++p) {
            char16_t u = *p;
            if (escape != Escape::None) {
                const char* entity = nullptr;
                switch (u) {
                case u'<':
                    entity = "&lt;";
                    break;
                case u'>':
                    entity = "&gt;";
                    break;
                case u'&':
                    entity = "&amp;";
                    break;
                case u'"':
                    entity = "&quot;";
                    break;
                case u'\t':
                    entity = "&#9;";
                    break;
                case u'\n':
                    entity = "&#10;";
                    break;
                case u'\r':
                    entity = "&#13;";
                    break;
                default:
                    break;
                }
                if (entity) {
                    while (*entity)
                        *o++ = *entity++;
                    continue;
                }
                if (unfit(u)) {
                    if (escape == Escape::TextValue)
                        *o++ = ' ';
                    continue;
                }
            }
            if (u < 0x80) {
                *o++ = static_cast<char>(u);
            } else if (u < 0x800) {
                *o++ = static_cast<char>(0xC0 | (u >> 6));
                *o++ = static_cast<char>(0x80 | (u & 0x3F));
            } else if (QChar::isHighSurrogate(u) && p + 1 < end && QChar::isLowSurrogate(p[1])) {
                const char32_t c = QChar::surrogateToUcs4(u, p[1]);
                ++p;
                *o++ = static_cast<char>(0xF0 | (c >> 18));
                *o++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
                *o++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                *o++ = static_cast<char>(0x80 | (c & 0x3F));
            } else {
                // A surrogate without its pair is no character: written as
                // the replacement character.
                if (QChar::isSurrogate(u))
                    u = QChar::ReplacementCharacter;
                *o++ = static_cast<char>(0xE0 | (u >> 12));
                *o++ = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
                *o++ = static_cast<char>(0x80 | (u & 0x3F));
            }
        }
        m_len += static_cast<size_t>(o - start);
    }

    static constexpr size_t kChunk = size_t(1) << 20;
    QIODevice& m_out;
    std::vector<char> m_buf;
    size_t m_len = 0;
    bool m_open = false;  // a start tag waits for its ">" or "/>"
    bool m_empty = false; // nothing written inside the element last started
    bool m_failed = false;
};

// Digits of a date, as QDate::toString("yyyyMMdd") gives them for the
// years of four digits.
void appendDigits(char*& p, int value, int width)
{
    for (int i = width - 1; i >= 0; --i) {
        p[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    p += width;
}

// A value as the packet holds it. Dates and whole numbers, nearly every
// value of a large packet, are written without a text of their own.
void writeValue(PacketText& out, const QString& attr, const FieldDef& d, const DbValue& v)
{
    char buf[32];
    char* p = buf;
    switch (d.type) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::LargeInt: {
        const auto r = std::to_chars(buf, buf + sizeof buf, v.asInt());
        out.attribute(attr, buf, static_cast<size_t>(r.ptr - buf));
        return;
    }
    case FieldType::Date: {
        const QDate date = v.asDate();
        if (date.isValid() && date.year() >= 1000 && date.year() <= 9999) {
            appendDigits(p, date.year(), 4);
            appendDigits(p, date.month(), 2);
            appendDigits(p, date.day(), 2);
            out.attribute(attr, buf, static_cast<size_t>(p - buf));
            return;
        }
        break;
    }
    case FieldType::String:
    case FieldType::FixedString:
    case FieldType::WideString:
    case FieldType::Memo:
        out.attribute(attr, v.asString(), true);
        return;
    default:
        break;
    }
    out.attribute(attr, writeValue(d, v));
}

} // namespace

void ClientDataSet::writePacket(QIODevice& device, bool withChangeLog) const
{
    PacketText w(device);
    w.raw("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>");
    w.startElement("DATAPACKET");
    w.attribute("Version", "2.0");
    w.startElement("METADATA");
    w.startElement("FIELDS");
    for (const FieldDef& d : m_fields) {
        const TypeName* tn = nullptr;
        for (const TypeName& t : kWritten)
            if (t.type == d.type)
                tn = &t;
        w.startElement("FIELD");
        w.attribute("attrname", d.name);
        w.attribute("fieldtype", tn->fieldtype);
        if (tn->subtype)
            w.attribute("SUBTYPE", tn->subtype);
        if (d.type == FieldType::String || d.type == FieldType::FixedString)
            w.attribute("WIDTH", QString::number(d.size));
        else if (d.type == FieldType::WideString)
            w.attribute("WIDTH", QString::number(d.size * 2));
        else if (d.type == FieldType::Bcd || d.type == FieldType::FmtBcd) {
            w.attribute("DECIMALS", QString::number(d.scale));
            w.attribute("WIDTH", QString::number(d.precision > 0 ? d.precision : 18));
        }
        if (d.required)
            w.attribute("required", "true");
        if (d.readOnly)
            w.attribute("readonly", "true");
        w.endElement("FIELD");
    }
    w.endElement("FIELDS");

    // Rows in storage order; with the change log, each modified row as its
    // original and its new values.
    struct Out {
        const Row* row;
        bool original; // the row's original values, else its present ones
        int state;
    };
    std::vector<Out> rows;
    rows.reserve(m_rows.size() + (withChangeLog ? m_deleted.size() : 0));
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
            rows.push_back({deleted[nextDeleted++], true, kRowDeleted});
        const auto& r = m_rows[at];
        if (!withChangeLog || r->status == UpdateStatus::Unmodified)
            rows.push_back({r.get(), false, 0});
        else if (r->status == UpdateStatus::Inserted)
            rows.push_back({r.get(), false, kRowInserted});
        else {
            rows.push_back({r.get(), true, kRowOriginal});
            rows.push_back({r.get(), false, kRowModified});
        }
    }
    while (nextDeleted < deleted.size())
        rows.push_back({deleted[nextDeleted++], true, kRowDeleted});

    // The change log: for each changed row its position, its original's
    // and its state, written as they are counted.
    w.startElement("PARAMS");
    bool logged = false;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].state == 0 || rows[i].state == kRowOriginal)
            continue;
        if (!logged)
            w.beginAttribute("CHANGE_LOG");
        else
            w.raw(' ');
        logged = true;
        const bool hasOriginal = rows[i].state == kRowModified;
        w.number(static_cast<qint64>(i + 1));
        w.raw(' ');
        w.number(hasOriginal ? static_cast<qint64>(i) : 0);
        w.raw(' ');
        w.number(rows[i].state);
    }
    if (logged)
        w.endAttribute();
    w.endElement("PARAMS");
    w.endElement("METADATA");

    w.startElement("ROWDATA");
    std::vector<DbValue> scratch; // a packed row's values, written without unpacking it
    for (const Out& o : rows) {
        // A device that failed (a full disk) says so to its owner; the rest
        // is not made for nothing.
        if (w.failed())
            return;
        w.startElement("ROW");
        if (o.state != 0)
            w.attribute("RowState", QString::number(o.state));
        const std::vector<DbValue>& values = o.original ? o.row->original : o.row->valuesInto(scratch);
        for (size_t i = 0; i < m_fields.size(); ++i) {
            const DbValue& v = values[i];
            if (!v.isNull())
                writeValue(w, m_fields[i].name, m_fields[i], v);
        }
        w.endElement("ROW");
    }
    w.endElement("ROWDATA");
    w.endElement("DATAPACKET");
    w.raw('\n');
    w.flush();
}

QByteArray ClientDataSet::toXml(bool withChangeLog) const
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    writePacket(buffer, withChangeLog);
    return out;
}

void ClientDataSet::saveToFile(const QString& path) const
{
    if (!isActive())
        throw DataSetError::closedDataSet();
    // Rows still being typed are not part of the saved table. The packet
    // goes to the file as it is made.
    if (const QString failed = SafeSave::write(path, [&](QIODevice& out) { writePacket(out, true); });
        !failed.isEmpty())
        throw DataSetError(failed);
}
