#pragma once

#include "app/widgets/screen_base.h"

// "/profit-loss": the title "Profit and Loss" over an empty page, on both widths.
class ProfitLossView : public ScreenBase
{
    Q_OBJECT
public:
    explicit ProfitLossView(QWidget *parent = nullptr);
};
