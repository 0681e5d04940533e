#pragma once

// What the routes of purchases, expense purchases, their returns and the landed-cost vouchers are
// opened with (app/routes/route.h says how route arguments work). An area that opens one of them
// includes this header, never the feature that shows it.

#include "app/data/models/purchase_model.h"
#include "app/routes/route_names.h"

#include <QString>

#include <functional>
#include <optional>

namespace route_args {

// "/add-purchase": a stored purchase to edit (`isEdit`), or a new one (`purchase` is then not
// read). `callback` runs when the screen's controller goes, saved or not: the opener's reload.
struct AddPurchase
{
    bool isEdit = false;
    std::optional<PurchaseModel> purchase;
    std::function<void()> callback;
};

// "/add-expense-purchase": a stored expense purchase to edit (`isEdit`), or a new one
// (`purchase` is then not read). `callback` runs when the screen's controller goes, saved or
// not: the opener's reload.
struct AddExpensePurchase
{
    bool isEdit = false;
    std::optional<PurchaseModel> purchase;
    std::function<void()> callback;
};

// "/add-expense-purchase-return": a stored return to edit (`isEdit`), an expense purchase to
// return goods of, or neither (a return made up line by line). `callback` runs when the screen's
// controller goes, saved or not: the opening list's reload.
struct AddExpensePurchaseReturn
{
    bool isEdit = false;
    std::optional<PurchaseModel> purchase;
    std::function<void()> callback;
};

// "/add-purchase-return": a stored return to edit (`isEdit`), a purchase to return goods of, or
// neither (a return made up line by line). `callback` runs when the screen's controller goes,
// saved or not: the opener's reload.
struct AddPurchaseReturn
{
    bool isEdit = false;
    std::optional<PurchaseModel> purchase;
    std::function<void()> callback;
};

// "/purchase-detail": the purchase, by its id.
struct PurchaseDetail
{
    QString id;
};

// "/expense-purchase-detail": the expense purchase, by its id.
struct ExpensePurchaseDetail
{
    QString id;
};

// "/add-landed-cost-voucher": the voucher to load for editing, by its id (`isEdit`), or a new
// one; `onClose` runs when the screen goes, saved or not (the list that opened it reloads).
struct AddLandedCostVoucher
{
    bool isEdit = false;
    QString id;
    std::function<void()> onClose;
};

// "/landed-cost-voucher-detail": the voucher tapped in the list, by its id.
struct LandedCostVoucherDetail
{
    QString id;
};

} // namespace route_args
