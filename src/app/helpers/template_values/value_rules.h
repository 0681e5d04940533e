#pragma once

// The substitution every placeholder resolver follows, and the value forms its rules share.
// Private to the resolvers of this folder.

#include "app/data/json/date_time_value.h"
#include "app/helpers/template_values/template_value_context.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <span>

namespace template_values {

// One placeholder and how its value is made from the resolver's arguments.
template<typename Args>
struct ValueRule
{
    QStringView key;
    QString (*value)(const Args &);
};

// Each rule in turn replaces every occurrence of its key in the text as it stands, so a value
// put in by an earlier rule is open to the later ones; a key that is the beginning of another
// comes after it in the table. A value is made only when its key occurs.
template<typename Args>
QString applyRules(QString text, std::span<const ValueRule<Args>> rules, const Args &args)
{
    for (const ValueRule<Args> &rule : rules) {
        if (text.contains(rule.key)) {
            const QString value = rule.value(args);
            text.replace(rule.key.data(), rule.key.size(), value.constData(), value.size());
        }
    }
    return text;
}

inline QString text(const std::optional<QString> &value)
{
    return value.value_or(QString());
}
// A whole number in decimal digits, the empty text when absent.
QString digits(const std::optional<qint64> &value);
// Two decimals, no grouping, a half away from zero.
QString amount(double value);
// Two decimals, or `fallback` when absent.
QString amount(const std::optional<double> &value, const QString &fallback);
// A date in local time in a date pattern, the empty text when absent.
QString localDate(const std::optional<DateTimeValue> &value, QStringView pattern);

inline constexpr QStringView DatePattern = u"dd-MM-yyyy";
inline constexpr QStringView DateTimePattern = u"dd-MM-yyyy h:mm a";
inline constexpr QStringView TimePattern = u"h:mm a";

} // namespace template_values
