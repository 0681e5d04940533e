#include "app/modules/expense_purchase_returns/expense_purchase_returns_controller.h"

#include "app/modules/purchases/purchases_constants.h"

using namespace Qt::StringLiterals;

ExpensePurchaseReturnsController::ExpensePurchaseReturnsController()
    : PurchaseListController({.type = u"Return"_s,
                              .title = purchases::expenseReturnsTitle.toString(),
                              .returns = true,
                              .family = &PurchaseFamily::expenses()})
{}
