#pragma once

// The substitution every placeholder resolver follows, and the value forms its rules share.
// Private to the resolvers of this folder.

#include "app/data/json/date_time_text.h"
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

// Where the substitution of a text starts: the first rule whose key occurs in it, or the end of
// the table. Until a rule matches the text is as written, so the rules before this one cannot
// change it; a table cell found once per column spares every line the search.
template<typename Args>
qsizetype firstMatch(QStringView text, std::span<const ValueRule<Args>> rules)
{
    if (!text.contains(u'$'))
        return qsizetype(rules.size());
    for (std::size_t i = 0; i < rules.size(); ++i) {
        if (text.contains(rules[i].key))
            return qsizetype(i);
    }
    return qsizetype(rules.size());
}

// Each rule in turn, from `first` (which must be firstMatch of the text), replaces every
// occurrence of its key in the text as it stands, so a value put in by an earlier rule is open to
// the later ones; a key that is the beginning of another comes after it in the table. A value is
// made only when its key occurs. Every key begins with "$", so a text left without one is done.
template<typename Args>
QString applyRulesFrom(QString text, std::span<const ValueRule<Args>> rules, qsizetype first,
                       const Args &args)
{
    for (auto i = std::size_t(first); i < rules.size(); ++i) {
        const ValueRule<Args> &rule = rules[i];
        Q_ASSERT(rule.key.startsWith(u'$'));
        if (i != std::size_t(first) && !text.contains(rule.key))
            continue;
        // A text that is the key alone (a table column's, mostly) becomes the value.
        if (i == std::size_t(first) && text.size() == rule.key.size()) {
            text = rule.value(args);
        } else {
            const QString value = rule.value(args);
            text.replace(rule.key.data(), rule.key.size(), value.constData(), value.size());
        }
        if (!text.contains(u'$'))
            break;
    }
    return text;
}

template<typename Args>
QString applyRules(QString text, std::span<const ValueRule<Args>> rules, const Args &args)
{
    const qsizetype first = firstMatch(text, rules);
    return applyRulesFrom(std::move(text), rules, first, args);
}

// A text of a template with the rule its substitution starts at, found once (for a table
// column, once for all its lines).
struct PreparedText
{
    QString text;
    qsizetype first = 0;
};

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
using formatting::localDate;

inline constexpr QStringView DatePattern = u"dd-MM-yyyy";
inline constexpr QStringView DateTimePattern = u"dd-MM-yyyy h:mm a";
inline constexpr QStringView TimePattern = u"h:mm a";

} // namespace template_values
