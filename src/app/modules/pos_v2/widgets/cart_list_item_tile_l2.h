#pragma once

#include "app/modules/pos_v2/widgets/cart_tile_base.h"

struct CartListItemTileL2Options : CartTileOptions
{
    int index = 0; // the line's position in the cart
};

// A cart line of layout 2 on the small screen: a flat row, ruled below (and above for the first
// line, so the list is closed at the top), the name over the price, minus, the quantity and
// plus on the right.
class CartListItemTileL2 : public CartTileBase
{
    Q_OBJECT
public:
    using Options = CartListItemTileL2Options;

    CartListItemTileL2(Options options, TextField &quantity, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_first;
};
