#pragma once

#include "app/modules/pos_v2/widgets/cart_tile_base.h"

struct CartListItemTileL3Options : CartTileOptions
{
    QString imageUrl; // the product's first picture; empty when it has none
};

// A cart line of layout 3 on the small screen: a flat row with the product's picture in a 50 by
// 50 box (the product icon when it has none or it cannot be loaded), the name over the price,
// minus, the quantity and plus on the right. The lists it stands in are ruled between their
// lines: each tile draws the rule under itself.
class CartListItemTileL3 : public CartTileBase
{
    Q_OBJECT
public:
    using Options = CartListItemTileL3Options;

    CartListItemTileL3(Options options, TextField &quantity, QWidget *parent = nullptr);

    static constexpr int rowHeight = 72;

protected:
    void paintEvent(QPaintEvent *event) override;
};
