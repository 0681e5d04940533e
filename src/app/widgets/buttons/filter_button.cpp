#include "app/widgets/buttons/filter_button.h"

#include "app/theme/theme_helper.h"

using namespace Qt::StringLiterals;

namespace {

IconButtonV2::Options filterButtonLook(std::function<void()> onTap, const QString &title)
{
    IconButtonV2::Options b;
    b.title = title;
    b.icon = u":/assets/icons/filter.svg"_s;
    b.titleColor = ThemeHelper::roles().onPrimary;
    b.iconColor = ThemeHelper::roles().onPrimary;
    b.bgColor = ThemeHelper::primaryColor();
    b.horizontalPadding = 20;
    b.verticalPadding = 10;
    b.onTap = std::move(onTap);
    return b;
}

} // namespace

FilterButton::FilterButton(std::function<void()> onTap, const QString &title, QWidget *parent)
    : IconButtonV2(filterButtonLook(std::move(onTap), title), parent)
{}
