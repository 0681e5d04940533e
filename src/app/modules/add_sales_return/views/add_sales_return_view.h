#pragma once

#include "app/widgets/screen_gate.h"

// "/add-sales-return": the permission gate over the entry screen, which is the large layout from
// 768 logical pixels of width and the small one below. The gate is asked again when the screen
// turns from a new return into an edit, which needs its own right.
class AddSalesReturnView : public ScreenGate
{
    Q_OBJECT
public:
    explicit AddSalesReturnView(QWidget *parent = nullptr);
};
