#include "app/modules/pos_v2/widgets/cart_list_item_tile_l2.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"

#include <QBoxLayout>
#include <QPainter>

CartListItemTileL2::CartListItemTileL2(Options options, TextField &quantity, QWidget *parent)
    : CartTileBase(options, quantity, 3, 13, parent)
    , m_first(options.index == 0)
{
    ui::setLayout(
        this, ui::row({ui::Item(ui::column({nameLabel(), priceLabel()}, 2)).grow(1), stepper()}),
        QMargins(12, 8, 12, 8));
}

void CartListItemTileL2::paintEvent(QPaintEvent *event)
{
    CartTileBase::paintEvent(event);
    QPainter painter(this);
    const QColor rule = ThemeHelper::roles().hairline;
    if (m_first)
        painter.fillRect(QRect(0, 0, width(), 1), rule);
    painter.fillRect(QRect(0, height() - 1, width(), 1), rule);
}
