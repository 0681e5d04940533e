#pragma once

#include "app/widgets/screen_gate.h"

class VoucherEntryController;

// The page of a payment or receipt voucher: the permission gate over the entry, which is the
// large layout from 768 logical pixels of width and the small one below. The gate is asked again
// when the entry turns into an edit, which needs the kind's edit right.
class VoucherEntryView : public ScreenGate
{
    Q_OBJECT
public:
    explicit VoucherEntryView(VoucherEntryController *controller, QWidget *parent = nullptr);
};
