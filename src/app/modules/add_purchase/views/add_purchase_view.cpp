#include "app/modules/add_purchase/views/add_purchase_view.h"

#include "app/modules/add_purchase/add_purchase_constants.h"
#include "app/modules/add_purchase/controllers/add_purchase_controller.h"
#include "app/modules/add_purchase/views/add_purchase_largescreen_view.h"
#include "app/modules/add_purchase/views/add_variation_lines_view.h"
#include "app/modules/add_purchase/views/select_variation_purchase_view.h"
#include "app/modules/purchases/shared/add_purchase_mobile_v2_view.h"
#include "app/modules/purchases/shared/add_purchase_payment_view.h"
#include "app/modules/purchases/shared/add_purchase_search_product_view.h"

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

QWidget *purchaseSmallLayout(AddPurchaseController &controller, QWidget *parent)
{
    QPointer<AddPurchaseController> guarded(&controller);
    AddPurchaseMobileV2View::Options look{
        .addTitle = add_purchase::addTitle.toString(),
        .editTitle = add_purchase::smallEditTitle.toString(),
        .searchPage = AddPurchaseSearchProductView::pageName,
        .totalSuffix = u"/-"_s,
        .leave = &AddPurchaseView::requestLeave,
        // The payment page holds the supplier, so none is asked for here.
        .save =
            [guarded] {
                if (guarded && guarded->saveButtonHandler(true))
                    AddPurchasePaymentView::open(AddPurchasePaymentView::pageName);
            },
    };
    return new AddPurchaseMobileV2View(controller, std::move(look), parent);
}

} // namespace

AddPurchaseView::AddPurchaseView(QWidget *parent)
    : EntryGateView(u"addPurchaseView"_s, &layoutOver<AddPurchaseLargescreenView>,
                    &purchaseSmallLayout, parent)
{
    if (!m_controller)
        return;
    batch_entry::enterBatchesOver<AddVariationLinesView, SelectVariationPurchaseView>(
        this, *m_controller);
}
