#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <string_view>

// Every amount, number and date the client shows, prints or exports goes through here, so the
// texts follow one fixed set of en_US rules whatever the process locale, the operating system's
// regional settings or the business's country.
namespace formatting {

// Room for the longest text of shortestNumber ("-0.000001" followed by 17 digits).
using NumberBuffer = std::array<char, 32>;

// The record encoder's number text; the returned view points into `buffer`.
std::string_view shortestNumber(double value, NumberBuffer &buffer);

// An amount as the screens show it: fixed notation at `decimals` places (0 to 12), no grouping,
// rounded on the decimal digits of its shortest text rather than on the binary value, an exact
// half away from zero: 23.085 gives "23.09", 640.44 - 9.29 gives "631.15", 0.125 at two places
// "0.13". No sign on a value that rounds to zero; the empty text for not-a-number.
QString amount(double value, int decimals);
// The same at the business's decimal places (2 until the session says otherwise).
QString amount(double value);
int amountDecimals();
// Where amountDecimals() reads the business's places from: the session sets it.
void setAmountDecimals(std::function<int()> source);

// "#,##0.00" in en_US: 1234567.891 gives "1,234,567.89".
QString money(double value);
// Exactly two decimals, no grouping: 1234.5 gives "1234.50".
QString twoDecimals(double value);
// The shortest text that reads back as the same number, whole numbers with ".0": 18 gives
// "18.0"; the empty text for an absent value.
QString plainNumber(double value);
QString plainNumber(std::optional<double> value);

// A number in a decimal pattern such as "#,###.##", "#,###.###", "#,##0.00" or "#,###": the
// digits after the point give the most decimals, the zeros among them the fewest; a "," asks
// for grouping in threes. 1234.5 under "#,###.##" gives "1,234.5". An empty pattern gives the
// shortest text that reads back as the same number, whole numbers without ".0". Rounds half
// away from zero; a value that rounds to zero has no sign; not-a-number gives the empty text.
QString numberPattern(double value, QStringView pattern);

// The same rule with the pattern read once, for writers that format a whole column under one
// pattern; the text goes into a buffer of the caller's, so that a number costs no allocation.
class NumberPattern
{
public:
    // Room for the widest text: a sign, 309 whole digits with their separators, the point and
    // the most decimals a pattern is taken to ask for.
    using Buffer = std::array<char, 528>;

    explicit NumberPattern(QStringView pattern);

    // The text of `value` in `buffer`; empty for not-a-number and the infinities.
    std::string_view format(double value, Buffer &buffer) const;
    QString text(double value) const;

private:
    double m_scale = 1;
    int m_most = 0;
    int m_fewest = 0;
    bool m_plain = true;
    bool m_grouped = false;
};

// A date in a Unicode (UTS #35) date pattern such as "dd-MM-yyyy h:mm a", with English names.
QString date(const QDateTime &dateTime, QStringView pattern);
QString date(QDate day, QStringView pattern);

// "dd-MM-yyyy" or "dd-MM-yyyy HH:mm", as typed on the entry screens, as local time.
std::optional<QDateTime> parseDate(QStringView text);

} // namespace formatting

// The one amount formatter: the en_US decimal pattern "#,##0.###" with exactly two fraction
// digits. It is made once and never changed, so every list and document shares it.
class DecimalFormatter
{
public:
    QString format(double value) const;

private:
    friend class NumberFormatter;
    DecimalFormatter();

    QChar m_groupSeparator;
    QChar m_decimalPoint;
    int m_groupSize;
};

class NumberFormatter
{
public:
    static QString format(double value);
    static const DecimalFormatter &decimalFormatter();
};
