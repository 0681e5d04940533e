#include "app/widgets/buttons/icon_button_to.h"

namespace {

IconButtonV2::Options frontOptions(const QColor &bgColor, const QColor &titleColor,
                                   const QColor &iconColor, std::function<void()> onTap,
                                   IconButtonV2::Options options)
{
    options.bgColor = bgColor;
    options.titleColor = titleColor;
    options.iconColor = iconColor;
    options.onTap = std::move(onTap);
    options.iconAtEnd = false;
    options.isLoading = false;
    return options;
}

} // namespace

IconButtonTo::IconButtonTo(const QColor &bgColor, const QColor &titleColor, const QColor &iconColor,
                           std::function<void()> onTap, Options options, QWidget *parent)
    : IconButtonV2(
          frontOptions(bgColor, titleColor, iconColor, std::move(onTap), std::move(options)),
          parent)
{}
