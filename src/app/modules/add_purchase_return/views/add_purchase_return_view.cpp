#include "app/modules/add_purchase_return/views/add_purchase_return_view.h"

#include "app/modules/add_purchase_return/controllers/add_purchase_return_controller.h"
#include "app/modules/add_purchase_return/views/add_purchase_return_largescreen_view.h"
#include "app/modules/add_purchase_return/views/add_purchase_return_mobile_view.h"
#include "app/modules/add_purchase_return/views/return_batch_views.h"
#include "app/widgets/responsive_widget.h"

#include <QCoroTask>

using namespace Qt::StringLiterals;

AddPurchaseReturnView::AddPurchaseReturnView(QWidget *parent)
    : EntryGateView(u"addPurchaseReturnView"_s, &layoutOver<AddPurchaseReturnLargescreenView>,
                    &layoutOver<AddPurchaseReturnMobileViewView>, parent)
{
    if (!m_controller)
        return;
    QPointer<AddPurchaseReturnView> self(this);
    m_controller->batchEntry =
        [self](ProductModel product) -> QCoro::Task<std::optional<QList<ProductVariationModel>>> {
        if (!self || !self->m_controller)
            co_return std::nullopt;
        // A narrow window gets the page of cards, a wider one the sheet with its table. Each
        // wait is a statement of its own: GCC 12 frees the result of a co_await that stands in
        // a conditional expression too early.
        std::optional<QList<ProductVariationModel>> saved;
        if (ResponsiveWidget::isSmallScreen(self))
            saved = co_await AddVariationLinesReturnView::open(*self->m_controller,
                                                               std::move(product), self);
        else
            saved = co_await SelectVariationPurchaseReturnView::open(*self->m_controller,
                                                                     std::move(product), self);
        co_return saved;
    };
}
