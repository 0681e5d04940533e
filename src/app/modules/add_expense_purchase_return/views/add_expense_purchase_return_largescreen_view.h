#pragma once

#include "app/modules/purchases/shared/purchase_lines_screen.h"

#include <functional>

class AddExpensePurchaseReturnController;
class TotalsBar;

// The large layout of the expense purchase return entry: the purchase entries' lines without
// the cost with tax and the prices, so Enter in a row's cost before tax works it out and
// confirms it, the keyboard then going to the next row's SKU; no location or tax type to choose
// (both come from where the return was opened); the charges and the return's totals bar, whose
// Save asks for the supplier and then the split.
class AddExpensePurchaseReturnLargescreenView : public PurchaseLinesScreen
{
    Q_OBJECT
public:
    // `next`: the save's step after the entry (the split, whose saving sends the return), which
    // the screen holding the layout takes once the controller's check passed.
    explicit AddExpensePurchaseReturnLargescreenView(AddExpensePurchaseReturnController &controller,
                                                     std::function<void()> next = {},
                                                     QWidget *parent = nullptr);

    TotalsBar *totals() const { return m_totals; }

private:
    TotalsBar *m_totals = nullptr;
};
