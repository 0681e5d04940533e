#pragma once

#include "app/modules/purchases/controllers/purchase_list_controller.h"

// "/expense-purchases": the expense purchases of the selected location ("type=Purchase" under
// "expense-purchase/search").
class ExpensePurchasesController : public PurchaseListController
{
    Q_OBJECT
public:
    ExpensePurchasesController();
};
