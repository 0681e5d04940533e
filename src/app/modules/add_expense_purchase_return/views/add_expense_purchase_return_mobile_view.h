#pragma once

#include "app/modules/purchases/shared/return_card_screen.h"

#include <QPointer>

#include <functional>

class AddExpensePurchaseReturnController;

// The small layout of the expense purchase return entry, for touch: the lines as cards with
// minus and plus (lines come from the search page), a line's figures in a sheet, and Save, which
// asks the return's fields (supplier, date, reference, charges) in a sheet whose Confirm goes on
// as the large layout's Save does: the supplier, then the split, then the return sent.
class AddExpensePurchaseReturnMobileView : public ReturnCardScreen
{
    Q_OBJECT
public:
    // `next`: the save's step after the entry, as on the large layout.
    explicit AddExpensePurchaseReturnMobileView(AddExpensePurchaseReturnController &controller,
                                                std::function<void()> next = {},
                                                QWidget *parent = nullptr);

    BottomSheetMobile *openConfirmationSheet() override;

private:
    QPointer<AddExpensePurchaseReturnController> m_controller;
    std::function<void()> m_next;
};
