#pragma once

#include "app/modules/purchases/shared/purchase_lines_screen.h"

#include <QPointer>

#include <functional>

class AddExpensePurchaseController;
class TotalsBar;

// The large layout of the expense purchase entry: the purchase's, without the MRP and selling
// price columns (nothing bought here is sold on), so Enter in a line's cost with tax confirms it;
// a header of the date, reference, supplier and tax type, the charges without round-off, and the
// expense's totals bar, whose Save leads to the split and the payments.
class AddExpensePurchaseLargescreenView : public PurchaseLinesScreen
{
    Q_OBJECT
public:
    // `next`: the save's steps after the entry (the split, then the payments), which the screen
    // holding the layout takes once the controller's check passed.
    explicit AddExpensePurchaseLargescreenView(AddExpensePurchaseController &controller,
                                               std::function<void()> next = {},
                                               QWidget *parent = nullptr);

    TotalsBar *totals() const { return m_totals; }

private:
    QPointer<AddExpensePurchaseController> m_controller;
    TotalsBar *m_totals = nullptr;
};
