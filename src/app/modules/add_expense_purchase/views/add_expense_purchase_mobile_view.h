#pragma once

#include "app/modules/purchases/shared/add_purchase_mobile_v2_view.h"

class AddExpensePurchaseController;

// The small layout of the expense purchase entry: the purchase's small layout over the expense
// purchase, its cards showing the cost with tax, its line sheet without the selling prices, and
// the total with two decimals. Save leads to the split over projects and, once that is saved, to
// the payment page, where the supplier, dates and charges are entered.
class AddExpensePurchaseMobileView : public AddPurchaseMobileV2View
{
    Q_OBJECT
public:
    // `next`: the save's steps after the entry, as on the large layout.
    explicit AddExpensePurchaseMobileView(AddExpensePurchaseController &controller,
                                          std::function<void()> next = {},
                                          QWidget *parent = nullptr);

    // The payment page over the entry's controller.
    static bool openPayments();
};
