#pragma once

#include "app/modules/purchases/controllers/purchase_list_controller.h"

// "/expense-purchase-returns": the returns of expense purchases of the selected location
// ("type=Return"), whose delete asks "Delete Expense Purchase Return" and the MPIN before its
// question, and reloads without a word.
class ExpensePurchaseReturnsController : public PurchaseListController
{
    Q_OBJECT
public:
    ExpensePurchaseReturnsController();
};
