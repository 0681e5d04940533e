#pragma once

#include "app/widgets/buttons/icon_button_v2.h"

// The plain front of IconButtonV2 that toolbars and forms build by hand: the fill, caption and
// icon colours and the tap action are always given, and it is never busy nor has its icon at
// the end.
class IconButtonTo : public IconButtonV2
{
    Q_OBJECT
public:
    IconButtonTo(const QColor &bgColor, const QColor &titleColor, const QColor &iconColor,
                 std::function<void()> onTap, Options options = {}, QWidget *parent = nullptr);
};
