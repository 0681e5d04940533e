#include "app/modules/pos_v2/views/layouts/layout3/pos_layout3_view.h"

#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/pos_v2/views/layouts/layout3/pos_layout3_small_screen_view.h"
#include "app/modules/pos_v2/views/layouts/layout3/widgets/category_entry.h"
#include "app/modules/pos_v2/views/pos_bill_column.h"
#include "app/modules/pos_v2/views/pos_product_grid.h"
#include "app/modules/pos_v2/views/pos_view_support.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/tile_grid.h"

#include <QBoxLayout>
#include <QFrame>

using namespace Qt::StringLiterals;

PosLayout3View::PosLayout3View(PosV2Controller &controller, QWidget *parent)
    : ResponsiveWidget(
          [&controller](QWidget *parent) {
              return new PosLayout3LargeScreenView(controller, 4, parent);
          },
          [&controller](QWidget *parent) {
              return new PosLayout3LargeScreenView(controller, 3, parent);
          },
          [&controller](QWidget *parent) {
              return new PosLayout3SmallScreenView(controller, parent);
          },
          parent)
{
    setObjectName(u"posLayout3View"_s);
}

PosLayout3LargeScreenView::PosLayout3LargeScreenView(PosV2Controller &controller,
                                                     int gridColumnCount, QWidget *parent)
    : PosLargeScreenFrame(controller, gridColumnCount, parent)
{
    setObjectName(isLargeVariant() ? u"posLayout3LargeScreen"_s : u"posLayout3MediumScreen"_s);
    m_entries = categoryEntryList(controller);
    QWidget *categories = pos_view::posPanel(ui::column(
        {new CustomText(u"Categories"_s, CustomText::style(16, 600)), ui::Item(m_entries).grow(1)},
        ui::space::normal));

    productCards();
    m_bill = billColumnOfLayout(3, controller, *this);
    setColumns({{categories, 2}, {products(), 7}, {m_bill, 5}});
    setCartList(m_bill->cartList());
}
