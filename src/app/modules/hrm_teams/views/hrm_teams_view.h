#pragma once

#include "app/widgets/screen_base.h"

// The route's reserved page: its name and a line saying it works, opened by its name only.
class HrmTeamsView : public ScreenBase
{
    Q_OBJECT
public:
    explicit HrmTeamsView(QWidget *parent = nullptr);
};
