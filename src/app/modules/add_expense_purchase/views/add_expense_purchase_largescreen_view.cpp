#include "app/modules/add_expense_purchase/views/add_expense_purchase_largescreen_view.h"

#include "app/helpers/entry_screen.h"
#include "app/modules/add_expense_purchase/controllers/add_expense_purchase_controller.h"
#include "app/modules/add_expense_purchase/views/add_expense_purchase_view.h"
#include "app/widgets/totals_bar.h"

using namespace Qt::StringLiterals;

AddExpensePurchaseLargescreenView::AddExpensePurchaseLargescreenView(
    AddExpensePurchaseController &controller, std::function<void()> next, QWidget *parent)
    : PurchaseLinesScreen(controller,
                          {.locationName = u"expensePurchaseLocation"_s,
                           .linesName = u"expensePurchaseLines"_s,
                           .noteDecimals = 2,
                           .prices = false},
                          parent)
    , m_controller(&controller)
{
    setObjectName(u"addExpensePurchaseLargescreenView"_s);
    setBackHandler([this] { AddExpensePurchaseView::requestLeave(this); });
    const QPointer<AddExpensePurchaseController> owner(&controller);
    m_totals = buildDocumentPage(&entry_totals::expensePurchase, u"expensePurchaseTotals"_s,
                                 [owner, next = std::move(next)] {
                                     if (owner && owner->saveButtonHandler(false) && next)
                                         next();
                                 });
}
