#pragma once

#include "app/modules/purchases/controllers/purchase_list_controller.h"

// "/purchase-returns": the returns of the selected location ("type=Return"), whose delete asks
// "Delete Purchase Return" and the MPIN before its question.
class PurchaseReturnsController : public PurchaseListController
{
    Q_OBJECT
public:
    PurchaseReturnsController();
};
