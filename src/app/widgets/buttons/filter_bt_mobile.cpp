#include "app/widgets/buttons/filter_bt_mobile.h"

#include "app/theme/theme_helper.h"

namespace {

IconButtonV2::Options filterMobileLook(std::function<void()> onTap, const QString &icon)
{
    IconButtonV2::Options b;
    b.icon = icon;
    b.bgColor = ThemeHelper::roles().raised;
    b.iconColor = ThemeHelper::textColor();
    b.titleColor = ThemeHelper::textColor();
    b.onTap = std::move(onTap);
    return b;
}

} // namespace

FilterButtonMobile::FilterButtonMobile(std::function<void()> onTap, const QString &icon,
                                       QWidget *parent)
    : IconButtonV2(filterMobileLook(std::move(onTap), icon), parent)
{}
