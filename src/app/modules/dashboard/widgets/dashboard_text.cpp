#include "app/modules/dashboard/widgets/dashboard_text.h"

#include "app/widgets/custom_text.h"

CustomText *shownText(const QString &text, int size, int weight, const QColor &color,
                      const QString &name, Qt::Alignment align, int maxLines)
{
    CustomText::Style style = CustomText::style(size, weight, align, maxLines);
    style.color = color;
    auto *shown = new CustomText(text, style);
    if (!name.isEmpty())
        shown->setObjectName(name);
    return shown;
}
