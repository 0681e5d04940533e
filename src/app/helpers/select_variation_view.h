#pragma once

#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/screen_base.h"

#include <QList>

#include <functional>

// The variation chooser: one row per candidate line of the product (its values, batch, stock and
// price); choosing a row (a click, or Enter on it) hands that line to `onChoose`.
class SelectVariationView : public ScreenBase
{
    Q_OBJECT
public:
    using OnChoose = std::function<void(const ProductVariationModel &)>;

    SelectVariationView(ProductModel product, QList<ProductVariationModel> candidates,
                        OnChoose onChoose, QWidget *parent = nullptr);

    RecordGrid<ProductVariationModel> *table() const { return m_table; }

    static grid::RecordColumns<ProductVariationModel> columns();
    // "Red / XL / Cotton": the line's values in order, the empty ones left out.
    static QString variationText(const ProductVariationModel &line);

private:
    RecordGrid<ProductVariationModel> *m_table;
};

// The same chooser as a page of a small window, with the back arrow.
class SelectVariationMobileView : public SelectVariationView
{
    Q_OBJECT
public:
    SelectVariationMobileView(ProductModel product, QList<ProductVariationModel> candidates,
                              OnChoose onChoose, QWidget *parent = nullptr);
};
