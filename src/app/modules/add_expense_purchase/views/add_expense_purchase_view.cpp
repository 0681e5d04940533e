#include "app/modules/add_expense_purchase/views/add_expense_purchase_view.h"

#include "app/core/container.h"
#include "app/core/provided.h"
#include "app/helpers/project_split.h"
#include "app/modules/add_expense_purchase/controllers/add_expense_purchase_controller.h"
#include "app/modules/add_expense_purchase/views/add_expense_purchase_largescreen_view.h"
#include "app/modules/add_expense_purchase/views/add_expense_purchase_mobile_view.h"
#include "app/modules/purchases/shared/entry_gate.h"
#include "app/modules/purchases/shared/purchase_payment_lines_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/responsive_widget.h"

using namespace Qt::StringLiterals;

AddExpensePurchaseView::AddExpensePurchaseView(QWidget *parent)
    : QWidget(parent)
    , m_controller(Container::find<AddExpensePurchaseController>())
{
    setObjectName(u"addExpensePurchaseView"_s);
    ui::setLayout(this, ui::column({}, 0));
    if (!m_controller)
        return;
    rx::observe(this, {&m_controller->isEdit}, &AddExpensePurchaseView::rebuild);
    rebuild();
    connect(m_controller, &AddExpensePurchaseController::splitRequested, this,
            [this] { QCoro::connect(splitThenPay(), this, [] {}); });
}

void AddExpensePurchaseView::rebuild()
{
    QPointer<AddExpensePurchaseController> controller = m_controller;
    entry_gate::regate(
        m_gate, this, AddExpensePurchaseController::getPermissions(m_controller->isEdit()),
        [controller]() -> QWidget * {
            return controller ? new AddExpensePurchaseLargescreenView(*controller) : nullptr;
        },
        [controller]() -> QWidget * {
            return controller ? new AddExpensePurchaseMobileView(*controller) : nullptr;
        });
}

QWidget *AddExpensePurchaseView::layoutView() const
{
    return entry_gate::layoutOf(m_gate);
}

QCoro::Task<> AddExpensePurchaseView::splitThenPay()
{
    QPointer<AddExpensePurchaseView> self(this);
    QPointer<AddExpensePurchaseController> controller = m_controller;
    if (!controller)
        co_return;
    const bool small = ResponsiveWidget::isSmallScreen(this);
    bool saved = true;
    if (const ProjectSplit *split = provided::find<ProjectSplit>()) {
        saved = co_await split->split(controller->projectLines, controller->grandTotal(), this);
        if (!self || !controller)
            co_return;
    }
    if (small) {
        if (saved)
            AddExpensePurchaseMobileView::openPayments();
        co_return;
    }
    PurchasePaymentLinesView::open(*controller, this,
                                   {u"Payment Entry"_s, u"Total: "_s, u"Paid: "_s});
}

bool AddExpensePurchaseView::handleBackRequest()
{
    requestLeave(this);
    return true;
}

// Only the lines count: a supplier, a date or charges without a line are left without asking.
void AddExpensePurchaseView::requestLeave(QWidget *context)
{
    const AddExpensePurchaseController *controller =
        Container::find<AddExpensePurchaseController>();
    entry_gate::requestLeave(controller && !controller->itemLines.isEmpty(), context);
}
