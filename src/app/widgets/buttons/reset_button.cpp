#include "app/widgets/buttons/reset_button.h"

#include "app/theme/theme_data.h"

using namespace Qt::StringLiterals;

namespace {

IconButtonV2::Options resetButtonLook(std::function<void()> onTap)
{
    IconButtonV2::Options b;
    b.title = u"Reset"_s;
    b.icon = u":/assets/icons/close.svg"_s;
    b.iconColor = QColor::fromRgba(ThemeTone::ink);
    b.titleColor = QColor::fromRgba(ThemeTone::cancelText);
    b.bgColor = QColor::fromRgba(ThemeTone::checkBoxOff);
    b.horizontalPadding = 20;
    b.verticalPadding = 10;
    b.onTap = std::move(onTap);
    return b;
}

} // namespace

ResetButton::ResetButton(std::function<void()> onTap, QWidget *parent)
    : IconButtonV2(resetButtonLook(std::move(onTap)), parent)
{}
