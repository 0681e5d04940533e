#pragma once

#include "app/widgets/screen_base.h"
#include "app/widgets/tile_grid.h"

#include <QList>
#include <QPointer>

#include <utility>

class CustomInputFormField;
class IconButtonV2;
class GridStatePanel;
class PosProductGrid;
class PosV2Controller;
class ProductDropDownSearch;
struct ProductModel;

// What the large and medium screens of every layout stand in: a top bar (back, logo, product
// search, SKU, scan, the day register's "Close", "Sales", "Drafts", the account menu) over the
// layout's columns, which the loading overlay covers while a lookup or a save runs. PageUp opens
// the cash drawer and PageDown shows or hides the purchase cost of the cart lines wherever the
// focus is on the screen, but not in a dialog over it.
class PosLargeScreenFrame : public ScreenBase
{
    Q_OBJECT
public:
    int gridColumnCount() const { return m_columns; }
    bool isLargeVariant() const { return m_columns == 4; }

    ProductDropDownSearch *productSearch() const { return m_search; }
    CustomInputFormField *skuField() const { return m_sku; }
    IconButtonV2 *closeButton() const { return m_close; }
    QWidget *body() const { return m_body; }
    // The cart lines' look: larger while the window is in the large class.
    bool largeTiles() const { return m_largeTiles; }
    // The bill's cart list, the product grid and its states.
    TileGrid *cartList() const { return m_cartList; }
    PosProductGrid *products() const { return m_products; }
    TileGrid *productGrid() const;
    GridStatePanel *productStates() const;
    // The categories column of the layouts that list them as text tiles; null in the others.
    TileGrid *categoryList() const { return m_categories; }

    // A product chosen from the search or a card: added (or its variation asked), the cart
    // brought to its end once it holds more than five lines.
    void chooseProduct(const ProductModel &product, bool clearSearch);

protected:
    PosLargeScreenFrame(PosV2Controller &controller, int gridColumnCount, QWidget *parent);

    // The columns under the bar, each with its share of the width.
    void setColumns(const QList<std::pair<QWidget *, int>> &columns);
    // "Categories" over one tile per category, the chosen one taller and on the primary colour.
    QWidget *categoriesColumn();
    // The product cards of layouts 2 and 3, twenty placeholders while a category loads; a tap
    // chooses the card's product.
    PosProductGrid *productCards();
    void setProducts(PosProductGrid *products) { m_products = products; }
    // The cart list that chooseProduct brings to its end, and whose tiles are made anew when
    // their look changes with the window.
    void setCartList(TileGrid *cart) { m_cartList = cart; }
    void resizeEvent(QResizeEvent *event) override;

    QPointer<PosV2Controller> m_controller;
    QString m_symbol;

private:
    QWidget *topBar();
    void closeDayRegister();

    int m_columns;
    ProductDropDownSearch *m_search = nullptr;
    CustomInputFormField *m_sku = nullptr;
    IconButtonV2 *m_close = nullptr;
    QWidget *m_body = nullptr;
    TileGrid *m_categories = nullptr;
    QPointer<TileGrid> m_cartList;
    PosProductGrid *m_products = nullptr;
    bool m_largeTiles = false;
};
