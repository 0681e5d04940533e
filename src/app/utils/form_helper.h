#pragma once

#include <QString>

#include <optional>
#include <variant>

// How the text of an amount, quantity or count field becomes a number, and how a number goes
// back into such a field. The callers pass the field's current text.

// Text that is not a number in the syntax the field accepts. The screen decides what to tell
// the user; nothing is shown here.
struct NumberFormatError
{
    QString text; // the trimmed text that was refused
    bool operator==(const NumberFormatError &) const = default;
};

// The value read, or the format error; a blank field is never an error.
template<typename T>
class NumberRead
{
public:
    NumberRead(T value)
        : m_value(std::move(value))
    {}
    NumberRead(NumberFormatError error)
        : m_value(std::move(error))
    {}

    bool ok() const { return std::holds_alternative<T>(m_value); }
    // Only when ok().
    const T &value() const { return std::get<T>(m_value); }
    // The value, or `fallback` for text that is not a number.
    T valueOr(T fallback) const { return ok() ? value() : fallback; }
    const NumberFormatError *error() const { return std::get_if<NumberFormatError>(&m_value); }

private:
    std::variant<T, NumberFormatError> m_value;
};

// Blank (or only white space) reads as 0. Otherwise a decimal literal: optional sign, digits
// with an optional point and fraction (".5" and "5." included), optional exponent. Grouping
// separators, currency signs and anything else make a format error.
NumberRead<double> getDoubleFromInputController(const QString &text);

// Blank reads as none (no value, not 0); otherwise an optionally signed whole number. "2.5",
// anything else, and a number beyond 64 bits make a format error.
NumberRead<std::optional<qint64>> getIntFromInputController(const QString &text);

// A value written back into a field with at most `decimals` decimals: whole values without a
// point ("5"), values whose shortest text already has fewer decimals unchanged ("1.5"), the rest
// rounded half away from zero on the exact binary value ("2.999" with 2 gives "3.00").
QString cleanDoubleValueDecimals(double value, int decimals);

namespace NumberFormatting {
inline QString cleanDoubleDecimalsToString(double value, int decimals = 2)
{
    return cleanDoubleValueDecimals(value, decimals);
}
} // namespace NumberFormatting

// Width of a search dropdown's options overlay for a window `windowWidth` wide: a third on
// large screens (1366 and up), a half on medium ones (768 and up), 85 % on small ones.
double getDropDownSearchWidth(double windowWidth);
