#include "app/utils/formatting.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

using namespace Qt::StringLiterals;

namespace formatting {

namespace {

// Not-a-number and the infinities as the server's own number printing writes them.
std::string_view nonFiniteText(double value)
{
    if (std::isnan(value))
        return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

// A fixed-point double with two decimals has at most 309 integer digits.
using FixedBuffer = std::array<char, 320>;

// `value` (finite) rounded to two decimals, a half away from zero judged on the exact binary
// value, so 1.005 (really 1.00499999999999989...) gives "1.00" and 0.125 gives "0.13". A value
// that rounds to zero has no sign.
std::string_view fixedTwo(double value, FixedBuffer &buffer)
{
    char *const begin = buffer.data();
    // Most amounts: the hundredths worked out exactly in integers, without the general
    // conversion (a receipt writes hundreds of amounts). From 0.5 up, `value` * 100 less a
    // whole number near it is exact in one fused multiply-add, so the residual tells below,
    // above and exactly at the half; below 2^44 the hundredths fit a 64-bit integer with room.
    if (const double size = std::fabs(value); size >= 0.5 && size < 0x1p44) {
        auto hundredths = std::int64_t(std::nearbyint(value * 100));
        double rest = std::fma(value, 100, -double(hundredths));
        if (rest > 0.5) {
            ++hundredths;
            rest -= 1;
        } else if (rest < -0.5) {
            --hundredths;
            rest += 1;
        }
        if (rest == 0.5 && value > 0)
            ++hundredths;
        else if (rest == -0.5 && value < 0)
            --hundredths;
        std::uint64_t magnitude =
            hundredths < 0 ? std::uint64_t(-hundredths) : std::uint64_t(hundredths);
        std::array<char, 24> digits;
        char *d = digits.end();
        for (int n = 0; n < 2; ++n, magnitude /= 10)
            *--d = char('0' + magnitude % 10);
        *--d = '.';
        do {
            *--d = char('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude > 0);
        if (hundredths < 0)
            *--d = '-';
        const auto length = std::size_t(digits.end() - d);
        std::memcpy(begin, d, length);
        return std::string_view(begin, length);
    }
    char *end = nullptr;
    // A double lies exactly halfway between two hundredths only when it is an odd multiple of
    // 1/8 (k/200 is a binary fraction only when 25 divides k), which also needs |value| < 2^50.
    // to_chars breaks those ties to even, as printf does.
    const double eighths = value * 8;
    const bool tie =
        std::fabs(value) < 0x1p50 && std::trunc(eighths) == eighths && std::fmod(eighths, 2) != 0;
    if (!tie) {
        end = std::to_chars(begin, begin + buffer.size(), value, std::chars_format::fixed, 2).ptr;
    } else {
        // The exact text ends in .125, .375, .625 or .875: drop the 5 and raise the hundredth
        // (2 or 7, so nothing carries).
        end = std::to_chars(begin, begin + buffer.size(), value, std::chars_format::fixed, 3).ptr;
        --end;
        ++end[-1];
    }
    std::string_view text(begin, std::size_t(end - begin));
    if (text.front() == '-' && text.find_first_not_of("0.", 1) == std::string_view::npos)
        text.remove_prefix(1);
    return text;
}

QString latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

void appendExponent(char *&out, int exponent)
{
    char digits[4];
    int count = 0;
    do {
        digits[count++] = char('0' + exponent % 10);
        exponent /= 10;
    } while (exponent > 0);
    while (count > 0)
        *out++ = digits[--count];
}

constexpr std::array<const char16_t *, 12> MonthNames = {
    u"January", u"February", u"March",     u"April",   u"May",      u"June",
    u"July",    u"August",   u"September", u"October", u"November", u"December"};
constexpr std::array<const char16_t *, 7> DayNames = {
    u"Monday", u"Tuesday", u"Wednesday", u"Thursday", u"Friday", u"Saturday", u"Sunday"};

void appendPadded(QString &out, qint64 number, qsizetype width)
{
    // Every date a report shows goes through here: the digits are written without a text of
    // their own.
    std::array<char16_t, 24> digits;
    std::size_t count = 0;
    quint64 rest = number < 0 ? 0 - quint64(number) : quint64(number);
    do {
        digits[digits.size() - ++count] = char16_t(u'0' + rest % 10);
        rest /= 10;
    } while (rest > 0);
    if (number < 0)
        out += u'-';
    for (auto i = qsizetype(count); i < width; ++i)
        out += u'0';
    out += QStringView(digits.data() + digits.size() - count, qsizetype(count));
}

// English names: three letters up to "MMM"/"EEE", the whole name for four, the first letter
// for five (the narrow form), the whole name beyond.
void appendName(QString &out, const char16_t *name, qsizetype count)
{
    const QStringView full(name);
    if (count <= 3)
        out += full.left(3);
    else if (count == 5)
        out += full.left(1);
    else
        out += full;
}

void appendField(QString &out, QChar letter, qsizetype count, QDate day, QTime time)
{
    switch (letter.unicode()) {
    case u'y':
        // "yy" is the year modulo 100; any other count pads the full year.
        if (count == 2)
            appendPadded(out, std::abs(day.year()) % 100, 2);
        else
            appendPadded(out, day.year(), count);
        break;
    case u'M':
    case u'L':
        if (count <= 2)
            appendPadded(out, day.month(), count);
        else
            appendName(out, MonthNames[std::size_t(day.month() - 1)], count);
        break;
    case u'd': appendPadded(out, day.day(), count); break;
    case u'E': appendName(out, DayNames[std::size_t(day.dayOfWeek() - 1)], count); break;
    case u'a': out += time.hour() < 12 ? u"AM"_s : u"PM"_s; break;
    case u'h': appendPadded(out, (time.hour() + 11) % 12 + 1, count); break;
    case u'H': appendPadded(out, time.hour(), count); break;
    case u'k': appendPadded(out, time.hour() == 0 ? 24 : time.hour(), count); break;
    case u'K': appendPadded(out, time.hour() % 12, count); break;
    case u'm': appendPadded(out, time.minute(), count); break;
    case u's': appendPadded(out, time.second(), count); break;
    case u'S': {
        // Fractions of a second: the milliseconds cut or padded to the count.
        QString fraction = QString::number(time.msec()).rightJustified(3, u'0');
        out += fraction.leftJustified(count, u'0', true);
        break;
    }
    default:
        // A field this client never writes stays as it was written.
        out += QString(count, letter);
    }
}

QString formatPattern(QDate day, QTime time, QStringView pattern)
{
    QString out;
    out.reserve(pattern.size() + 16);
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern[i];
        if (c == u'\'') {
            // Quoted text is literal; '' is one quote, inside quotes or out.
            if (i + 1 < pattern.size() && pattern[i + 1] == u'\'') {
                out += u'\'';
                i += 2;
                continue;
            }
            ++i;
            while (i < pattern.size()) {
                if (pattern[i] == u'\'') {
                    if (i + 1 < pattern.size() && pattern[i + 1] == u'\'') {
                        out += u'\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                out += pattern[i++];
            }
            continue;
        }
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) {
            qsizetype run = 1;
            while (i + run < pattern.size() && pattern[i + run] == c)
                ++run;
            appendField(out, c, run, day, time);
            i += run;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

// Exactly `count` ASCII digits (other scripts' digits are not accepted).
std::optional<int> digitsAt(QStringView text, qsizetype from, qsizetype count)
{
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
    }
    return value;
}

} // namespace

// The shortest digits that read back to the same double, laid out as the server's own number
// printing does: plain digits with ".0" for whole values, exponent form from 1e21 upward and
// below 1e-6 ("1e+21", "1.5e-7"); "NaN", "Infinity" and "-Infinity" for the rest.
std::string_view shortestNumber(double value, NumberBuffer &buffer)
{
    if (!std::isfinite(value))
        return nonFiniteText(value);
    if (value == 0)
        return std::signbit(value) ? "-0.0" : "0.0";

    // Between 1e-6 and 2^53 the plain form is the fixed one, and fixed to_chars writes the
    // shortest round-trip digits in it directly (above 2^53 it would write every digit of the
    // exact integer instead of zeros after the shortest ones).
    constexpr double FixedFrom = 1e-6;
    constexpr double FixedBelow = 9007199254740992.0;
    const double magnitude = std::fabs(value);
    if (magnitude >= FixedFrom && magnitude < FixedBelow) {
        char *const begin = buffer.data();
        // Most figures are whole or in paise. When the value is the double nearest to a number
        // of hundredths under 10^15 (the division is correctly rounded, so the test is exact),
        // that number's own digits are the shortest that read back to it: no other text of 15
        // digits or fewer reads as the same double. Written from an integer, at a fraction of
        // the shortest double conversion's cost.
        if (magnitude < 1e13) {
            const double hundredths = std::nearbyint(value * 100);
            if (hundredths / 100 == value) {
                char *out = begin;
                if (value < 0)
                    *out++ = '-';
                const auto whole = static_cast<std::uint64_t>(std::fabs(hundredths));
                out = std::to_chars(out, begin + buffer.size(), whole / 100).ptr;
                const auto cents = unsigned(whole % 100);
                *out++ = '.';
                *out++ = char('0' + cents / 10);
                if (cents % 10 != 0)
                    *out++ = char('0' + cents % 10);
                return std::string_view(begin, std::size_t(out - begin));
            }
        }
        const auto r = std::to_chars(begin, begin + buffer.size(), value, std::chars_format::fixed);
        char *end = r.ptr;
        if (std::trunc(value) == value) {
            *end++ = '.';
            *end++ = '0';
        }
        return std::string_view(begin, std::size_t(end - begin));
    }

    char *out = buffer.data();
    const auto put = [&out](std::string_view s) {
        std::memcpy(out, s.data(), s.size());
        out += s.size();
    };
    // Scientific form gives the shortest round-trip digits and the decimal exponent:
    // "-d.ddde+XX".
    std::array<char, 40> sci;
    const auto r =
        std::to_chars(sci.data(), sci.data() + sci.size(), value, std::chars_format::scientific);
    const char *p = sci.data();
    const char *const end = r.ptr;
    if (*p == '-') {
        *out++ = '-';
        ++p;
    }
    std::array<char, 20> digits;
    int count = 0;
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.')
            digits[std::size_t(count++)] = *p;
    }
    int exponent = 0;
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);
    const std::string_view all(digits.data(), std::size_t(count));

    if (exponent >= 21 || exponent < -6) {
        *out++ = all[0];
        if (count > 1) {
            *out++ = '.';
            put(all.substr(1));
        }
        *out++ = 'e';
        *out++ = exponent < 0 ? '-' : '+';
        appendExponent(out, exponent < 0 ? -exponent : exponent);
    } else if (exponent >= 0) {
        const int whole = exponent + 1;
        if (count <= whole) {
            put(all);
            for (int i = count; i < whole; ++i)
                *out++ = '0';
            put(".0");
        } else {
            put(all.substr(0, std::size_t(whole)));
            *out++ = '.';
            put(all.substr(std::size_t(whole)));
        }
    } else {
        put("0.");
        for (int i = -1; i > exponent; --i)
            *out++ = '0';
        put(all);
    }
    return std::string_view(buffer.data(), std::size_t(out - buffer.data()));
}

namespace {

// The shortest digits that read back as `value`, in fixed notation, without a sign.
// The digits of `value` in fixed notation, without a sign, as a person reads the number: its
// shortest text, cut to 15 significant digits. A double carries 15 of them faithfully; past
// that is the noise of binary arithmetic (25.65 less 10 % is 23.084999999999997, which is
// 23.085 to anyone reading the bill), and rounding on the noise would turn a half down.
std::string shortestFixedDigits(double value)
{
    std::array<char, 400> buffer{};
    const double magnitude = std::abs(value);
    char *end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                              std::chars_format::fixed)
                    .ptr;
    std::string digits(buffer.data(), end);
    const auto first = digits.find_first_not_of("0.");
    if (first == std::string::npos)
        return digits;
    std::size_t significant = 0;
    for (std::size_t i = first; i < digits.size(); ++i)
        significant += digits[i] != '.' ? 1 : 0;
    if (significant <= 15)
        return digits;
    const int exponent = int(std::floor(std::log10(magnitude)));
    const int precision = std::clamp(14 - exponent, 0, 340);
    end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                        std::chars_format::fixed, precision)
              .ptr;
    digits.assign(buffer.data(), end);
    if (digits.find('.') != std::string::npos) {
        digits.erase(digits.find_last_not_of('0') + 1);
        if (digits.back() == '.')
            digits.pop_back();
    }
    return digits;
}

std::function<int()> &amountDecimalsSource()
{
    static std::function<int()> source;
    return source;
}

} // namespace

QString amount(double value, int decimals)
{
    if (!std::isfinite(value))
        return {};
    decimals = std::clamp(decimals, 0, 12);
    const std::string digits = shortestFixedDigits(value);
    const auto dot = digits.find('.');
    std::string integer = dot == std::string::npos ? digits : digits.substr(0, dot);
    std::string fraction = dot == std::string::npos ? std::string() : digits.substr(dot + 1);
    const bool roundUp =
        fraction.size() > std::size_t(decimals) && fraction[std::size_t(decimals)] >= '5';
    fraction.resize(std::size_t(decimals), '0');
    std::string all = integer + fraction;
    if (roundUp) {
        int i = int(all.size()) - 1;
        for (; i >= 0; --i) {
            if (all[std::size_t(i)] == '9') {
                all[std::size_t(i)] = '0';
            } else {
                ++all[std::size_t(i)];
                break;
            }
        }
        if (i < 0)
            all.insert(all.begin(), '1');
    }
    std::string out = all.substr(0, all.size() - std::size_t(decimals));
    if (decimals > 0)
        out += '.' + all.substr(all.size() - std::size_t(decimals));
    const bool zero = all.find_first_not_of('0') == std::string::npos;
    if (value < 0 && !zero)
        out.insert(out.begin(), '-');
    return QString::fromStdString(out);
}

int amountDecimals()
{
    const std::function<int()> &source = amountDecimalsSource();
    return source ? source() : 2;
}

void setAmountDecimals(std::function<int()> source)
{
    amountDecimalsSource() = std::move(source);
}

QString amount(double value)
{
    return amount(value, amountDecimals());
}

QString money(double value)
{
    return NumberFormatter::format(value);
}

QString twoDecimals(double value)
{
    if (!std::isfinite(value))
        return latin1(nonFiniteText(value));
    FixedBuffer buffer;
    return latin1(fixedTwo(value, buffer));
}

QString plainNumber(double value)
{
    NumberBuffer buffer;
    return latin1(shortestNumber(value, buffer));
}

QString plainNumber(std::optional<double> value)
{
    return value ? plainNumber(*value) : QString();
}

QString numberPattern(double value, QStringView pattern)
{
    return NumberPattern(pattern).text(value);
}

NumberPattern::NumberPattern(QStringView pattern)
    : m_plain(pattern.isEmpty())
    , m_grouped(pattern.contains(u','))
{
    if (const qsizetype point = pattern.indexOf(u'.'); point >= 0) {
        for (qsizetype i = point + 1; i < pattern.size(); ++i) {
            if (pattern[i] == u'0')
                m_fewest = ++m_most;
            else if (pattern[i] == u'#')
                ++m_most;
            else
                break;
        }
    }
    // A double holds no more than 17 significant digits: more decimals than this only write
    // zeros of the binary expansion, and the buffer stays bounded.
    m_most = std::min(m_most, 100);
    m_fewest = std::min(m_fewest, m_most);
    m_scale = std::pow(10.0, m_most);
}

std::string_view NumberPattern::format(double value, Buffer &buffer) const
{
    if (!std::isfinite(value))
        return {};
    // Half away from zero on the stored value: 1.005, stored just below, gives "1.00".
    double rounded = std::round(std::abs(value) * m_scale) / m_scale;
    if (!std::isfinite(rounded))
        rounded = std::abs(value);
    std::array<char, 420> digits;
    char *const first = digits.data();
    char *const last = first + digits.size();
    char *end = nullptr;
    const double scaled = std::round(std::abs(value) * m_scale);
    if (!m_plain && m_most <= 9 && scaled < 0x1p52) {
        // An amount: the rounded value is a whole number of the last decimal's units, far
        // inside a double's exact integers, and its text is those units' digits with the point
        // put in; that is what printing the rounded value with that many decimals gives.
        auto units = quint64(std::round(scaled));
        std::array<char, 24> reversed;
        int count = 0;
        do {
            reversed[std::size_t(count++)] = char('0' + units % 10);
            units /= 10;
        } while (units > 0);
        while (count < m_most + 1)
            reversed[std::size_t(count++)] = '0';
        end = first;
        for (int i = count - 1; i >= 0; --i) {
            *end++ = reversed[std::size_t(i)];
            if (i == m_most && m_most > 0)
                *end++ = '.';
        }
    } else {
        // Without a pattern: the shortest digits that read back as the same number.
        end = m_plain ? std::to_chars(first, last, std::abs(value), std::chars_format::fixed).ptr
                      : std::to_chars(first, last, rounded, std::chars_format::fixed, m_most).ptr;
    }
    const std::string_view fixed(first, std::size_t(end - first));
    std::string_view integer = fixed;
    std::string_view fraction;
    if (const auto dot = fixed.find('.'); dot != std::string_view::npos) {
        integer = fixed.substr(0, dot);
        fraction = fixed.substr(dot + 1);
    }
    // Optional decimals ('#') are dropped when they are trailing zeros.
    while (fraction.size() > std::size_t(m_fewest) && fraction.back() == '0')
        fraction.remove_suffix(1);
    const bool zero = integer.find_first_not_of('0') == std::string_view::npos &&
                      fraction.find_first_not_of('0') == std::string_view::npos;
    char *out = buffer.data();
    if (value < 0 && !zero)
        *out++ = '-';
    for (std::size_t i = 0; i < integer.size(); ++i) {
        if (m_grouped && i > 0 && (integer.size() - i) % 3 == 0)
            *out++ = ',';
        *out++ = integer[i];
    }
    if (!fraction.empty()) {
        *out++ = '.';
        std::memcpy(out, fraction.data(), fraction.size());
        out += fraction.size();
    }
    return std::string_view(buffer.data(), std::size_t(out - buffer.data()));
}

QString NumberPattern::text(double value) const
{
    Buffer buffer;
    return latin1(format(value, buffer));
}

// The wall-clock date and time of `dateTime` in its own zone: convert with toLocalTime()
// first to show a UTC instant as local time. An invalid date gives the empty text.
QString date(const QDateTime &dateTime, QStringView pattern)
{
    if (!dateTime.isValid())
        return QString();
    return formatPattern(dateTime.date(), dateTime.time(), pattern);
}

QString date(QDate day, QStringView pattern)
{
    if (!day.isValid())
        return QString();
    return formatPattern(day, QTime(0, 0), pattern);
}

// Strict: two-digit day and month, four-digit year, and for a time two-digit 24-hour hour and
// minute after one blank; no blanks around, no other separator. A day that does not exist in the
// calendar (29-02-2023) or a time that does not exist in the local zone gives no value.
std::optional<QDateTime> parseDate(QStringView text)
{
    if (text.size() != 10 && text.size() != 16)
        return std::nullopt;
    if (text[2] != u'-' || text[5] != u'-')
        return std::nullopt;
    const auto day = digitsAt(text, 0, 2);
    const auto month = digitsAt(text, 3, 2);
    const auto year = digitsAt(text, 6, 4);
    if (!day || !month || !year)
        return std::nullopt;
    const QDate calendarDay(*year, *month, *day);
    if (!calendarDay.isValid())
        return std::nullopt;
    QTime time(0, 0);
    if (text.size() == 16) {
        if (text[10] != u' ' || text[13] != u':')
            return std::nullopt;
        const auto hour = digitsAt(text, 11, 2);
        const auto minute = digitsAt(text, 14, 2);
        if (!hour || !minute || *hour > 23 || *minute > 59)
            return std::nullopt;
        time = QTime(*hour, *minute);
    }
    QDateTime result(calendarDay, time, Qt::LocalTime);
    if (!result.isValid() || result.time() != time)
        return std::nullopt;
    return result;
}

} // namespace formatting

DecimalFormatter::DecimalFormatter()
    : m_groupSeparator(u',')
    , m_decimalPoint(u'.')
    , m_groupSize(3)
{}

QString DecimalFormatter::format(double value) const
{
    if (!std::isfinite(value))
        return formatting::latin1(formatting::nonFiniteText(value));
    formatting::FixedBuffer buffer;
    const std::string_view fixed = formatting::fixedTwo(value, buffer);
    const bool negative = fixed.front() == '-';
    const auto point = qsizetype(fixed.find('.'));
    const qsizetype integerDigits = point - (negative ? 1 : 0);
    const qsizetype separators = (integerDigits - 1) / m_groupSize;

    QString out(qsizetype(fixed.size()) + separators, Qt::Uninitialized);
    QChar *o = out.data();
    const char *p = fixed.data();
    if (negative)
        *o++ = QLatin1Char(*p++);
    for (qsizetype i = 0; i < integerDigits; ++i) {
        if (i > 0 && (integerDigits - i) % m_groupSize == 0)
            *o++ = m_groupSeparator;
        *o++ = QLatin1Char(*p++);
    }
    *o++ = m_decimalPoint;
    ++p;
    for (; p != fixed.data() + fixed.size(); ++p)
        *o++ = QLatin1Char(*p);
    return out;
}

QString NumberFormatter::format(double value)
{
    return decimalFormatter().format(value);
}

// Made on first use; never changed afterwards, so it needs no lock.
const DecimalFormatter &NumberFormatter::decimalFormatter()
{
    static const DecimalFormatter formatter;
    return formatter;
}
