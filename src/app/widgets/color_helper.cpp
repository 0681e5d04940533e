#include "app/widgets/color_helper.h"

#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"

#include <QHash>

using namespace Qt::StringLiterals;

QColor getBorderColor(bool light, bool transparentWhenDark)
{
    if (!light && transparentWhenDark)
        return Qt::transparent;
    return ThemeHelper::colors().page(!light).borderColor;
}

QColor getCallLogTypeColor(const QString &type)
{
    static const QHash<QString, QRgb> colours{
        {u"Answered"_s, ThemeTone::success},    {u"No Answer"_s, ThemeTone::error},
        {u"Busy"_s, ThemeTone::amber},          {u"Failed"_s, ThemeTone::danger},
        {u"Out Of Network"_s, ThemeTone::hint}, {u"Not Available"_s, ThemeTone::brown},
        {u"Wrong Number"_s, ThemeTone::purple},
    };
    return QColor::fromRgba(colours.value(type, ThemeTone::hint));
}
