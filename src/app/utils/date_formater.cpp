#include "app/utils/date_formater.h"

using namespace Qt::StringLiterals;

TextMask::TextMask(QString removed, int kept, QList<Separator> separators, int longest)
    : m_removed(std::move(removed))
    , m_kept(kept)
    , m_separators(std::move(separators))
    , m_longest(longest)
{}

QString TextMask::format(const QString &newText, const QString &oldText) const
{
    if (newText.size() >= oldText.size() && newText.size() > m_longest)
        return oldText;
    QString bare;
    bare.reserve(newText.size());
    for (const QChar c : newText) {
        if (!m_removed.contains(c))
            bare.append(c);
    }
    const qsizetype count = std::min<qsizetype>(bare.size(), m_kept);
    QString out;
    out.reserve(m_longest);
    for (qsizetype i = 0; i < count; ++i) {
        out.append(bare[i]);
        // A separator never ends the text: it waits for the character after it.
        if (i + 1 >= count)
            continue;
        for (const Separator &separator : m_separators) {
            if (separator.after == i + 1)
                out.append(separator.character);
        }
    }
    return out;
}

int TextMask::updateCursorPosition(const TextEditValue &oldValue, const QString &text)
{
    const int after = std::max(0, int(oldValue.text.size()) - oldValue.selectionEnd);
    return std::max(0, int(text.size()) - after);
}

TextEditValue TextMask::formatEditUpdate(const TextEditValue &oldValue,
                                         const TextEditValue &newValue) const
{
    const QString text = format(newValue.text, oldValue.text);
    const int cursor = updateCursorPosition(oldValue, text);
    return {text, cursor, cursor};
}

DateTextFormatter::DateTextFormatter()
    : TextMask(u"-"_s, 8, {{2, u'-'}, {4, u'-'}}, 10)
{}

DateTimeTextFormatter::DateTimeTextFormatter()
    : TextMask(u"-: "_s, 12, {{2, u'-'}, {4, u'-'}, {8, u' '}, {10, u':'}}, 16)
{}

TimeTextFormatter::TimeTextFormatter()
    : TextMask(u": "_s, 4, {{2, u':'}}, 5)
{}

TextEditValue digitsAndDashOnly(const TextEditValue &value)
{
    TextEditValue out;
    out.text.reserve(value.text.size());
    for (qsizetype i = 0; i < value.text.size(); ++i) {
        const QChar c = value.text[i];
        if ((c >= u'0' && c <= u'9') || c == u'-') {
            out.text.append(c);
            continue;
        }
        if (i < value.selectionStart)
            --out.selectionStart;
        if (i < value.selectionEnd)
            --out.selectionEnd;
    }
    out.selectionStart += value.selectionStart;
    out.selectionEnd += value.selectionEnd;
    return out;
}
