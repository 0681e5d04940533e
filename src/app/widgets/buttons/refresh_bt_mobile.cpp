#include "app/widgets/buttons/refresh_bt_mobile.h"

#include "app/theme/theme_helper.h"

using namespace Qt::StringLiterals;

namespace {

IconButtonV2::Options refreshMobileLook(std::function<void()> onTap)
{
    IconButtonV2::Options b;
    b.icon = u":/assets/icons/refresh.svg"_s;
    b.bgColor = ThemeHelper::roles().raised;
    b.iconColor = ThemeHelper::textColor();
    b.titleColor = ThemeHelper::textColor();
    b.onTap = std::move(onTap);
    return b;
}

} // namespace

RefreshButtonMobile::RefreshButtonMobile(std::function<void()> onTap, QWidget *parent)
    : IconButtonV2(refreshMobileLook(std::move(onTap)), parent)
{
    setAccessibleName(u"Refresh"_s);
}
