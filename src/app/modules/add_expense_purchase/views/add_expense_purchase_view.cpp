#include "app/modules/add_expense_purchase/views/add_expense_purchase_view.h"

#include "app/core/provided.h"
#include "app/helpers/project_split.h"
#include "app/modules/add_expense_purchase/controllers/add_expense_purchase_controller.h"
#include "app/modules/add_expense_purchase/views/add_expense_purchase_largescreen_view.h"
#include "app/modules/add_expense_purchase/views/add_expense_purchase_mobile_view.h"
#include "app/modules/purchases/shared/purchase_payment_lines_view.h"
#include "app/utils/start_task.h"
#include "app/widgets/responsive_widget.h"

using namespace Qt::StringLiterals;

AddExpensePurchaseView::AddExpensePurchaseView(QWidget *parent)
    : EntryGateView(
          u"addExpensePurchaseView"_s,
          [this](AddExpensePurchaseController &c, QWidget *parent) {
              return new AddExpensePurchaseLargescreenView(
                  c, [this] { startTask(splitThenPay()); }, parent);
          },
          [this](AddExpensePurchaseController &c, QWidget *parent) {
              return new AddExpensePurchaseMobileView(
                  c, [this] { startTask(splitThenPay()); }, parent);
          },
          parent)
{}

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
    PurchasePaymentLinesView::open(controller->payments, this,
                                   {u"Payment Entry"_s, u"Total: "_s, u"Paid: "_s});
}
