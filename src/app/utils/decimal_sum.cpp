#include "app/utils/decimal_sum.h"

#include "app/utils/formatting.h"

#include <boost/multiprecision/cpp_dec_float.hpp>

#include <charconv>
#include <cmath>
#include <string>

namespace {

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

} // namespace

double decimal_sum::sum(std::span<const double> terms)
{
    if (!allFinite(terms)) {
        double plain = 0;
        for (const double t : terms)
            plain += t;
        return plain;
    }
    Decimal total = 0;
    for (const double t : terms)
        total += decimalOf(t);
    return nearestDouble(total);
}

double decimal_sum::sumOfProducts(std::span<const std::pair<double, double>> terms)
{
    Decimal total = 0;
    double plain = 0;
    bool finite = true;
    for (const auto &[a, b] : terms) {
        plain += a * b;
        if (!std::isfinite(a) || !std::isfinite(b)) {
            finite = false;
            continue;
        }
        total += decimalOf(a) * decimalOf(b);
    }
    return finite ? nearestDouble(total) : plain;
}
