#include "app/modules/pos_v2/views/layouts/layout3/widgets/cart_lines_l3.h"

#include "app/helpers/entry_screen.h"
#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/pos_v2/views/pos_view_support.h"
#include "app/modules/pos_v2/widgets/cart_list_item_tile_l3.h"
#include "app/widgets/tile_grid.h"

using namespace Qt::StringLiterals;

TileGrid *cartLinesL3(PosV2Controller &controller, QWidget *page, bool editPrice)
{
    auto *list = new TileGrid;
    list->setObjectName(u"posCart"_s);
    list->setRowHeight([](qsizetype) { return CartListItemTileL3::rowHeight; });
    QPointer<PosV2Controller> owner(&controller);
    QPointer<QWidget> context(page);
    list->follow<sale_model::ItemLine>(
        controller.cartLines,
        [owner, context, editPrice](const sale_model::ItemLine &line,
                                    qsizetype index) -> QWidget * {
            const std::optional<pos_view::LineInputs> inputs = pos_view::lineInputs(owner, index);
            if (!inputs)
                return nullptr;
            CartListItemTileL3::Options options;
            options.name = line.product ? line.product->name.value_or(QString()) : QString();
            options.price = entry_screen::currencySymbol() + inputs->price->value();
            options.imageUrl = line.product ? line.product->images.value(0) : QString();
            pos_view::setLineActions(options, pos_view::lineActions(context, owner, index, true));
            if (!editPrice)
                options.onTap = {};
            auto *tile = new CartListItemTileL3(options, *inputs->quantity);
            pos_view::followPrice(tile, inputs->price);
            return tile;
        },
        TileGrid::Rebuild::onCountChange);
    return list;
}
