#include "app/modules/dashboard/widgets/dashboard_text.h"

#include "app/widgets/custom_text.h"
#include "app/widgets/painted_text.h"

namespace {

CustomText::Style shownStyle(int size, int weight, const QColor &color, Qt::Alignment align,
                             int maxLines)
{
    CustomText::Style style = CustomText::style(size, weight, align, maxLines);
    style.color = color;
    return style;
}

} // namespace

CustomText *shownText(const QString &text, int size, int weight, const QColor &color,
                      const QString &name, Qt::Alignment align, int maxLines)
{
    auto *shown = new CustomText(text, shownStyle(size, weight, color, align, maxLines));
    if (!name.isEmpty())
        shown->setObjectName(name);
    return shown;
}

PaintedText *paintedText(PaintedTexts *texts, const QString &text, int size, int weight,
                         const QColor &color, Qt::Alignment align, int maxLines)
{
    return texts->add(text, shownStyle(size, weight, color, align, maxLines));
}
