#pragma once

#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/screen_base.h"

#include <QPointer>

class BillDiscountForm;

class CustomExpansionTile;
class CustomText;
class CustomToggleButtonV2;
class IconButtonV2;
class PosV2Controller;
class QStackedWidget;
class TapArea;
class TileGrid;

// Layout 3 on a small window: one bill page. "New Bill" or "Edit Bill" with the "Order Mode"
// switch; the bill's number and today's date; the customer (added through the customer dialog,
// which makes a new account from a typed name and phone); the products, added on the scan view or
// the category browser; the bill discount; and the total over "Collect Payment".
class PosLayout3SmallScreenView : public ScreenBase
{
    Q_OBJECT
public:
    explicit PosLayout3SmallScreenView(PosV2Controller &controller, QWidget *parent = nullptr);

    CustomToggleButtonV2 *orderModeSwitch() const { return m_orderMode; }
    CustomText *billNumber() const { return m_billNumber; }
    CustomText *billDate() const { return m_date; }
    TapArea *addCustomerBox() const { return m_addCustomer; }
    CustomText *customerName() const { return m_customerName; }
    QWidget *editCustomerButton() const { return m_editCustomer; }
    CustomText *productsHeading() const { return m_productsHeading; }
    TapArea *addMoreButton() const { return m_addMore; }
    TileGrid *cartList() const { return m_cart; }
    // The "Scan to add" and "Add from stock" tiles of the empty bill.
    TapArea *scanTile() const { return m_scanTile; }
    TapArea *stockTile() const { return m_stockTile; }
    CustomExpansionTile *discountSection() const { return m_discount; }
    BillDiscountForm *discountForm() const { return m_discountForm; }
    CustomText *totalCount() const { return m_count; }
    CustomText *totalText() const { return m_total; }
    IconButtonV2 *collectPaymentButton() const { return m_collect; }
    // The "Add more" sheet while it is open.
    BottomSheetMobile *addMoreSheet() const { return m_sheet; }

    // The scan view over the POS screen.
    static void openScanView(PosV2Controller &controller);

private:
    QWidget *billHeader();
    QWidget *customerSection();
    QWidget *productsSection();
    QWidget *makeDiscountSection();
    QWidget *bottomBar();
    void showCustomer();
    void showProducts();
    void showTotal();
    void openAddMore();
    void askCustomer(bool fromEdit);

    QPointer<PosV2Controller> m_controller;
    CustomToggleButtonV2 *m_orderMode = nullptr;
    CustomText *m_billNumber = nullptr;
    CustomText *m_date = nullptr;
    QStackedWidget *m_customer = nullptr;
    TapArea *m_addCustomer = nullptr;
    QWidget *m_customerRow = nullptr;
    QWidget *m_avatar = nullptr;
    CustomText *m_customerName = nullptr;
    QWidget *m_editCustomer = nullptr;
    CustomText *m_productsHeading = nullptr;
    TapArea *m_addMore = nullptr;
    QStackedWidget *m_products = nullptr;
    TileGrid *m_cart = nullptr;
    TapArea *m_scanTile = nullptr;
    TapArea *m_stockTile = nullptr;
    CustomExpansionTile *m_discount = nullptr;
    BillDiscountForm *m_discountForm = nullptr;
    CustomText *m_count = nullptr;
    CustomText *m_total = nullptr;
    IconButtonV2 *m_collect = nullptr;
    QPointer<BottomSheetMobile> m_sheet;
};
