#include "app/helpers/template_values/amount_in_words.h"

#include "app/session/session_state.h"

#include <array>
#include <charconv>
#include <cmath>

using namespace Qt::StringLiterals;

namespace amount_words {

constexpr std::array<QStringView, 20> Ones = {
    u"zero",     u"one",     u"two",     u"three",     u"four",     u"five",    u"six",
    u"seven",    u"eight",   u"nine",    u"ten",       u"eleven",   u"twelve",  u"thirteen",
    u"fourteen", u"fifteen", u"sixteen", u"seventeen", u"eighteen", u"nineteen"};
constexpr std::array<QStringView, 10> Tens = {u"",      u"",      u"twenty",  u"thirty", u"forty",
                                              u"fifty", u"sixty", u"seventy", u"eighty", u"ninety"};
// Short-scale names of the groups of three digits, from the thousands up.
constexpr std::array<QStringView, 11> Scales = {
    u"",           u"thousand",    u"million",     u"billion",
    u"trillion",   u"quadrillion", u"quintillion", u"sextillion",
    u"septillion", u"octillion",   u"nonillion"};

// 1..999.
QString groupWords(int n)
{
    QStringList words;
    if (n >= 100) {
        words << Ones[std::size_t(n / 100)].toString() << u"hundred"_s;
        n %= 100;
    }
    if (n >= 20) {
        QString tens = Tens[std::size_t(n / 10)].toString();
        if (n % 10 != 0)
            tens += u'-' + Ones[std::size_t(n % 10)].toString();
        words << tens;
    } else if (n > 0) {
        words << Ones[std::size_t(n)].toString();
    }
    return words.join(u' ');
}

// The words of a whole number given as its decimal digits (no sign, no leading zeros). Numbers
// beyond the named scales (1e33 and up, never an amount of a shop) keep their digits.
QString wholeWords(std::string_view digits)
{
    const std::size_t groups = (digits.size() + 2) / 3;
    if (groups > Scales.size())
        return QString::fromLatin1(digits.data(), qsizetype(digits.size()));
    QStringList words;
    std::size_t start = 0;
    std::size_t width = digits.size() - (groups - 1) * 3;
    for (std::size_t g = groups; g-- > 0;) {
        int value = 0;
        std::from_chars(digits.data() + start, digits.data() + start + width, value);
        if (value != 0) {
            words << groupWords(value);
            if (g > 0)
                words << Scales[g].toString();
        }
        start += width;
        width = 3;
    }
    return words.join(u' ');
}

} // namespace amount_words

using namespace amount_words;

QString convertAmountToWords(double amount, const CurrencyModel &currency)
{
    if (!std::isfinite(amount))
        return {};
    const double magnitude = std::fabs(amount);
    double whole = std::trunc(magnitude);
    double hundredths = std::round((magnitude - whole) * 100);
    // 1.999 is two rupees, not one rupee and a hundred paise.
    if (hundredths >= 100) {
        whole += 1;
        hundredths = 0;
    }

    QString text;
    if (whole >= 1) {
        std::array<char, 400> buffer{};
        const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), whole,
                                       std::chars_format::fixed, 0)
                             .ptr;
        text = wholeWords(std::string_view(buffer.data(), std::size_t(end - buffer.data()))) +
               u' ' + currency.name.value_or(QString());
        if (whole > 1)
            text += u's';
    }
    if (hundredths > 0) {
        const QString unit = currency.smallestUnitName.value_or(QString());
        // Paise alone are "fifty Paisa", not " and fifty Paisa".
        if (!text.isEmpty())
            text += u" and "_s;
        text += groupWords(int(hundredths));
        // A currency without a smallest unit (the session's own rupee) gives the bare number,
        // never a lone plural "s".
        if (!unit.isEmpty()) {
            text += u' ' + unit;
            if (hundredths > 1 && unit.toLower() != u"paisa")
                text += u's';
        }
    }
    if (text.isEmpty() || amount >= 0)
        return text;
    return u"Minus "_s + text;
}

QString convertAmountToWords(double amount)
{
    const SessionState *session = SessionState::instance();
    return convertAmountToWords(amount, session ? session->currency() : CurrencyModel{});
}
