#pragma once

#include "app/widgets/buttons/icon_button_v2.h"

// The refresh icon alone, for the top bars of small windows.
class RefreshButtonMobile : public IconButtonV2
{
    Q_OBJECT
public:
    explicit RefreshButtonMobile(std::function<void()> onTap, QWidget *parent = nullptr);
};
