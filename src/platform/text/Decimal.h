#pragma once

#include <QString>
#include <compare>
#include <cstdint>
#include <optional>

// An exact decimal number: an integer of units of 10^-scale. Amounts read
// from NUMERIC columns arrive this way, and money is formatted from it
// without a trip through binary floating point.
class Decimal {
public:
    Decimal() = default;
    Decimal(std::int64_t units, int scale) : m_units(units), m_scale(scale) {}
    static Decimal fromInt(std::int64_t v) { return Decimal(v, 0); }
    // Nearest decimal with the given number of places; only for values that
    // really are doubles (a FLOAT column), never for money held exactly.
    // Raises std::overflow_error for an infinity, a NaN or a value whose
    // units at that scale do not fit.
    static Decimal fromDouble(double v, int scale);
    // Parses "-1234.56", "1234,56" or "1.234,56" (Brazilian form when a comma
    // is present). Returns nothing on anything else.
    static std::optional<Decimal> parse(const QString& text);

    std::int64_t units() const { return m_units; }
    int scale() const { return m_scale; }
    bool isZero() const { return m_units == 0; }
    bool isNegative() const { return m_units < 0; }

    // The same value at another scale, rounding half away from zero when
    // places are dropped.
    Decimal rescaled(int scale) const;
    double toDouble() const;
    // Integer part, truncated toward zero.
    std::int64_t truncated() const;

    Decimal operator+(const Decimal& o) const;
    Decimal operator-(const Decimal& o) const;
    Decimal operator-() const { return Decimal(-m_units, m_scale); }
    Decimal& operator+=(const Decimal& o) { return *this = *this + o; }
    Decimal& operator-=(const Decimal& o) { return *this = *this - o; }
    // Product rounded half away from zero to the larger of the two scales.
    Decimal operator*(const Decimal& o) const;
    bool operator==(const Decimal& o) const { return compare(o) == 0; }
    std::strong_ordering operator<=>(const Decimal& o) const {
        int c = compare(o);
        return c < 0 ? std::strong_ordering::less
                     : (c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
    }
    int compare(const Decimal& o) const;

    // Plain form with '.' as separator and exactly scale() places: "-1234.50".
    QString toString() const;
    // The given decimal separator, no thousands separator, `places` places
    // (rounded half away from zero), a leading '-' for negatives.
    QString toString(int places, QChar separator) const;

private:
    std::int64_t m_units = 0;
    int m_scale = 0;
};
