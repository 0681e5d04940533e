#pragma once

#include "app/helpers/line_card_list.h"
#include "app/modules/purchases/shared/purchase_line.h"

#include <QPointer>

#include <QCoroTask>

class AddPurchaseReturnController;
class BottomSheetMobile;

// The small layout of the purchase-return entry, for touch: the lines as cards with minus and
// plus, a line's figures in a sheet, and Save, which asks the document's fields (supplier, date,
// reference, tax type, location) in a sheet whose Confirm sends the return.
class AddPurchaseReturnMobileViewView : public LineCardScreen
{
    Q_OBJECT
public:
    explicit AddPurchaseReturnMobileViewView(AddPurchaseReturnController &controller,
                                             QWidget *parent = nullptr);

    BottomSheetMobile *openLineSheet(qsizetype line);
    BottomSheetMobile *openConfirmationSheet();
    // The calendar from the return's date: a picked day becomes its date.
    QCoro::Task<> selectDateAndTime();

private:
    QPointer<AddPurchaseReturnController> m_controller;
};
