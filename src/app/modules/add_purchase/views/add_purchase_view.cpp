#include "app/modules/add_purchase/views/add_purchase_view.h"

#include "app/modules/add_purchase/add_purchase_constants.h"
#include "app/modules/add_purchase/controllers/add_purchase_controller.h"
#include "app/modules/add_purchase/views/add_purchase_largescreen_view.h"
#include "app/modules/add_purchase/views/add_purchase_mobile_v2_view.h"
#include "app/modules/add_purchase/views/add_variation_lines_view.h"
#include "app/modules/add_purchase/views/select_variation_purchase_view.h"
#include "app/modules/purchases/shared/add_purchase_payment_view.h"
#include "app/modules/purchases/shared/add_purchase_search_product_view.h"
#include "app/widgets/responsive_widget.h"

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

QWidget *purchaseSmallLayout(AddPurchaseController &controller)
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
    return new AddPurchaseMobileV2View(controller, std::move(look));
}

} // namespace

AddPurchaseView::AddPurchaseView(QWidget *parent)
    : EntryGateView(u"addPurchaseView"_s, &layoutOver<AddPurchaseLargescreenView>,
                    &purchaseSmallLayout, parent)
{
    if (!m_controller)
        return;
    QPointer<AddPurchaseView> self(this);
    m_controller->batchEntry = [self](ProductModel product, QList<ProductVariationModel> batches,
                                      bool, QList<product_variation_model::PriceGroupLines>)
        -> QCoro::Task<QList<ProductVariationModel>> {
        if (!self || !self->m_controller)
            co_return batches;
        // A narrow window gets the page of cards, a wider one the sheet with its table. Each
        // wait is a statement of its own: GCC 12 frees the result of a co_await that stands in
        // a conditional expression too early.
        std::optional<QList<ProductVariationModel>> saved;
        if (ResponsiveWidget::isSmallScreen(self))
            saved =
                co_await AddVariationLinesView::open(*self->m_controller, std::move(product), self);
        else
            saved = co_await SelectVariationPurchaseView::open(*self->m_controller,
                                                               std::move(product), self);
        // Left without saving: the line keeps what it had.
        co_return saved ? *saved : batches;
    };
}
