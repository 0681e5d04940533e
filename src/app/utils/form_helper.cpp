#include "app/utils/form_helper.h"

#include "app/utils/formatting.h"

#include <QRegularExpression>

#include <array>
#include <charconv>
#include <cmath>
#include <string>

using namespace Qt::StringLiterals;

namespace {

bool matches(const QRegularExpression &pattern, const QString &text)
{
    return pattern.match(text).hasMatch();
}

// The exact decimal value of `value` rounded to `decimals` places, a half away from zero.
QString fixedHalfAwayFromZero(double value, int decimals)
{
    // A double's exact decimal expansion has at most 1074 fraction digits and 309 integer
    // digits, so this precision never rounds: the rounding below sees the exact value.
    constexpr int exactDigits = 1100;
    std::string buffer(exactDigits + 400, '\0');
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, exactDigits);
    std::string text(buffer.data(), result.ptr);
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.erase(0, 1);
    const auto point = text.find('.');
    std::string digits = text.substr(0, point) + text.substr(point + 1, std::size_t(decimals));
    const bool roundUp = text[point + 1 + std::size_t(decimals)] >= '5';
    if (roundUp) {
        int i = int(digits.size()) - 1;
        for (; i >= 0 && digits[std::size_t(i)] == '9'; --i)
            digits[std::size_t(i)] = '0';
        if (i < 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[std::size_t(i)];
    }
    const std::size_t whole = digits.size() - std::size_t(decimals);
    std::string out = digits.substr(0, whole);
    if (decimals > 0)
        out += '.' + digits.substr(whole);
    const bool allZero = out.find_first_not_of("0.") == std::string::npos;
    if (negative && !allZero)
        out.insert(out.begin(), '-');
    return QString::fromLatin1(out);
}

} // namespace

NumberRead<double> getDoubleFromInputController(const QString &text)
{
    static const QRegularExpression literal(
        u"\\A[+-]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?\\z"_s);
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0.0;
    if (!matches(literal, trimmed))
        return NumberFormatError{trimmed};
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    // Out of range ("1e999") reads as infinity rather than failing, like any decimal literal.
    if (!ok && !std::isinf(value))
        return NumberFormatError{trimmed};
    return value;
}

NumberRead<std::optional<qint64>> getIntFromInputController(const QString &text)
{
    static const QRegularExpression whole(u"\\A[+-]?[0-9]+\\z"_s);
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::optional<qint64>();
    if (!matches(whole, trimmed))
        return NumberFormatError{trimmed};
    bool ok = false;
    const qint64 value = trimmed.toLongLong(&ok);
    if (!ok)
        return NumberFormatError{trimmed};
    return std::optional<qint64>(value);
}

QString cleanDoubleValueDecimals(double value, int decimals)
{
    if (!std::isfinite(value))
        return value > 0 ? u"Infinity"_s : value < 0 ? u"-Infinity"_s : u"NaN"_s;
    decimals = std::max(decimals, 0);
    constexpr double twoTo63 = 9223372036854775808.0;
    if (value == std::trunc(value) && std::abs(value) < twoTo63)
        return QString::number(qint64(value));

    formatting::NumberBuffer buffer;
    const std::string_view shortest = formatting::shortestNumber(value, buffer);
    const auto point = shortest.find('.');
    if (point != std::string_view::npos && shortest.size() - point - 1 >= std::size_t(decimals))
        return fixedHalfAwayFromZero(value, decimals);
    return QString::fromLatin1(shortest.data(), qsizetype(shortest.size()));
}

double getDropDownSearchWidth(double windowWidth)
{
    if (windowWidth >= 1366)
        return windowWidth / 3;
    if (windowWidth >= 768)
        return windowWidth / 2;
    return windowWidth * 0.85;
}
