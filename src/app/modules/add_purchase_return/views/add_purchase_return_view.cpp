#include "app/modules/add_purchase_return/views/add_purchase_return_view.h"

#include "app/core/container.h"
#include "app/modules/add_purchase_return/controllers/add_purchase_return_controller.h"
#include "app/modules/add_purchase_return/views/add_purchase_return_largescreen_view.h"
#include "app/modules/add_purchase_return/views/add_purchase_return_mobile_view.h"
#include "app/modules/add_purchase_return/views/return_batch_views.h"
#include "app/modules/purchases/shared/entry_gate.h"
#include "app/routes/page_stack.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/responsive_widget.h"

#include <QCoroTask>

using namespace Qt::StringLiterals;

AddPurchaseReturnView::AddPurchaseReturnView(QWidget *parent)
    : QWidget(parent)
    , m_controller(Container::find<AddPurchaseReturnController>())
{
    setObjectName(u"addPurchaseReturnView"_s);
    ui::setLayout(this, ui::column({}, 0));
    if (!m_controller)
        return;
    rx::observe(this, {&m_controller->isEdit}, &AddPurchaseReturnView::rebuild);
    rebuild();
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

void AddPurchaseReturnView::rebuild()
{
    QPointer<AddPurchaseReturnController> controller = m_controller;
    entry_gate::regate(
        m_gate, this, AddPurchaseReturnController::getPermissions(m_controller->isEdit()),
        [controller]() -> QWidget * {
            return controller ? new AddPurchaseReturnLargescreenView(*controller) : nullptr;
        },
        [controller]() -> QWidget * {
            return controller ? new AddPurchaseReturnMobileViewView(*controller) : nullptr;
        });
}

QWidget *AddPurchaseReturnView::layoutView() const
{
    return entry_gate::layoutOf(m_gate);
}

bool AddPurchaseReturnView::handleBackRequest()
{
    requestLeave(this);
    return true;
}

void AddPurchaseReturnView::requestLeave(QWidget *context)
{
    const AddPurchaseReturnController *controller = Container::find<AddPurchaseReturnController>();
    entry_gate::requestLeave(controller && !controller->itemLines.isEmpty(), context);
}
