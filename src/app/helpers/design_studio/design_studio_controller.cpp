#include "app/helpers/design_studio/design_studio_controller.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QColor DesignStudioController::stringToColor(const QString &text)
{
    QStringView digits(text);
    if (digits.startsWith(u"0x"_s))
        digits = digits.mid(2);
    const bool hexadecimal =
        !digits.isEmpty() && digits.size() <= 8 &&
        std::all_of(digits.begin(), digits.end(), [](QChar c) {
            return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        });
    if (!hexadecimal)
        return QColor(0, 0, 0, 0);
    const qulonglong value = digits.toULongLong(nullptr, 16);
    // Eight digits carry their alpha, as the printed PDF reads them; fewer are an opaque colour.
    const auto argb = quint32(digits.size() > 6 ? value : value | 0xFF000000ULL);
    return QColor::fromRgba(argb);
}
