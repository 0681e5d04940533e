#pragma once

#include "app/data/api/api_result.h"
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

// What the callers of the purchase calls tell, once, after the client's text: the names of a
// failed save or delete. A delete without the user's right comes back as accessDenied, said
// "Access Denied" alone.
namespace purchase_failures {
inline const QString newPurchase = QStringLiteral("New Purchase Failed");
inline const QString newReturn = QStringLiteral("New Purchase Return Failed");
inline const QString returnUpdated = QStringLiteral("Purchase Return Update Failed");
inline const QString returnDeleted = QStringLiteral("Purchase Return Delete Failed");
// A purchase's delete refused here, before anything was sent: kind forbidden without a status,
// its "response" "Access Denied".
api::Error accessDenied();
bool isAccessDenied(const api::Error &error);
} // namespace purchase_failures

// The calls of purchases and their returns, under the paths of `Kind`. Every failure comes back
// untold, for the list, page or entry over the call to tell once (purchase_failures names what
// failed). A write or a delete counts only when the server says "success": true; a reply of status
// 200 that does not is the server's refusal (service_reply::refusal, with its "response"), so a
// purchase is never taken for saved when it was not.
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
    static QCoro::Task<api::Result<QList<PurchaseModel>>> latest(QString type, QString supplierId);

    static QCoro::Task<api::Result<bool>> postPurchase(PurchaseModel purchase);
    static QCoro::Task<api::Result<bool>> editPurchase(PurchaseModel purchase);
    // Asks the session for "Delete Purchase" ("Delete Expense Purchase") first: without it
    // purchase_failures::accessDenied and nothing is sent.
    static QCoro::Task<api::Result<bool>> deletePurchase(QString id);

    static QCoro::Task<api::Result<bool>> postPurchaseReturn(PurchaseModel purchaseReturn);
    static QCoro::Task<api::Result<bool>> editPurchaseReturn(PurchaseModel purchaseReturn);
    // The return's id travels in the body alone (its caller says "Purchase Return Has Been
    // Deleted" for a purchase of stock: Kind::announcesReturnDelete).
    static QCoro::Task<api::Result<bool>> deletePurchaseReturn(QString id);
};

extern template class PurchaseServicesOn<PurchaseKind>;
extern template class PurchaseServicesOn<ExpensePurchaseKind>;
using PurchaseServices = PurchaseServicesOn<PurchaseKind>;
using ExpensePurchaseServices = PurchaseServicesOn<ExpensePurchaseKind>;
