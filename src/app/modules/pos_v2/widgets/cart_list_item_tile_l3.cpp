#include "app/modules/pos_v2/widgets/cart_list_item_tile_l3.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/network_image.h"
#include "app/widgets/svg_picture.h"

#include <QBoxLayout>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

const QString productIcon = u":/assets/icons/products.svg"_s;
constexpr int pictureSide = 50;

} // namespace

CartListItemTileL3::CartListItemTileL3(Options options, TextField &quantity, QWidget *parent)
    : CartTileBase(options, quantity, 3, 13, parent)
{
    QWidget *picture = nullptr;
    if (!options.imageUrl.isEmpty()) {
        picture = new NetworkImage(options.imageUrl, productIcon, this);
        picture->setObjectName(u"picture"_s);
    } else {
        auto *icon = new SvgPicture(productIcon, QSize(28, 28));
        icon->setObjectName(u"productIcon"_s);
        icon->setTint([] { return ThemeHelper::roles().muted; });
        picture = ui::widget(ui::row({ui::aligned(icon, Qt::AlignCenter)}));
        picture->setParent(this);
    }
    picture->setFixedSize(pictureSide, pictureSide);
    ui::setLayout(
        this,
        ui::row({ui::aligned(picture, Qt::AlignVCenter),
                 ui::Item(ui::column({nameLabel(), priceLabel()}, 2)).grow(1), stepper()}),
        QMargins(12, 8, 12, 8));
}

void CartListItemTileL3::paintEvent(QPaintEvent *event)
{
    CartTileBase::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(QRect(0, height() - 1, width(), 1), ThemeHelper::roles().border);
}
