#include "app/utils/color_text.h"

using namespace Qt::StringLiterals;

namespace color_text {

std::optional<quint32> argb(QStringView text)
{
    text = text.trimmed();
    if (text.startsWith(u"0x") || text.startsWith(u"0X"))
        text = text.mid(2);
    else if (text.startsWith(u'#'))
        text = text.mid(1);
    if (text.size() != 6 && text.size() != 8)
        return std::nullopt;
    quint32 value = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        int d = -1;
        if (u >= u'0' && u <= u'9')
            d = u - u'0';
        else if (u >= u'a' && u <= u'f')
            d = u - u'a' + 10;
        else if (u >= u'A' && u <= u'F')
            d = u - u'A' + 10;
        if (d < 0)
            return std::nullopt;
        value = (value << 4) | quint32(d);
    }
    // Six digits say nothing of the alpha: the colour is meant solid.
    return text.size() == 6 ? (value | 0xFF000000u) : value;
}

QString write(quint32 argb)
{
    return u"0xFF"_s + QString::number(argb & 0xFFFFFFu, 16).toUpper().rightJustified(6, u'0');
}

} // namespace color_text
