#pragma once

#include "app/modules/purchase_detail/controllers/purchase_detail_controller.h"

// "/expense-purchase-detail": one expense purchase or return, by the id the page was opened
// with, under the "expense-purchase" paths, a row a line.
class ExpensePurchaseDetailController : public PurchaseDetailController
{
    Q_OBJECT
public:
    ExpensePurchaseDetailController()
        : PurchaseDetailController(PurchaseFamily::expenses())
    {}
};
