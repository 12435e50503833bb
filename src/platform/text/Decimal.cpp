#include "platform/text/Decimal.h"

#include <cmath>
#include <stdexcept>

namespace {

std::int64_t pow10(int n)
{
    static const std::int64_t table[] = {1LL, 10LL, 100LL, 1000LL, 10000LL, 100000LL,
        1000000LL, 10000000LL, 100000000LL, 1000000000LL, 10000000000LL, 100000000000LL,
        1000000000000LL, 10000000000000LL, 100000000000000LL, 1000000000000000LL,
        10000000000000000LL, 100000000000000000LL, 1000000000000000000LL};
    if (n < 0 || n > 18)
        throw std::overflow_error("Decimal: scale out of range");
    return table[n];
}

std::int64_t checkedMul(std::int64_t a, std::int64_t b)
{
    std::int64_t r;
    if (__builtin_mul_overflow(a, b, &r))
        throw std::overflow_error("Decimal: value out of range");
    return r;
}

std::int64_t checkedAdd(std::int64_t a, std::int64_t b)
{
    std::int64_t r;
    if (__builtin_add_overflow(a, b, &r))
        throw std::overflow_error("Decimal: value out of range");
    return r;
}

// Divides by 10^n rounding half away from zero.
std::int64_t divRound(std::int64_t v, int n)
{
    if (n == 0)
        return v;
    const std::int64_t d = pow10(n);
    std::int64_t q = v / d;
    std::int64_t r = v % d;
    if (r < 0)
        r = -r;
    if (r * 2 >= d)
        q += (v < 0 ? -1 : 1);
    return q;
}

} // namespace

Decimal Decimal::fromDouble(double v, int scale)
{
    const double scaled = std::round(v * static_cast<double>(pow10(scale)));
    // 2^63 is the first double beyond the units' range; converting it, an
    // infinity or a NaN to an integer is undefined.
    constexpr double kLimit = 9223372036854775808.0;
    if (!std::isfinite(scaled) || scaled >= kLimit || scaled < -kLimit)
        throw std::overflow_error("Decimal: value out of range");
    return Decimal(static_cast<std::int64_t>(scaled), scale);
}

std::optional<Decimal> Decimal::parse(const QString& input)
{
    QString t = input.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool neg = false;
    if (t.startsWith(u'-') || t.startsWith(u'+')) {
        neg = t.startsWith(u'-');
        t = t.mid(1);
    }
    QChar sep = u'.';
    if (t.contains(u',')) {
        t.remove(u'.');
        sep = u',';
    }
    const qsizetype at = t.indexOf(sep);
    QString intPart = at < 0 ? t : t.left(at);
    QString frac = at < 0 ? QString() : t.mid(at + 1);
    if (intPart.isEmpty() && frac.isEmpty())
        return std::nullopt;
    for (QChar c : intPart + frac)
        if (!c.isDigit() || c.unicode() > '9')
            return std::nullopt;
    if (frac.size() > 18)
        return std::nullopt;
    try {
        std::int64_t units = 0;
        for (QChar c : intPart + frac)
            units = checkedAdd(checkedMul(units, 10), c.unicode() - '0');
        return Decimal(neg ? -units : units, static_cast<int>(frac.size()));
    } catch (const std::overflow_error&) {
        return std::nullopt;
    }
}

Decimal Decimal::rescaled(int scale) const
{
    if (scale == m_scale)
        return *this;
    if (scale > m_scale)
        return Decimal(checkedMul(m_units, pow10(scale - m_scale)), scale);
    return Decimal(divRound(m_units, m_scale - scale), scale);
}

double Decimal::toDouble() const
{
    return static_cast<double>(m_units) / static_cast<double>(pow10(m_scale));
}

std::int64_t Decimal::truncated() const
{
    return m_units / pow10(m_scale);
}

Decimal Decimal::operator+(const Decimal& o) const
{
    const int s = std::max(m_scale, o.m_scale);
    return Decimal(checkedAdd(rescaled(s).m_units, o.rescaled(s).m_units), s);
}

Decimal Decimal::operator-(const Decimal& o) const
{
    return *this + (-o);
}

Decimal Decimal::operator*(const Decimal& o) const
{
    const int s = std::max(m_scale, o.m_scale);
    __int128 p = static_cast<__int128>(m_units) * o.m_units; // scale m+o
    int drop = m_scale + o.m_scale - s;
    if (drop > 0) {
        __int128 d = 1;
        for (int i = 0; i < drop; ++i)
            d *= 10;
        __int128 q = p / d;
        __int128 r = p % d;
        if (r < 0)
            r = -r;
        if (r * 2 >= d)
            q += (p < 0 ? -1 : 1);
        p = q;
    }
    if (p > INT64_MAX || p < INT64_MIN)
        throw std::overflow_error("Decimal: value out of range");
    return Decimal(static_cast<std::int64_t>(p), s);
}

int Decimal::compare(const Decimal& o) const
{
    const int s = std::max(m_scale, o.m_scale);
    const __int128 a = static_cast<__int128>(m_units) * pow10(s - m_scale);
    const __int128 b = static_cast<__int128>(o.m_units) * pow10(s - o.m_scale);
    return a < b ? -1 : (a > b ? 1 : 0);
}

QString Decimal::toString() const
{
    return toString(m_scale, u'.');
}

QString Decimal::toString(int places, QChar separator) const
{
    const Decimal r = rescaled(places);
    std::int64_t u = r.m_units;
    const bool neg = u < 0;
    // Work on the unsigned magnitude so that INT64_MIN does not overflow.
    unsigned long long mag = neg ? 0ULL - static_cast<unsigned long long>(u)
                                 : static_cast<unsigned long long>(u);
    QString digits = QString::number(mag);
    if (places > 0) {
        if (digits.size() <= places)
            digits = QString(places - digits.size() + 1, u'0') + digits;
        digits.insert(digits.size() - places, separator);
    }
    return neg ? u'-' + digits : digits;
}
