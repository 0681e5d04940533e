#include "app/widgets/buttons/excel_import_button.h"

#include "app/theme/theme_helper.h"

using namespace Qt::StringLiterals;

IconButtonV2::Options exportButtonLook(const QString &picture, const QString &title)
{
    IconButtonV2::Options b;
    b.imageIcon = picture;
    if (!title.isEmpty())
        b.title = title;
    b.gap = title.isEmpty() ? 0 : 5;
    b.horizontalPadding = 5;
    b.verticalPadding = 5; // 5.5 in the design; whole pixels here
    b.titleWeight = 400;
    return b;
}

ExcelButton::ExcelButton(std::function<void()> onTap, const QString &title, const QColor &bgColor,
                         QWidget *parent)
    : IconButtonTo(bgColor.isValid() ? bgColor : ThemeHelper::roles().raised,
                   ThemeHelper::textColor(), ThemeHelper::textColor(), std::move(onTap),
                   exportButtonLook(u":/assets/icons/excel.svg"_s, title), parent)
{
    setAccessibleName(title.isEmpty() ? u"Excel"_s : title);
}
