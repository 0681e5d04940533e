#include "app/widgets/buttons/refresh_button.h"

#include "app/theme/theme_helper.h"

using namespace Qt::StringLiterals;

namespace {

IconButtonV2::Options refreshButtonLook(bool showTitle)
{
    IconButtonV2::Options b;
    b.icon = u":/assets/icons/refresh.svg"_s;
    if (showTitle)
        b.title = u"Refresh"_s;
    return b;
}

} // namespace

RefreshButton::RefreshButton(std::function<void()> onTap, bool showTitle, QWidget *parent)
    : IconButtonTo(ThemeHelper::roles().raised, ThemeHelper::textColor(), ThemeHelper::textColor(),
                   std::move(onTap), refreshButtonLook(showTitle), parent)
{
    setAccessibleName(u"Refresh"_s);
}
