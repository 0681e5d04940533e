#include "app/widgets/buttons/form_icon_button.h"

#include "app/theme/theme_helper.h"

namespace {

IconButtonV2::Options formIconLook(const QString &icon, const QColor &borderColor)
{
    IconButtonV2::Options b;
    b.icon = icon;
    b.verticalPadding = 8;
    b.borderColor = borderColor;
    return b;
}

} // namespace

FormIconButton::FormIconButton(const QString &icon, std::function<void()> onTap, Options options,
                               QWidget *parent)
    : IconButtonTo(options.bgColor.isValid() ? options.bgColor : ThemeHelper::getTableHeaderColor(),
                   ThemeHelper::textColor(),
                   options.iconColor.isValid() ? options.iconColor : ThemeHelper::textColor(),
                   std::move(onTap), formIconLook(icon, options.borderColor), parent)
{}
