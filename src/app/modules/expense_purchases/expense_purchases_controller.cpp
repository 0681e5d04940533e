#include "app/modules/expense_purchases/expense_purchases_controller.h"

#include "app/modules/purchases/purchases_constants.h"

using namespace Qt::StringLiterals;

ExpensePurchasesController::ExpensePurchasesController()
    : PurchaseListController({.type = u"Purchase"_s,
                              .title = purchases::expenseListTitle.toString(),
                              .family = &PurchaseFamily::expenses()})
{}
