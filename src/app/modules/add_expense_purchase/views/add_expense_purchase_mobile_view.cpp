#include "app/modules/add_expense_purchase/views/add_expense_purchase_mobile_view.h"

#include "app/modules/add_expense_purchase/add_expense_purchase_constants.h"
#include "app/modules/add_expense_purchase/controllers/add_expense_purchase_controller.h"
#include "app/modules/add_expense_purchase/views/add_expense_purchase_view.h"
#include "app/modules/purchases/shared/add_purchase_payment_view.h"
#include "app/modules/purchases/shared/add_purchase_search_product_view.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

AddPurchaseMobileV2View::Options expenseLook(AddExpensePurchaseController &controller,
                                             std::function<void()> next)
{
    QPointer<AddExpensePurchaseController> c(&controller);
    return {
        .addTitle = add_expense_purchase::addTitle.toString(),
        .editTitle = add_expense_purchase::smallEditTitle.toString(),
        .searchPage = AddPurchaseSearchProductView::expensePageName,
        .prices = false,
        .tileFigure = &PurchaseLine::unitCostIncTax,
        .totalDecimals = 2,
        .leave = &AddExpensePurchaseView::requestLeave,
        .save =
            [c, next = std::move(next)] {
                if (c && c->saveButtonHandler(true) && next)
                    next();
            },
    };
}

} // namespace

AddExpensePurchaseMobileView::AddExpensePurchaseMobileView(AddExpensePurchaseController &controller,
                                                           std::function<void()> next,
                                                           QWidget *parent)
    : AddPurchaseMobileV2View(controller, expenseLook(controller, std::move(next)), parent)
{
    setObjectName(u"addExpensePurchaseMobileView"_s);
}

bool AddExpensePurchaseMobileView::openPayments()
{
    return AddPurchasePaymentView::open(AddPurchasePaymentView::expensePageName);
}
