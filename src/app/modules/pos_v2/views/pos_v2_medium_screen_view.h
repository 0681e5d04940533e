#pragma once

#include "app/widgets/screen_base.h"

#include <QPointer>

class CustomInputFormField;
class CustomerDropDownSearch;
class CustomText;
class GridStatePanel;
class IconButtonV2;
class PosV2Controller;
class ProductDropDownSearch;
struct ProductModel;
class QStackedWidget;
class TileGrid;

// Layout 1 on a large or medium window: a top bar (back, logo, product search, SKU, scan, the
// day register's "Close", "Sales", "Drafts", the account menu) over three columns: categories,
// the product grid (`gridColumnCount` columns) and the bill. PageUp opens the cash drawer and
// PageDown shows or hides the purchase cost of the cart lines wherever the focus is on the
// screen, but not in a dialog over it.
class PosV2MediumScreenView : public ScreenBase
{
    Q_OBJECT
public:
    PosV2MediumScreenView(PosV2Controller &controller, int gridColumnCount,
                          QWidget *parent = nullptr);

    int gridColumnCount() const { return m_columns; }
    bool isLargeVariant() const { return m_columns == 4; }

    ProductDropDownSearch *productSearch() const { return m_search; }
    CustomInputFormField *skuField() const { return m_sku; }
    IconButtonV2 *closeButton() const { return m_close; }
    TileGrid *categoryList() const { return m_categories; }
    TileGrid *productGrid() const { return m_products; }
    GridStatePanel *productStates() const { return m_states; }
    TileGrid *cartList() const { return m_cart; }
    CustomText *itemsTitle() const { return m_itemsTitle; }
    CustomText *totalText() const { return m_total; }
    IconButtonV2 *discountButton() const { return m_discount; }
    IconButtonV2 *orderButton() const { return m_orderButton; }
    IconButtonV2 *saveBillButton() const { return m_saveBill; }
    QWidget *tablePicker() const { return m_table; }
    QWidget *body() const { return m_body; }

    // A product chosen from the search or the grid: added (or its variation asked), the cart
    // brought to its end once it holds more than five lines.
    void chooseProduct(const ProductModel &product, bool clearSearch);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *topBar();
    QWidget *categoriesColumn();
    QWidget *productColumn();
    QWidget *cartPanel();
    QWidget *totalsBlock();
    void showProductState();
    void showTotals();
    void closeDayRegister();

    QPointer<PosV2Controller> m_controller;
    int m_columns;
    QString m_symbol;
    bool m_largeTiles = false; // the cart lines' look, from the window's width class
    ProductDropDownSearch *m_search = nullptr;
    CustomInputFormField *m_sku = nullptr;
    IconButtonV2 *m_close = nullptr;
    TileGrid *m_categories = nullptr;
    TileGrid *m_products = nullptr;
    GridStatePanel *m_states = nullptr;
    QStackedWidget *m_productStack = nullptr;
    TileGrid *m_cart = nullptr;
    CustomText *m_itemsTitle = nullptr;
    CustomText *m_total = nullptr;
    IconButtonV2 *m_discount = nullptr;
    IconButtonV2 *m_orderButton = nullptr;
    IconButtonV2 *m_saveBill = nullptr;
    CustomerDropDownSearch *m_customer = nullptr;
    QWidget *m_table = nullptr;
    QWidget *m_body = nullptr;
};
