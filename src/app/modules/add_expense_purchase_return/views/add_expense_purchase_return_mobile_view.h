#pragma once

#include "app/helpers/line_card_list.h"
#include "app/modules/purchases/shared/purchase_line.h"

#include <QPointer>

#include <QCoroTask>

class AddExpensePurchaseReturnController;
class BottomSheetMobile;

// The small layout of the expense purchase return entry, for touch: the lines as cards with
// minus and plus (lines come from the search page), a line's figures in a sheet, and Save, which
// asks the return's fields (supplier, date, reference, charges) in a sheet whose Confirm goes on
// as the large layout's Save does: the supplier, then the split, then the return sent.
class AddExpensePurchaseReturnMobileView : public LineCardScreen
{
    Q_OBJECT
public:
    explicit AddExpensePurchaseReturnMobileView(AddExpensePurchaseReturnController &controller,
                                                QWidget *parent = nullptr);

    BottomSheetMobile *openLineSheet(qsizetype line);
    BottomSheetMobile *openConfirmationSheet();
    // The calendar from the return's date: a picked day becomes its date.
    QCoro::Task<> selectDateAndTime();

private:
    QPointer<AddExpensePurchaseReturnController> m_controller;
};
