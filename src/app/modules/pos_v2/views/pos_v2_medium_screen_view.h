#pragma once

#include "app/modules/pos_v2/views/pos_large_screen_frame.h"

#include <QPointer>

class CustomerDropDownSearch;
class CustomText;
class GridStatePanel;
class IconButtonV2;
class PosProductGrid;
class PosV2Controller;
class TileGrid;

// Layout 1 on a large or medium window: the shared frame over three columns: categories, the
// product grid (`gridColumnCount` columns) and the bill with its customer, table and totals.
class PosV2MediumScreenView : public PosLargeScreenFrame
{
    Q_OBJECT
public:
    PosV2MediumScreenView(PosV2Controller &controller, int gridColumnCount,
                          QWidget *parent = nullptr);

    CustomText *itemsTitle() const { return m_itemsTitle; }
    CustomText *totalText() const { return m_total; }
    IconButtonV2 *discountButton() const { return m_discount; }
    IconButtonV2 *orderButton() const { return m_orderButton; }
    IconButtonV2 *saveBillButton() const { return m_saveBill; }
    QWidget *tablePicker() const { return m_table; }

private:
    QWidget *productColumn();
    QWidget *cartPanel();
    QWidget *totalsBlock();

    TileGrid *m_cart = nullptr;
    CustomText *m_itemsTitle = nullptr;
    CustomText *m_total = nullptr;
    IconButtonV2 *m_discount = nullptr;
    IconButtonV2 *m_orderButton = nullptr;
    IconButtonV2 *m_saveBill = nullptr;
    CustomerDropDownSearch *m_customer = nullptr;
    QWidget *m_table = nullptr;
};
