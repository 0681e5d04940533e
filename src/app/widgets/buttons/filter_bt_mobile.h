#pragma once

#include "app/widgets/buttons/icon_button_v2.h"

// An icon alone (the filter icon unless given another), for the top bars of small windows.
class FilterButtonMobile : public IconButtonV2
{
    Q_OBJECT
public:
    explicit FilterButtonMobile(std::function<void()> onTap,
                                const QString &icon = QStringLiteral(":/assets/icons/filter.svg"),
                                QWidget *parent = nullptr);
};
