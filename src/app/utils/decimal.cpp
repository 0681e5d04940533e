#include "app/utils/decimal.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace {

using Int = __int128;

// 10^0 .. 10^38, all that an __int128 holds.
constexpr int MaxPower = 38;
constexpr std::array<Int, MaxPower + 1> powersOfTen = [] {
    std::array<Int, MaxPower + 1> powers{};
    Int p = 1;
    for (int i = 0; i <= MaxPower; ++i) {
        powers[std::size_t(i)] = p;
        if (i < MaxPower)
            p *= 10;
    }
    return powers;
}();

// Beyond this many decimals a value is no amount; it is carried as a double instead.
constexpr int MaxScale = 30;

bool scaleUp(Int units, int by, Int &out)
{
    if (by < 0 || by > MaxPower)
        return false;
    return !__builtin_mul_overflow(units, powersOfTen[std::size_t(by)], &out);
}

std::string digitsOf(Int units)
{
    const bool negative = units < 0;
    std::string out;
    // Digit by digit from the magnitude; the most negative value cannot occur (it has no
    // positive counterpart and every operation checks for overflow).
    Int magnitude = negative ? -units : units;
    do {
        out.insert(out.begin(), char('0' + int(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative)
        out.insert(out.begin(), '-');
    return out;
}

} // namespace

Decimal::Decimal(int value)
    : m_units(value)
{}

Decimal Decimal::inexact(double value)
{
    Decimal d;
    d.m_exact = false;
    d.m_double = value;
    return d;
}

Decimal Decimal::fromDouble(double value)
{
    if (!std::isfinite(value))
        return inexact(value);
    // The shortest text that reads back as `value`, in exponent form: "-1.2345e+03".
    std::array<char, 40> buffer;
    const auto end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific)
            .ptr;
    const std::string_view text(buffer.data(), std::size_t(end - buffer.data()));
    const std::size_t e = text.find('e');
    Int units = 0;
    int fractionDigits = 0;
    bool seenPoint = false;
    bool negative = false;
    for (std::size_t i = 0; i < e; ++i) {
        const char c = text[i];
        if (c == '-') {
            negative = true;
        } else if (c == '.') {
            seenPoint = true;
        } else {
            units = units * 10 + (c - '0');
            if (seenPoint)
                ++fractionDigits;
        }
    }
    int exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(),
                    exponent);
    Decimal d;
    d.m_units = negative ? -units : units;
    d.m_scale = fractionDigits - exponent;
    if (d.m_scale < 0) {
        if (!scaleUp(d.m_units, -d.m_scale, d.m_units))
            return inexact(value);
        d.m_scale = 0;
    } else if (d.m_scale > MaxScale) {
        return inexact(value);
    }
    d.normalise();
    return d;
}

void Decimal::normalise()
{
    if (!m_exact)
        return;
    if (m_units == 0) {
        m_scale = 0;
        return;
    }
    while (m_scale > 0 && m_units % 10 == 0) {
        m_units /= 10;
        --m_scale;
    }
}

double Decimal::toDouble() const
{
    if (!m_exact)
        return m_double;
    // The decimal's own text, read back with correct rounding.
    const std::string text = digitsOf(m_units) + "e-" + std::to_string(m_scale);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

Decimal Decimal::rounded(int decimals) const
{
    if (!m_exact) {
        const double factor = std::pow(10.0, decimals);
        return inexact(std::round(m_double * factor) / factor);
    }
    if (m_scale <= decimals)
        return *this;
    const int drop = m_scale - decimals;
    Decimal d;
    d.m_scale = decimals;
    if (drop > MaxPower) {
        // |units| < 1.8e38 < 10^drop / 2: less than half a unit of the last place kept.
        d.m_units = 0;
    } else {
        const Int divisor = powersOfTen[std::size_t(drop)];
        Int quotient = m_units / divisor;
        const Int remainder = m_units % divisor;
        const Int magnitude = remainder < 0 ? -remainder : remainder;
        if (magnitude >= divisor - magnitude)
            quotient += m_units < 0 ? -1 : 1;
        d.m_units = quotient;
    }
    d.normalise();
    return d;
}

bool Decimal::isNegative() const
{
    return m_exact ? m_units < 0 : m_double < 0;
}

Decimal Decimal::operator+(const Decimal &other) const
{
    if (m_exact && other.m_exact) {
        const int scale = std::max(m_scale, other.m_scale);
        Int a = 0;
        Int b = 0;
        Int sum = 0;
        if (scaleUp(m_units, scale - m_scale, a) && scaleUp(other.m_units, scale - other.m_scale, b) &&
            !__builtin_add_overflow(a, b, &sum)) {
            Decimal d;
            d.m_units = sum;
            d.m_scale = scale;
            d.normalise();
            return d;
        }
    }
    return inexact(toDouble() + other.toDouble());
}

Decimal Decimal::operator-() const
{
    if (!m_exact)
        return inexact(-m_double);
    Decimal d = *this;
    d.m_units = -m_units;
    return d;
}

Decimal Decimal::operator-(const Decimal &other) const
{
    return *this + -other;
}

Decimal Decimal::operator*(const Decimal &other) const
{
    if (m_exact && other.m_exact) {
        Int product = 0;
        if (!__builtin_mul_overflow(m_units, other.m_units, &product) &&
            m_scale + other.m_scale <= MaxScale) {
            Decimal d;
            d.m_units = product;
            d.m_scale = m_scale + other.m_scale;
            d.normalise();
            return d;
        }
    }
    return inexact(toDouble() * other.toDouble());
}

Decimal Decimal::half() const
{
    if (m_exact && m_scale < MaxScale) {
        Int product = 0;
        if (!__builtin_mul_overflow(m_units, Int(5), &product)) {
            Decimal d;
            d.m_units = product;
            d.m_scale = m_scale + 1;
            d.normalise();
            return d;
        }
    }
    return inexact(toDouble() / 2);
}

std::partial_ordering Decimal::operator<=>(const Decimal &other) const
{
    if (m_exact && other.m_exact) {
        const int scale = std::max(m_scale, other.m_scale);
        Int a = 0;
        Int b = 0;
        if (scaleUp(m_units, scale - m_scale, a) && scaleUp(other.m_units, scale - other.m_scale, b))
            return a <=> b;
    }
    return toDouble() <=> other.toDouble();
}
