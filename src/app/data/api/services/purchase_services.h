#pragma once

#include "app/data/api/paged.h"
#include "app/data/models/purchase_model.h"

#include <QString>
#include <QStringView>

// The server paths and the rights of one kind of purchase: the purchases of stock and the
// expense purchases (bought for the business's own use) are the same record under paths of
// their own, with rights of their own.
struct PurchaseKind
{
    static constexpr QStringView path = u"purchase";
    // "Delete Purchase" guards a delete.
    static constexpr QStringView document = u"Purchase";
    // The server reads the id of a deleted purchase from the body too.
    static constexpr bool deleteBodyHoldsId = true;
    static constexpr QStringView deleteFailed = u"Purchase Delete Failed";
    static constexpr bool announcesReturnDelete = true;
};
struct ExpensePurchaseKind
{
    static constexpr QStringView path = u"expense-purchase";
    static constexpr QStringView document = u"Expense Purchase";
    static constexpr bool deleteBodyHoldsId = false;
    static constexpr QStringView deleteFailed = u"";
    // Its list reloads without a word once a return is gone.
    static constexpr bool announcesReturnDelete = false;
};

// The calls of purchases and their returns, under the paths of `Kind`. Each shows its own failure:
// the REST client's text (the server's own where it sent one) through api::failureToast, then the
// call's own message where it has one ("New Purchase Failed"). A write or a delete counts only when
// the server says "success": true; a reply of status 200 that does not is the server's refusal and
// is shown as one, so a purchase is never taken for saved when it was not. A write that ran out of
// time is handed on untold: the server may hold the document, which the entry's save says (and
// looks for it before the entry sends it again).
template<typename Kind>
class PurchaseServicesOn
{
public:
    // GET "purchase?from=&to=&type=Purchase&supplier=<id>&due=1&location=<selected>": the
    // supplier's purchases that still have an amount due.
    static QCoro::Task<api::Result<api::Page<PurchaseModel>>> getPurchases(QString supplierId);
    // GET "purchase/search?<query>&location=<the session's selected location>": one page of
    // purchase vouchers.
    static QCoro::Task<api::Result<api::Page<PurchaseModel>>> getPurchasesV2(api::Query query);
    // GET "purchase/single?<query>" (callers pass id=<purchase id>).
    static QCoro::Task<api::Result<PurchaseModel>> getPurchaseData(api::Query query);
    // GET "purchase/search?type=<type>&supplier=<id>&pageNo=0&limit=25&location=<selected>": the
    // supplier's latest purchases ("Purchase") or returns ("Return"), as the lists' first page.
    // A failure is not told: the save that looks there after an unanswered one says it.
    static QCoro::Task<api::Result<QList<PurchaseModel>>> latest(QString type, QString supplierId);

    static QCoro::Task<api::Result<bool>> postPurchase(PurchaseModel purchase);
    static QCoro::Task<api::Result<bool>> editPurchase(PurchaseModel purchase);
    // Asks the session for "Delete Purchase" ("Delete Expense Purchase") first: without it "Access
    // Denied" and nothing is sent.
    static QCoro::Task<api::Result<bool>> deletePurchase(QString id);

    static QCoro::Task<api::Result<bool>> postPurchaseReturn(PurchaseModel purchaseReturn);
    static QCoro::Task<api::Result<bool>> editPurchaseReturn(PurchaseModel purchaseReturn);
    // The return's id travels in the body alone; a deletion of a purchase of stock says "Purchase
    // Return Has Been Deleted".
    static QCoro::Task<api::Result<bool>> deletePurchaseReturn(QString id);
};

extern template class PurchaseServicesOn<PurchaseKind>;
extern template class PurchaseServicesOn<ExpensePurchaseKind>;
using PurchaseServices = PurchaseServicesOn<PurchaseKind>;
using ExpensePurchaseServices = PurchaseServicesOn<ExpensePurchaseKind>;
