#include "app/utils/decimal_sum.h"

#include "app/utils/formatting.h"

#include <boost/multiprecision/cpp_dec_float.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

double decimal_sum::rounded(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

namespace {

// The exact sums of everyday amounts fit a 128-bit integer of decimal digits: a price and a
// quantity have a handful of digits each. Only terms of many digits, or of far apart
// magnitudes, take the 100-digit decimal type, whose arithmetic and text conversions cost
// microseconds a term where the integers cost nanoseconds. Both give the same exact sum and the
// same nearest double.
using Wide = __int128;

// digits × 10^exponent.
struct Exact
{
    Wide digits = 0;
    int exponent = 0;
};

constexpr Wide power10(int n)
{
    Wide r = 1;
    for (int i = 0; i < n; ++i)
        r *= 10;
    return r;
}

// A sum kept below 10^37 can take another term of the same bound without overflowing 2^127.
constexpr Wide bound = power10(37);
// A factor below 10^18 keeps a product of two below 10^36.
constexpr Wide factorBound = power10(18);

// The value at its shortest round-trip decimal (the digits the record encoder writes): 0.1 is
// one tenth. A finite double has at most 17 significant digits.
Exact exactOf(double value)
{
    std::array<char, 40> text;
    const char *const end =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::scientific)
            .ptr;
    const char *p = text.data();
    const bool negative = *p == '-';
    if (negative)
        ++p;
    Exact exact;
    int fraction = 0;
    bool afterPoint = false;
    for (; p != end && *p != 'e'; ++p) {
        if (*p == '.') {
            afterPoint = true;
            continue;
        }
        exact.digits = exact.digits * 10 + (*p - '0');
        fraction += afterPoint ? 1 : 0;
    }
    int exponent = 0;
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);
    exact.exponent = exponent - fraction;
    if (negative)
        exact.digits = -exact.digits;
    return exact;
}

bool withinBound(Wide digits, Wide limit)
{
    return digits < limit && digits > -limit;
}

bool lowerExponent(Exact &exact, int exponent)
{
    for (; exact.exponent > exponent; --exact.exponent) {
        if (!withinBound(exact.digits, bound / 10))
            return false;
        exact.digits *= 10;
    }
    return true;
}

// An exact running total, or nothing once a term would leave the integer's range.
class ExactSum
{
public:
    bool add(Exact term)
    {
        if (term.digits == 0)
            return true;
        if (m_total.digits == 0) {
            m_total = term;
            return true;
        }
        const bool aligned = term.exponent < m_total.exponent
                                 ? lowerExponent(m_total, term.exponent)
                                 : lowerExponent(term, m_total.exponent);
        if (!aligned)
            return false;
        m_total.digits += term.digits;
        return withinBound(m_total.digits, bound);
    }

    // The double nearest to the exact total, as the decimal type's text read back gives it.
    double nearest() const
    {
        const Wide digits = m_total.digits;
        if (digits == 0)
            return 0;
        // Digits and a power of ten that are both exact doubles divide to the correctly rounded
        // quotient.
        static constexpr std::array<double, 23> powers = {
            1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        constexpr Wide exactInDouble = Wide(1) << 53;
        if (withinBound(digits, exactInDouble) && m_total.exponent <= 0 && m_total.exponent >= -22)
            return double(digits) / powers[std::size_t(-m_total.exponent)];
        std::array<char, 48> reversed;
        std::size_t count = 0;
        for (Wide rest = digits < 0 ? -digits : digits; rest > 0; rest /= 10)
            reversed[count++] = char('0' + int(rest % 10));
        std::array<char, 64> text;
        char *out = text.data();
        if (digits < 0)
            *out++ = '-';
        while (count > 0)
            *out++ = reversed[--count];
        *out++ = 'e';
        out = std::to_chars(out, text.data() + text.size(), m_total.exponent).ptr;
        double value = 0;
        std::from_chars(text.data(), out, value);
        return value;
    }

private:
    Exact m_total;
};

// 100 digits hold any product of two 17-digit terms and the sum of many of them exactly.
using Decimal = boost::multiprecision::cpp_dec_float_100;

Decimal decimalOf(double value)
{
    formatting::NumberBuffer buffer;
    return Decimal(std::string(formatting::shortestNumber(value, buffer)));
}

double nearestDouble(const Decimal &value)
{
    const std::string text = value.str(0, std::ios_base::scientific);
    double out = 0;
    std::from_chars(text.data(), text.data() + text.size(), out);
    return out;
}

// A term that is not a number or infinite has no decimal text: the plain double sum carries it.
bool allFinite(std::span<const double> terms)
{
    for (const double t : terms) {
        if (!std::isfinite(t))
            return false;
    }
    return true;
}

std::optional<double> integerSum(std::span<const double> terms)
{
    ExactSum total;
    for (const double t : terms) {
        if (!total.add(exactOf(t)))
            return std::nullopt;
    }
    return total.nearest();
}

std::optional<double> integerSumOfProducts(std::span<const std::pair<double, double>> terms)
{
    ExactSum total;
    for (const auto &[a, b] : terms) {
        const Exact x = exactOf(a);
        const Exact y = exactOf(b);
        if (!withinBound(x.digits, factorBound) || !withinBound(y.digits, factorBound) ||
            !total.add({x.digits * y.digits, x.exponent + y.exponent}))
            return std::nullopt;
    }
    return total.nearest();
}

} // namespace

double decimal_sum::sum(std::span<const double> terms)
{
    if (!allFinite(terms)) {
        double plain = 0;
        for (const double t : terms)
            plain += t;
        return plain;
    }
    if (const std::optional<double> fast = integerSum(terms))
        return *fast;
    Decimal total = 0;
    for (const double t : terms)
        total += decimalOf(t);
    return nearestDouble(total);
}

double decimal_sum::sumOfProducts(std::span<const std::pair<double, double>> terms)
{
    double plain = 0;
    bool finite = true;
    for (const auto &[a, b] : terms) {
        plain += a * b;
        finite = finite && std::isfinite(a) && std::isfinite(b);
    }
    if (!finite)
        return plain;
    if (const std::optional<double> fast = integerSumOfProducts(terms))
        return *fast;
    Decimal total = 0;
    for (const auto &[a, b] : terms)
        total += decimalOf(a) * decimalOf(b);
    return nearestDouble(total);
}
