#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// A figure of an entry's line (a quantity, a price, a discount) as the line holds it: the number,
// read once when it is typed or set, and the text its cell shows (as typed, or as the program
// wrote the number). While the text is no number (a lone ".", "-", "1e5") the figure keeps its
// last number, so the line's figures and the bill's stay what they were; the cell shows its
// message under the text, and the save refuses the line instead of sending a silent 0.
struct EntryFigure
{
    double value = 0;
    QString text = QStringLiteral("0");
    bool unread = false; // the text is no number

    EntryFigure() = default;
    // A number the program sets, shown as `shown` (plainly when none).
    EntryFigure(double number, QString shown = {}) // NOLINT(google-explicit-constructor)
        : value(number)
        , text(shown.isNull() ? QString::number(number, 'g', 15) : std::move(shown))
    {}

    // The number as a text the program wrote shows it (an amount at the business's decimals):
    // the figure is what the text says, so what is shown is what is saved.
    static EntryFigure shown(const QString &text)
    {
        EntryFigure f;
        f.text = text;
        const std::optional<double> read = readTyped(text);
        f.value = read.value_or(0);
        f.unread = !read;
        return f;
    }

    bool isNumber() const { return !unread; }
    operator double() const { return value; } // NOLINT(google-explicit-constructor)
    bool operator==(const EntryFigure &) const = default;

    // What a cell typed: blank is 0; digits with at most one point (".5" and "5." included) are
    // the number; anything else keeps the figure's last number and is unread.
    EntryFigure typed(const QString &typedText) const
    {
        EntryFigure next = *this;
        next.text = typedText;
        const std::optional<double> read = readTyped(typedText);
        next.unread = !read;
        if (read)
            next.value = *read;
        return next;
    }
    static std::optional<double> readTyped(QStringView typedText)
    {
        const QStringView trimmed = typedText.trimmed();
        if (trimmed.isEmpty())
            return 0.0;
        bool digits = false;
        bool point = false;
        for (const QChar c : trimmed) {
            if (c.unicode() >= u'0' && c.unicode() <= u'9')
                digits = true;
            else if (c == u'.' && !point)
                point = true;
            else
                return std::nullopt;
        }
        if (!digits)
            return std::nullopt;
        bool ok = false;
        const double number = trimmed.toDouble(&ok);
        return ok ? std::optional<double>(number) : std::nullopt;
    }
    // The cell's message for a figure under `caption` that is no number.
    static QString refusal(QStringView caption)
    {
        return QStringLiteral("Enter a valid number in ") + caption;
    }
};

// What a line's figure shows, for code shared by lines that keep their figures as text and lines
// that keep them as EntryFigure.
inline const QString &figureText(const QString &text)
{
    return text;
}
inline const QString &figureText(const EntryFigure &figure)
{
    return figure.text;
}
