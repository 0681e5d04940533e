#pragma once

#include "app/widgets/buttons/icon_button_to.h"

// The refresh button of list and report toolbars; captioned "Refresh" only when asked, since
// most toolbars are short of room.
class RefreshButton : public IconButtonTo
{
    Q_OBJECT
public:
    explicit RefreshButton(std::function<void()> onTap, bool showTitle = false,
                           QWidget *parent = nullptr);
};
