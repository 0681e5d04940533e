#include "app/modules/pos_v2/widgets/cart_item_tile_l3.h"

#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"

#include <QBoxLayout>

namespace pos_layout3 {

// Two lines of the name over the SKU line.
int CartItemTile::heightFor(bool largeScreen)
{
    return (largeScreen ? 24 : 16) + 56;
}

CartItemTile::CartItemTile(Options options, TextField &quantity, QWidget *parent)
    : CartTileBase(options, quantity, 2, options.largeScreen ? 15 : 13, parent)
{
    m_sku = skuLine(options.sku);
    const int vertical = largeScreen() ? 12 : 8;
    ui::setLayout(this,
                  ui::row({ui::Item(ui::column({nameLabel(), m_sku}, 2)).grow(1),
                           ui::aligned(priceLabel(), Qt::AlignVCenter), stepper()}),
                  QMargins(12, vertical, 12, vertical));
}

QString CartItemTile::skuText() const
{
    return m_sku->text();
}

void CartItemTile::paintEvent(QPaintEvent *event)
{
    paintCard();
    CartTileBase::paintEvent(event);
}

} // namespace pos_layout3
