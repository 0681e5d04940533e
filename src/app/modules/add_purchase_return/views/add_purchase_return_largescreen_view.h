#pragma once

#include "app/modules/purchases/shared/purchase_lines_screen.h"

class AddPurchaseReturnController;
class TotalsBar;

// The large layout of the purchase-return entry: the purchase's, with the return's own header
// (date, reference, supplier), its charges (no round-off) and its totals bar, whose Save saves at
// once. Typing alone works nothing out: Enter works out a row's figures and moves on.
class AddPurchaseReturnLargescreenView : public PurchaseLinesScreen
{
    Q_OBJECT
public:
    explicit AddPurchaseReturnLargescreenView(AddPurchaseReturnController &controller,
                                              QWidget *parent = nullptr);

    TotalsBar *totals() const { return m_totals; }

private:
    TotalsBar *m_totals = nullptr;
};
