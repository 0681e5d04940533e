#pragma once

#include "app/modules/pos_v2/widgets/cart_tile_base.h"

#include <QStringList>

namespace pos_layout2 {

struct CartItemTileOptions : CartTileOptions
{
    QString sku; // the variation's sub-SKU; empty when it has none
    // "name : value" of the variation's first, second and third attribute; empty for an absent one
    QStringList variationLabels;
};

// A cart line of layout 2 on large and medium screens: a rounded row with the name, the SKU and,
// under a thin divider, one line per attribute the variation has; the price, minus, the quantity
// and plus on the right.
class CartItemTile : public CartTileBase
{
    Q_OBJECT
public:
    using Options = CartItemTileOptions;

    CartItemTile(Options options, TextField &quantity, QWidget *parent = nullptr);

    QString skuText() const;
    QStringList labelTexts() const;

    // The height a tile of this many variation labels takes.
    static int heightFor(qsizetype labels, bool largeScreen);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CustomText *m_sku;
    QList<CustomText *> m_labels;
};

} // namespace pos_layout2
