#pragma once

#include "app/data/api/services/purchase_services.h"

#include <QStringView>

// The purchases of stock and the expense purchases (goods bought for the business's own use) are
// the same record, listed, shown and deleted by the same screens: what tells them apart is
// gathered here, the server's calls, the rights, the messages and the titles.
struct PurchaseFamily
{
    bool expense = false;
    QCoro::Task<api::Result<api::Page<PurchaseModel>>> (*search)(api::Query);
    QCoro::Task<api::Result<PurchaseModel>> (*single)(api::Query);
    QCoro::Task<api::Result<bool>> (*remove)(QString);
    QCoro::Task<api::Result<bool>> (*removeReturn)(QString);
    QStringView deleted;
    QStringView deleteReturnPermission;
    // The detail page's titles and the title its exports start with.
    QStringView purchaseTitle;
    QStringView returnTitle;
    QStringView exportPurchase;
    QStringView exportReturn;

    static const PurchaseFamily &stock();
    static const PurchaseFamily &expenses();
};

inline const PurchaseFamily &PurchaseFamily::stock()
{
    static const PurchaseFamily family{.expense = false,
                                       .search = &PurchaseServices::getPurchasesV2,
                                       .single = &PurchaseServices::getPurchaseData,
                                       .remove = &PurchaseServices::deletePurchase,
                                       .removeReturn = &PurchaseServices::deletePurchaseReturn,
                                       .deleted = u"Purchase Has Been Deleted Successfully",
                                       .deleteReturnPermission = u"Delete Purchase Return",
                                       .purchaseTitle = u"Purchase",
                                       .returnTitle = u"Purchase Return",
                                       .exportPurchase = u"Purchase #",
                                       .exportReturn = u"Purchase Return #"};
    return family;
}

inline const PurchaseFamily &PurchaseFamily::expenses()
{
    static const PurchaseFamily family{
        .expense = true,
        .search = &ExpensePurchaseServices::getPurchasesV2,
        .single = &ExpensePurchaseServices::getPurchaseData,
        .remove = &ExpensePurchaseServices::deletePurchase,
        .removeReturn = &ExpensePurchaseServices::deletePurchaseReturn,
        .deleted = u"Expense Purchase Has Been Deleted Successfully",
        .deleteReturnPermission = u"Delete Expense Purchase Return",
        .purchaseTitle = u"Expense Purchase",
        .returnTitle = u"Expense Purchase Return",
        // Both exports of the page carry the one title the server's other clients use.
        .exportPurchase = u"Expense Purchases #",
        .exportReturn = u"Expense Purchases #"};
    return family;
}
