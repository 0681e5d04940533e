#include "app/modules/add_purchase/views/add_purchase_mobile_v2_view.h"

#include "app/modules/add_purchase/add_purchase_constants.h"
#include "app/modules/add_purchase/controllers/add_purchase_controller.h"
#include "app/modules/add_purchase/views/add_purchase_view.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"

using namespace Qt::StringLiterals;

AddPurchaseMobileV2View::AddPurchaseMobileV2View(AddPurchaseController &controller, QWidget *parent)
    : ScreenBase(controller.isEdit() ? add_purchase::smallEditTitle.toString()
                                     : add_purchase::addTitle.toString(),
                 parent)
    , m_controller(&controller)
{
    setObjectName(u"addPurchaseMobileView"_s);
    setBackHandler([this] { AddPurchaseView::requestLeave(this); });
    auto *text = new CustomText(u"Widen the window to enter a purchase."_s,
                                CustomText::style(15, 500, Qt::AlignCenter));
    setBody(ui::widget(ui::column({ui::stretch(), text, ui::stretch()}), ui::pagePadding(this)));
}
