#include "app/modules/purchase_returns/purchase_returns_controller.h"

#include "app/modules/purchases/purchases_constants.h"

using namespace Qt::StringLiterals;

PurchaseReturnsController::PurchaseReturnsController()
    : PurchaseListController(
          {.type = u"Return"_s, .title = purchases::returnsTitle.toString(), .returns = true})
{}
