#pragma once

#include "app/modules/pos_v2/widgets/cart_tile_base.h"

#include <QStringList>

namespace pos_layout3 {

struct CartItemTileOptions : CartTileOptions
{
    QString sku; // the variation's sub-SKU; empty when it has none
};

// A cart line of layout 3 on large and medium screens: a rounded row with the name over the SKU;
// the price, minus, the quantity and plus on the right.
class CartItemTile : public CartTileBase
{
    Q_OBJECT
public:
    using Options = CartItemTileOptions;

    CartItemTile(Options options, TextField &quantity, QWidget *parent = nullptr);

    QString skuText() const;

    static int heightFor(bool largeScreen);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CustomText *m_sku;
};

} // namespace pos_layout3
