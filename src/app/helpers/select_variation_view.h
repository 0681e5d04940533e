#pragma once

#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/screen_base.h"

#include <QList>

#include <functional>

class CustomInputFormFieldMobile;
class SelectVariationController;
class TileGrid;

// The batch picker of a dialog: "Select a batch item" over a grid of the offered variations (a
// row each: its SKU, values and expiry, MRP, sale price, stock and, for users who may see it, its
// cost). It takes the keyboard when it opens: Up and Down move between the rows, Enter or a
// click chooses one and hands it to `onChoose`. Without variations it says that the location has
// no stock of the product.
class SelectVariationView : public ScreenBase
{
    Q_OBJECT
public:
    using OnChoose = std::function<void(const ProductVariationModel &)>;

    SelectVariationView(ProductModel product, QList<ProductVariationModel> candidates,
                        OnChoose onChoose, QWidget *parent = nullptr);

    SelectVariationController *controller() const { return m_controller; }
    RecordGrid<ProductVariationModel> *table() const { return m_table; }
    // "There is no stock available at <location> for this product".
    static QString noStockText();

private:
    SelectVariationController *m_controller;
    RecordGrid<ProductVariationModel> *m_table;
};

// The batch picker of a small window's page: the back arrow, a search of the variations by
// sub-SKU or value (with the camera's scan), and a card per variation that a tap chooses.
class SelectVariationMobileView : public ScreenBase
{
    Q_OBJECT
public:
    SelectVariationMobileView(ProductModel product, QList<ProductVariationModel> candidates,
                              SelectVariationView::OnChoose onChoose, QWidget *parent = nullptr);

    SelectVariationController *controller() const { return m_controller; }
    CustomInputFormFieldMobile *searchField() const { return m_search; }
    TileGrid *cards() const { return m_cards; }

private:
    SelectVariationController *m_controller;
    CustomInputFormFieldMobile *m_search;
    TileGrid *m_cards;
};
