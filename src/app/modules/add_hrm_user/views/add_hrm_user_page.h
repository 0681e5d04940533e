#pragma once

#include "app/widgets/screen_base.h"

// The route's reserved page: its name and a line saying it works, opened by its name only.
class AddHrmUserPage : public ScreenBase
{
    Q_OBJECT
public:
    explicit AddHrmUserPage(QWidget *parent = nullptr);
};
