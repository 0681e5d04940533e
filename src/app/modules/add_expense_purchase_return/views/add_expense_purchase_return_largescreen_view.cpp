#include "app/modules/add_expense_purchase_return/views/add_expense_purchase_return_largescreen_view.h"

#include "app/modules/add_expense_purchase_return/controllers/add_expense_purchase_return_controller.h"
#include "app/modules/add_expense_purchase_return/views/add_expense_purchase_return_view.h"
#include "app/widgets/totals_bar.h"

#include <QPointer>

using namespace Qt::StringLiterals;

AddExpensePurchaseReturnLargescreenView::AddExpensePurchaseReturnLargescreenView(
    AddExpensePurchaseReturnController &controller, std::function<void()> next, QWidget *parent)
    : PurchaseLinesScreen(controller,
                          {.locationName = u"expensePurchaseReturnLocation"_s,
                           .linesName = u"expensePurchaseReturnLines"_s,
                           .workOutOnEnter = true,
                           .noteDecimals = 2,
                           .prices = false,
                           .costWithTax = false,
                           .chooseLocation = false,
                           .chooseTaxType = false,
                           .afterConfirm = Column::sku},
                          parent)
{
    setObjectName(u"addExpensePurchaseReturnLargescreenView"_s);
    setBackHandler([this] { AddExpensePurchaseReturnView::requestLeave(this); });
    const QPointer<AddExpensePurchaseReturnController> owner(&controller);
    m_totals = buildDocumentPage(&entry_totals::expensePurchaseReturn,
                                 u"expensePurchaseReturnTotals"_s, [owner, next = std::move(next)] {
                                     if (owner && owner->saveButtonHandler() && next)
                                         next();
                                 });
}
