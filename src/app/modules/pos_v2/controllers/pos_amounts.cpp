#include "app/modules/pos_v2/controllers/pos_amounts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace pos_amounts {

namespace {

// The shortest digits that read back as `value`, in fixed notation, without a sign.
std::string shortestDigits(double value)
{
    std::array<char, 400> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::abs(value),
                                   std::chars_format::fixed)
                         .ptr;
    return {buffer.data(), end};
}

// A decimal number as whole units of its last decimal.
struct Scaled
{
    __int128 units = 0;
    int scale = 0;
};

constexpr int maxScale = 18;

std::optional<Scaled> scaled(const std::string &text)
{
    Scaled result;
    bool negative = false;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9')
            return std::nullopt;
        digits = true;
        if (point) {
            if (result.scale == maxScale)
                continue; // beyond what any amount carries
            ++result.scale;
        }
        result.units = result.units * 10 + (c - '0');
        if (result.units > (__int128(1) << 100))
            return std::nullopt;
    }
    if (!digits)
        return std::nullopt;
    if (negative)
        result.units = -result.units;
    return result;
}

__int128 power10(int n)
{
    __int128 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

} // namespace

std::optional<double> read(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0.0;
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double sum(const QStringList &texts)
{
    __int128 total = 0;
    int scale = 0;
    for (const QString &text : texts) {
        const QString trimmed = text.trimmed();
        if (trimmed.isEmpty())
            continue;
        std::optional<Scaled> value = scaled(trimmed.toStdString());
        if (!value) {
            // Not in plain decimal form ("1e3"): its shortest fixed digits are.
            const std::optional<double> number = read(trimmed);
            if (!number)
                continue;
            std::string digits = shortestDigits(*number);
            if (*number < 0)
                digits.insert(digits.begin(), '-');
            value = scaled(digits);
            if (!value)
                continue;
        }
        if (value->scale > scale) {
            total *= power10(value->scale - scale);
            scale = value->scale;
        }
        total += value->units * power10(scale - value->scale);
    }
    return double(total) / double(power10(scale));
}

} // namespace pos_amounts
