#pragma once

#include <QString>

// Typing masks for the screen formats "dd-MM-yyyy", "dd-MM-yyyy HH:mm" and "HH:mm": the user
// types digits and the separators appear as they go. Each mask answers, after every edit, what
// the field shall show; it keeps nothing between edits. The masks do not check that the digits
// form a real date or time: the screens do that when they read the field.

// A field's text with its selection (a collapsed cursor when start == end).
struct TextEditValue
{
    QString text;
    int selectionStart = 0;
    int selectionEnd = 0;
    bool operator==(const TextEditValue &) const = default;
};

class TextMask
{
public:
    struct Separator
    {
        int after; // kept-character count after which it stands
        QChar character;
    };

    // `oldValue` the field before the edit, `newValue` the edit's result.
    TextEditValue formatEditUpdate(const TextEditValue &oldValue,
                                   const TextEditValue &newValue) const;
    // The collapsed cursor after re-formatting: as many characters after it as stood after the
    // old selection (at the start when the re-formatted text is shorter than that).
    static int updateCursorPosition(const TextEditValue &oldValue, const QString &text);

protected:
    TextMask(QString removed, int kept, QList<Separator> separators, int longest);

private:
    QString format(const QString &newText, const QString &oldText) const;

    QString m_removed;
    int m_kept;
    QList<Separator> m_separators;
    int m_longest;
};

// "dd-MM-yyyy".
class DateTextFormatter : public TextMask
{
public:
    DateTextFormatter();
};

// "dd-MM-yyyy HH:mm".
class DateTimeTextFormatter : public TextMask
{
public:
    DateTimeTextFormatter();
};

// "HH:mm".
class TimeTextFormatter : public TextMask
{
public:
    TimeTextFormatter();
};

// The character filter the date and time fields put before a mask: only digits and "-" pass;
// the others are dropped and the cursor keeps its place among the characters that stay.
TextEditValue digitsAndDashOnly(const TextEditValue &value);
