#include "app/widgets/buttons/cancel_button.h"

#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/color_helper.h"
#include "app/widgets/navigation_back.h"

namespace {

void setBox(QWidget *button, bool expanded, int width, int height)
{
    if (expanded)
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    else
        button->setFixedSize(width, height);
}

IconButtonV2::Options saveLook(const SaveButton::Options &o)
{
    IconButtonV2::Options b;
    b.title = o.title;
    b.icon = o.icon;
    b.titleColor = Qt::white;
    b.bgColor = ThemeHelper::primaryColor();
    b.iconColor = Qt::white;
    b.horizontalPadding = 40;
    b.verticalPadding = 10;
    b.borderColor = getBorderColor(getThemeStatus(), true);
    b.isLoading = o.isLoading;
    b.onTap = o.onTap;
    b.onTap2 = o.onLongPress;
    return b;
}

IconButtonV2::Options cancelLook(const CancelButton::Options &o)
{
    IconButtonV2::Options b;
    b.title = o.title;
    b.icon = o.icon;
    b.titleColor = QColor::fromRgba(ThemeTone::cancelText);
    b.iconColor = b.titleColor;
    b.bgColor = QColor::fromRgba(ThemeTone::checkBoxOff);
    b.horizontalPadding = 40;
    b.verticalPadding = 10;
    b.borderColor = getBorderColor(getThemeStatus(), true);
    return b;
}

} // namespace

SaveButton::SaveButton(Options options, QWidget *parent)
    : IconButtonV2(saveLook(options), parent)
{
    setBox(this, options.isExpanded, options.width, options.height);
}

CancelButton::CancelButton(Options options, QWidget *parent)
    : IconButtonV2(cancelLook(options), parent)
{
    setBox(this, options.isExpanded, options.width, options.height);
    if (options.onTap)
        setOnTap(std::move(options.onTap));
    else
        setOnTap([this] { navigateBack(this); });
}
