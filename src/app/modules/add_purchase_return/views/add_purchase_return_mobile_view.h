#pragma once

#include "app/modules/purchases/shared/return_card_screen.h"

#include <QPointer>

class AddPurchaseReturnController;

// The small layout of the purchase-return entry, for touch: the lines as cards with minus and
// plus, a line's figures in a sheet, and Save, which asks the document's fields (supplier, date,
// reference, tax type, location) in a sheet whose Confirm sends the return.
class AddPurchaseReturnMobileViewView : public ReturnCardScreen
{
    Q_OBJECT
public:
    explicit AddPurchaseReturnMobileViewView(AddPurchaseReturnController &controller,
                                             QWidget *parent = nullptr);

    BottomSheetMobile *openConfirmationSheet() override;

private:
    QPointer<AddPurchaseReturnController> m_controller;
};
