#include "app/data/models/theme_colors.h"

namespace {

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

} // namespace

QColor getStringToColor(QStringView text)
{
    const QColor transparent = QColor::fromRgba(0);
    if (text.startsWith(u"0x"))
        text = text.mid(2);
    if (text.isEmpty())
        return transparent;
    quint32 argb = 0;
    for (const QChar c : text) {
        const int digit = hexDigit(c);
        if (digit < 0)
            return transparent;
        // Digits shifted out at the top are dropped: only the low 32 bits are the colour.
        argb = (argb << 4) | quint32(digit);
    }
    return QColor::fromRgba(argb);
}

bool isColourText(QStringView text)
{
    if (text.startsWith(u"0x"))
        text = text.mid(2);
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (hexDigit(c) < 0)
            return false;
    }
    return true;
}
