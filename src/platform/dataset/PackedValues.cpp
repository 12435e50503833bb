/*
 * Turns a row's values into one byte block and back. The block is a count followed by the values
 * in order, each a tag byte and whatever payload that tag calls for. Packing gathers the bytes in
 * a buffer that the thread reuses and copies them to a block of the exact size, or gives up on the
 * whole row if one value has no exact form. No offsets or total size are stored, so reading always
 * starts at the count and walks from value to value. The writer and the reader must therefore
 * agree on the length of each payload.
 */
#include "platform/dataset/PackedValues.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace {

// The tag before each value.
enum Tag : unsigned char {
    // A new tag needs a case in both putValue and getValue. A tag that getValue does not know
    // yields NULL without moving past its payload, and the values after it would be misread.
    TagNull,
    TagTextLatin1, // length, one byte a character
    TagTextUtf16,  // length in UTF-16 units, two bytes each
    TagTextNull,   // a null QString (not NULL: a text value)
    TagInteger,    // zigzag
    TagDecimal,    // zigzag units, zigzag scale
    TagDouble,     // the eight bytes of its representation
    TagDate,       // zigzag Julian day
    TagTime,       // milliseconds of the day
    TagTimestamp,  // zigzag Julian day, milliseconds of the day (local time)
    TagBytes,      // length, bytes
    TagBytesNull,  // a null QByteArray
    TagFalse,
    TagTrue,
};

std::uint64_t zigzag(std::int64_t v)
{
    // Small magnitudes of either sign become small unsigned numbers, which keeps the varint short:
    // 0, -1, 1, -2 become 0, 1, 2, 3. The signed shift by 63 gives all ones for a negative number
    // and zero otherwise.
    return (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63);
}

std::int64_t unzigzag(std::uint64_t v)
{
    return static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1);
}

void putVarint(std::string& out, std::uint64_t v)
{
    // Seven bits go out at a time, lowest first, with the high bit set on each byte but the last.
    // 300 becomes AC 02, and a full 64-bit value takes ten bytes.
    while (v >= 0x80) {
        out.push_back(static_cast<char>((v & 0x7F) | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<char>(v));
}

std::uint64_t getVarint(const unsigned char*& p)
{
    std::uint64_t v = 0;
    int shift = 0;
    while (*p & 0x80) {
        v |= static_cast<std::uint64_t>(*p++ & 0x7F) << shift;
        shift += 7;
    }
    // The byte without the high bit ends the number, and `p` is left on the first byte after it.
    // AC 02 gives 44 + (2 << 7) = 300.
    v |= static_cast<std::uint64_t>(*p++) << shift;
    return v;
}

bool isLatin1(const QString& s)
{
    // One character above U+00FF, such as the euro sign U+20AC, puts the whole text in the
    // two-byte form.
    for (const QChar c : s)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}

// Appends one value; false when it has no exact packed form.
bool putValue(std::string& out, const DbValue& v)
{
    switch (v.type()) {
    case DbValue::Type::Null: out.push_back(static_cast<char>(TagNull)); return true;
    case DbValue::Type::Text: {
        const QString s = v.asString();
        // Tested before isLatin1, which is true for a text without characters: a null text would
        // otherwise come back as an empty one.
        if (s.isNull()) {
            out.push_back(static_cast<char>(TagTextNull));
        } else if (isLatin1(s)) {
            out.push_back(static_cast<char>(TagTextLatin1));
            putVarint(out, static_cast<std::uint64_t>(s.size()));
            for (const QChar c : s)
                out.push_back(static_cast<char>(c.unicode()));
        } else {
            out.push_back(static_cast<char>(TagTextUtf16));
            putVarint(out, static_cast<std::uint64_t>(s.size()));
            out.append(reinterpret_cast<const char*>(s.utf16()), static_cast<size_t>(s.size()) * 2);
        }
        return true;
    }
    case DbValue::Type::Integer:
        out.push_back(static_cast<char>(TagInteger));
        putVarint(out, zigzag(v.asInt()));
        return true;
    case DbValue::Type::Decimal: {
        const Decimal d = v.asDecimal();
        out.push_back(static_cast<char>(TagDecimal));
        // Units and scale are kept apart, so the scale survives as well as the amount: 150 units
        // at scale 2 are written as zigzag 300 and 4.
        putVarint(out, zigzag(d.units()));
        putVarint(out, zigzag(d.scale()));
        return true;
    }
    case DbValue::Type::Double: {
        const double d = v.asDouble();
        char bytes[sizeof d];
        // The bits are copied as they are, so nothing is rounded and a negative zero keeps its
        // sign.
        std::memcpy(bytes, &d, sizeof d);
        out.push_back(static_cast<char>(TagDouble));
        out.append(bytes, sizeof d);
        return true;
    }
    case DbValue::Type::Date: {
        const QDate d = v.asDate();
        if (!d.isValid())
            return false;
        out.push_back(static_cast<char>(TagDate));
        putVarint(out, zigzag(d.toJulianDay()));
        return true;
    }
    case DbValue::Type::Time: {
        const QTime t = v.asTime();
        if (!t.isValid())
            return false;
        out.push_back(static_cast<char>(TagTime));
        putVarint(out, static_cast<std::uint64_t>(t.msecsSinceStartOfDay()));
        return true;
    }
    case DbValue::Type::Timestamp: {
        // Only what QDateTime(date, time) gives back the same: a valid local
        // date and time that its own parts rebuild.
        const QDateTime t = v.asDateTime();
        if (!t.isValid() || t.timeSpec() != Qt::LocalTime || !t.time().isValid())
            return false;
        const QDateTime rebuilt(t.date(), t.time());
        // The last comparison is for the hour that occurs twice when clocks go back: date and time
        // can match while the rebuilt value is the other instant.
        if (rebuilt.date() != t.date() || rebuilt.time() != t.time() || rebuilt != t)
            return false;
        out.push_back(static_cast<char>(TagTimestamp));
        putVarint(out, zigzag(t.date().toJulianDay()));
        putVarint(out, static_cast<std::uint64_t>(t.time().msecsSinceStartOfDay()));
        return true;
    }
    case DbValue::Type::Bytes: {
        const QByteArray b = v.asBytes();
        if (b.isNull()) {
            out.push_back(static_cast<char>(TagBytesNull));
        } else {
            out.push_back(static_cast<char>(TagBytes));
            putVarint(out, static_cast<std::uint64_t>(b.size()));
            out.append(b.constData(), static_cast<size_t>(b.size()));
        }
        return true;
    }
    case DbValue::Type::Boolean:
        out.push_back(static_cast<char>(v.asBool() ? TagTrue : TagFalse));
        return true;
    }
    return false;
}

// Reads the value at `p` and moves past it; with `skip`, only moves.
DbValue getValue(const unsigned char*& p, bool skip = false)
{
    // `p` must stand on a tag written by putValue, since no length is checked against the block's
    // end. Every payload is passed over even with `skip`, which mainly saves building texts, byte
    // arrays and dates.
    const auto tag = static_cast<Tag>(*p++);
    switch (tag) {
    case TagNull: return DbValue();
    case TagTextLatin1: {
        const auto n = static_cast<qsizetype>(getVarint(p));
        const char* s = reinterpret_cast<const char*>(p);
        p += n;
        if (skip)
            return DbValue();
        // Never null, even when empty.
        return DbValue(n == 0 ? QString(QLatin1StringView("")) : QString::fromLatin1(s, n));
    }
    case TagTextUtf16: {
        const auto n = static_cast<qsizetype>(getVarint(p));
        const unsigned char* s = p;
        p += n * 2;
        if (skip)
            return DbValue();
        QString text(n, Qt::Uninitialized);
        // Copied as bytes because the units follow a tag and a length of varying size, so they may
        // start at an odd address.
        std::memcpy(text.data(), s, static_cast<size_t>(n) * 2);
        return DbValue(text);
    }
    case TagTextNull: return DbValue(QString());
    case TagInteger: return DbValue(static_cast<long long>(unzigzag(getVarint(p))));
    case TagDecimal: {
        // Read in a statement of its own: as two arguments of one call, units and scale could be
        // read in either order.
        const std::int64_t units = unzigzag(getVarint(p));
        const auto scale = static_cast<int>(unzigzag(getVarint(p)));
        return DbValue(Decimal(units, scale));
    }
    case TagDouble: {
        double d = 0;
        std::memcpy(&d, p, sizeof d);
        p += sizeof d;
        return DbValue(d);
    }
    case TagDate: {
        const std::int64_t jd = unzigzag(getVarint(p));
        return skip ? DbValue() : DbValue(QDate::fromJulianDay(jd));
    }
    case TagTime: {
        const auto ms = static_cast<int>(getVarint(p));
        return skip ? DbValue() : DbValue(QTime::fromMSecsSinceStartOfDay(ms));
    }
    case TagTimestamp: {
        const std::int64_t jd = unzigzag(getVarint(p));
        const auto ms = static_cast<int>(getVarint(p));
        if (skip)
            return DbValue();
        return DbValue(QDateTime(QDate::fromJulianDay(jd), QTime::fromMSecsSinceStartOfDay(ms)));
    }
    case TagBytes: {
        const auto n = static_cast<qsizetype>(getVarint(p));
        const char* s = reinterpret_cast<const char*>(p);
        p += n;
        if (skip)
            return DbValue();
        // An empty array must come back empty but not null, as the null one has its own tag.
        return DbValue(n == 0 ? QByteArray("") : QByteArray(s, n));
    }
    case TagBytesNull: return DbValue(QByteArray());
    case TagFalse: return DbValue(false);
    case TagTrue: return DbValue(true);
    }
    return DbValue();
}

} // namespace

PackedValues PackedValues::pack(const std::vector<DbValue>& values)
{
    // Keeps its capacity from call to call, so once it has grown, packing a row usually allocates
    // only the final block.
    thread_local std::string buffer;
    buffer.clear();
    // Written even for no values: an empty row gives a one-byte block, and isEmpty() stays false
    // for it.
    putVarint(buffer, values.size());
    for (const DbValue& v : values)
        if (!putValue(buffer, v))
            return PackedValues();
    PackedValues packed;
    // Left uninitialized because the copy below fills every byte.
    packed.m_data = std::make_unique_for_overwrite<unsigned char[]>(buffer.size());
    std::memcpy(packed.m_data.get(), buffer.data(), buffer.size());
    return packed;
}

size_t PackedValues::count() const
{
    if (!m_data)
        return 0;
    const unsigned char* p = m_data.get();
    return static_cast<size_t>(getVarint(p));
}

std::vector<DbValue> PackedValues::unpack() const
{
    std::vector<DbValue> out;
    if (!m_data)
        return out;
    const unsigned char* p = m_data.get();
    const auto n = static_cast<size_t>(getVarint(p));
    out.reserve(n);
    for (size_t i = 0; i < n; ++i)
        out.push_back(getValue(p));
    return out;
}

DbValue PackedValues::at(size_t index) const
{
    // Needs a packed block, so isEmpty() must be false here. An index past the end gives NULL.
    const unsigned char* p = m_data.get();
    const auto n = static_cast<size_t>(getVarint(p));
    if (index >= n)
        return DbValue();
    // The cost grows with the index: at(2) steps over values 0 and 1 first. To read a whole row,
    // unpack() makes a single pass.
    for (size_t i = 0; i < index; ++i)
        getValue(p, true);
    return getValue(p);
}

size_t PackedValues::byteSize() const
{
    if (!m_data)
        return 0;
    const unsigned char* p = m_data.get();
    const auto n = static_cast<size_t>(getVarint(p));
    // The size is not stored, so it is found by walking to the end of the last value.
    for (size_t i = 0; i < n; ++i)
        getValue(p, true);
    return static_cast<size_t>(p - m_data.get());
}
