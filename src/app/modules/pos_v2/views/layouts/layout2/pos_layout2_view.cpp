#include "app/modules/pos_v2/views/layouts/layout2/pos_layout2_view.h"

#include "app/helpers/entry_screen.h"
#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/pos_v2/views/layouts/layout2/posv2_search_product_view_l2.h"
#include "app/modules/pos_v2/views/layouts/widgets/bottom_total_area.h"
#include "app/modules/pos_v2/views/pos_bill_column.h"
#include "app/modules/pos_v2/views/pos_product_grid.h"
#include "app/modules/pos_v2/views/pos_view_support.h"
#include "app/modules/pos_v2/widgets/cart_list_item_tile_l2.h"
#include "app/utils/start_task.h"
#include "app/widgets/grid/grid_state_panel.h"
#include "app/widgets/tile_grid.h"

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView layout2PanelName = u"Posv2SearchProductViewL2";

} // namespace

PosLayout2View::PosLayout2View(PosV2Controller &controller, QWidget *parent)
    : ResponsiveWidget(
          [&controller](QWidget *parent) {
              return new PosLayout2LargeScreenView(controller, 4, parent);
          },
          [&controller](QWidget *parent) {
              return new PosLayout2LargeScreenView(controller, 3, parent);
          },
          [&controller](QWidget *parent) {
              return new PosLayout2SmallScreenView(controller, parent);
          },
          parent)
{
    setObjectName(u"posLayout2View"_s);
}

PosLayout2LargeScreenView::PosLayout2LargeScreenView(PosV2Controller &controller,
                                                     int gridColumnCount, QWidget *parent)
    : PosLargeScreenFrame(controller, gridColumnCount, parent)
{
    setObjectName(isLargeVariant() ? u"posLayout2LargeScreen"_s : u"posLayout2MediumScreen"_s);
    productCards();
    m_bill = billColumnOfLayout(2, controller, *this);
    setColumns({{categoriesColumn(), 2}, {products(), 6}, {m_bill, 4}});
    setCartList(m_bill->cartList());
}

void PosLayout2SmallScreenView::openProductPanel(PosV2Controller &controller)
{
    QPointer<PosV2Controller> owner(&controller);
    pos_view::pushPage(layout2PanelName, [owner]() -> QWidget * {
        return owner ? new Posv2SearchProductViewL2(*owner) : nullptr;
    });
}

PosLayout2SmallScreenView::PosLayout2SmallScreenView(PosV2Controller &controller, QWidget *parent)
    : PosLayout2SmallScreenView(
          controller,
          new BottomTotalAea(controller, BottomTotalAea::Look::layout2Small,
                             [owner = QPointer<PosV2Controller>(&controller)] {
                                 if (owner)
                                     startTask(owner->saveStep1Handler());
                             }),
          parent)
{}

PosLayout2SmallScreenView::PosLayout2SmallScreenView(PosV2Controller &controller,
                                                     BottomTotalAea *totals, QWidget *parent)
    : PosV2MobileView(
          controller,
          [&controller, totals] {
              SmallLook look;
              QPointer<PosV2Controller> owner(&controller);
              look.titleAtStart = true;
              look.switchCaption = u"Order Mode"_s;
              look.bottom = totals;
              look.openProducts = [owner] {
                  if (owner)
                      openProductPanel(*owner);
              };
              look.tile = [owner](QWidget *page, const sale_model::ItemLine &line,
                                  qsizetype index) -> QWidget * {
                  const std::optional<pos_view::LineInputs> inputs =
                      pos_view::lineInputs(owner, index);
                  if (!inputs)
                      return nullptr;
                  CartListItemTileL2::Options options;
                  options.name = line.product ? line.product->name.value_or(QString()) : QString();
                  options.price = entry_screen::currencySymbol() + inputs->price->value() +
                                  owner->viewRefresh();
                  options.index = int(index);
                  pos_view::setLineActions(options,
                                           pos_view::lineActions(page, owner, index, true));
                  auto *tile = new CartListItemTileL2(options, *inputs->quantity);
                  pos_view::followPrice(tile, inputs->price);
                  return tile;
              };
              return look;
          }(),
          parent)
    , m_totals(totals)
{
    setObjectName(u"posLayout2SmallScreen"_s);
}
