#pragma once

#include "app/widgets/buttons/icon_button_v2.h"

// The button beside Filter that clears a filter panel: a cross and "Reset" on the pale fill of
// the Cancel button, under both themes.
class ResetButton : public IconButtonV2
{
    Q_OBJECT
public:
    explicit ResetButton(std::function<void()> onTap, QWidget *parent = nullptr);
};
