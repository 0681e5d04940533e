#include "app/helpers/design_studio/design_studio_controller.h"

using namespace Qt::StringLiterals;

QColor DesignStudioController::stringToColor(const QString &text)
{
    QStringView digits(text);
    if (digits.startsWith(u"0x"_s))
        digits = digits.mid(2);
    bool ok = false;
    const qulonglong value = digits.toULongLong(&ok, 16);
    if (!ok)
        return QColor(0, 0, 0, 0);
    // Only the low 32 bits count, so a colour already opaque wraps to alpha 254.
    const auto argb = quint32((value + 0xFF000000ULL) & 0xFFFFFFFFULL);
    return QColor::fromRgba(argb);
}
