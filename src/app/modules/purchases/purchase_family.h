#pragma once

#include "app/data/api/failure_toast.h"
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
    // Said after the client's text of a failed delete the server did not refuse itself; nothing
    // more when empty.
    QStringView deleteFailed;
    // Said once a return is gone; nothing when empty (the list reloads without a word).
    QStringView returnDeleted;
    QStringView deleteReturnPermission;
    // The detail page's titles and the title its exports start with.
    QStringView purchaseTitle;
    QStringView returnTitle;
    QStringView exportPurchase;
    QStringView exportReturn;

    static const PurchaseFamily &stock();
    static const PurchaseFamily &expenses();

    // The delete of one of the family's purchases: without the right "Access Denied" alone, and
    // the server's own refusal (status 200) in its words alone, both told here and handed on as
    // cancelled; any other failure handed on for deleteFailure to tell.
    static QCoro::Task<api::Result<bool>> removeOf(const PurchaseFamily *family, QString id);
    // A failed delete: the client's text, then deleteFailed.
    api::FailureToast deleteFailure() const;
    // A failed delete of a return: the client's text, then "Purchase Return Delete Failed".
    static api::FailureToast deleteReturnFailure();
};

inline const PurchaseFamily &PurchaseFamily::stock()
{
    static const PurchaseFamily family{.expense = false,
                                       .search = &PurchaseServices::getPurchasesV2,
                                       .single = &PurchaseServices::getPurchaseData,
                                       .remove = &PurchaseServices::deletePurchase,
                                       .removeReturn = &PurchaseServices::deletePurchaseReturn,
                                       .deleted = u"Purchase Has Been Deleted Successfully",
                                       .deleteFailed = u"Purchase Delete Failed",
                                       .returnDeleted = u"Purchase Return Has Been Deleted",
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
        .deleteFailed = u"",
        .returnDeleted = u"",
        .deleteReturnPermission = u"Delete Expense Purchase Return",
        .purchaseTitle = u"Expense Purchase",
        .returnTitle = u"Expense Purchase Return",
        // Both exports of the page carry the one title the server's other clients use.
        .exportPurchase = u"Expense Purchases #",
        .exportReturn = u"Expense Purchases #"};
    return family;
}
