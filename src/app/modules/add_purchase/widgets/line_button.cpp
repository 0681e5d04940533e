#include "app/modules/add_purchase/widgets/line_button.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/layout_builder.h"

namespace add_purchase {

QWidget *lineButton(const QString &icon, const QColor &fill, const QString &name,
                    std::function<void()> onTap)
{
    RoundedIconButton::Options o;
    o.icon = icon;
    o.bgColor = fill;
    o.iconColor = ThemeHelper::roles().onPrimary;
    o.onTap = std::move(onTap);
    o.padding = 6;
    auto *button = new RoundedIconButton(o);
    button->setAccessibleName(name);
    return ui::widget(ui::row({ui::stretch(), button, ui::stretch()}, 0));
}

} // namespace add_purchase
