#pragma once

#include "app/widgets/screen_base.h"

#include <QPointer>

class AddPurchaseReturnController;
class BottomSheetMobile;
class CustomText;
class QAbstractButton;
class TileGrid;

// The small layout of the purchase-return entry, for touch: the lines as cards with minus and
// plus, a line's figures in a sheet, and Save, which asks the document's fields (supplier, date,
// reference, tax type, location) in a sheet whose Confirm sends the return.
class AddPurchaseReturnMobileViewView : public ScreenBase
{
    Q_OBJECT
public:
    explicit AddPurchaseReturnMobileViewView(AddPurchaseReturnController &controller,
                                             QWidget *parent = nullptr);

    TileGrid *cart() const { return m_cart; }
    CustomText *totalText() const { return m_total; }
    QAbstractButton *saveButton() const { return m_save; }

    BottomSheetMobile *openLineSheet(qsizetype line);
    BottomSheetMobile *openConfirmationSheet();

private:
    QWidget *cartTile(qsizetype line);
    void showTotal();

    QPointer<AddPurchaseReturnController> m_controller;
    QString m_symbol;
    TileGrid *m_cart = nullptr;
    CustomText *m_total = nullptr;
    QAbstractButton *m_save = nullptr;
};
