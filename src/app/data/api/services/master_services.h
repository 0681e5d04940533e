#pragma once

#include "app/data/api/paged.h"
#include "app/data/models/account_group_model.h"
#include "app/data/models/account_model.h"
#include "app/data/models/ledger_aio_item_model.h"
#include "app/data/models/stock_transfer_model.h"
#include "app/data/models/transaction_model.h"
#include "app/data/models/voucher_model.h"

#include <QByteArray>

// The account search, its details and the account form's save; an account's ledgers; the stock
// transfers; the accounting vouchers. Nothing is told here: each failure comes back for the
// screen that asked to tell once (in the client's text; a refusal in the server's words).
class MasterServices
{
public:
    // GET "accounts/search/v2?location=<location>&<query>": one page of accounts.
    static QCoro::Task<api::Result<api::Page<AccountModel>>> searchAccounts(QString location,
                                                                            api::Query query);
    // GET "accounts?<query>": every account the query names ("payable=1&location=<ids>" for the
    // suppliers owed), read off the UI thread.
    static QCoro::Task<api::Result<QList<AccountModel>>> getAccounts(api::Query query);
    // GET "accounts/group": the business's account groups.
    static QCoro::Task<api::Result<QList<AccountGroupModel>>> getAccountGroups();
    // POST "accounts" with the account's JSON: the saved account (with its `_id`), or the
    // failure ("success" false a refusal with the server's reason).
    static QCoro::Task<api::Result<AccountModel>> createAccount(QByteArray body);
    // PATCH "accounts" with the edited account's JSON (its `_id` says which): the account as
    // stored, or the failure.
    static QCoro::Task<api::Result<AccountModel>> updateAccount(QByteArray body);
    // Multipart POST "accounts/csv": the file as picked under "theCsv", an empty "data"; true
    // only for "success": true, any other reply a refusal with its "response".
    static QCoro::Task<api::Result<bool>> importAccounts(QString filePath);
    // GET "accounts/detail?id=<id>": the whole account read from "data".
    static QCoro::Task<api::Result<AccountModel>> getAccountDetails(QString id);

    // GET "ledger/<id>?<query>": the account's entries of the period, the "docs" of "data" in
    // the server's order, each with the running balance after it; a reply without "docs" is an
    // empty ledger. Read off the UI thread.
    static QCoro::Task<api::Result<QList<TransactionModel>>> getLedgerData(QString id,
                                                                           api::Query query);
    // GET "ledger/aio/<id>?<query>": every document that touched the account, the "data" list in
    // the server's order. Read off the UI thread.
    static QCoro::Task<api::Result<QList<LedgerAioItemModel>>> getLedgerAio(QString id,
                                                                            api::Query query);
    // GET "accounts/zoz/get-vouchers/<id>?type=<label>": the party's open vouchers of the type
    // ("Sales", "Purchases", "Expense Purchases"), the "data" list read off the UI thread.
    static QCoro::Task<api::Result<QList<LedgerAioItemModel>>>
    getVouchersForZozSettlement(QString accountId, QString type);
    // POST "accounts/zoz/create-voucher": true only when the reply says "success": true.
    static QCoro::Task<api::Result<bool>> postZozSettlementVoucher(QByteArray settlement);

    // Every stock transfer of the business at once ("stockTransfer?"), read off the UI thread.
    static QCoro::Task<api::Result<QList<StockTransferModel>>> getStockTransfer();
    // The same list read by a save looking for a transfer it may have stored.
    static QCoro::Task<api::Result<QList<StockTransferModel>>> latestStockTransfers();
    // POST and PATCH "stockTransfer" with the transfer's JSON: true only when the server's
    // "success" is true (a reply without it saved nothing the screen can count on). The failure
    // is the entry's save's to tell (a time-out as a transfer that may have been saved).
    static QCoro::Task<api::Result<bool>> newStockTransfer(QByteArray transfer);
    static QCoro::Task<api::Result<bool>> updateStockTransfer(QByteArray transfer);
    // DELETE "stockTransfer" with {"_id": id}: true only when the server's "success" is true.
    static QCoro::Task<api::Result<bool>> deleteStockTransfer(QString id);

    // POST and PATCH of a voucher's JSON to "payment", "receipt" and "journal" (an update names
    // the voucher by the body's "_id", not the path): true whenever the server took it (200 or
    // 201). A failure is the caller's to tell, once.
    static QCoro::Task<api::Result<bool>> postPaymentVoucher(QByteArray voucher);
    static QCoro::Task<api::Result<bool>> patchPaymentVoucher(QByteArray voucher);
    static QCoro::Task<api::Result<bool>> postReceiptVoucher(QByteArray voucher);
    static QCoro::Task<api::Result<bool>> patchReceiptVoucher(QByteArray voucher);
    static QCoro::Task<api::Result<bool>> postJournalVoucher(QByteArray voucher);
    static QCoro::Task<api::Result<bool>> updateJournalVoucher(QByteArray voucher);
    // GET "payment/search?<query>&location=<selected location>": one page of the location's
    // vouchers, its "voucherType" key first ("payment", "receipt", "journal").
    static QCoro::Task<api::Result<api::Page<VoucherModel>>> getPaymentVouchersV2(api::Query query);
    // GET "payment/detail/<id>?location=<selected location>": the whole voucher read from "data".
    static QCoro::Task<api::Result<VoucherModel>> getVoucherDetails(QString id);
    // DELETE "receipt" (payments and receipts alike), "journal" and "payment/bulk" with the JSON
    // body given ({"_id": id}; {"_id": [ids], "type": "Payment"}): true whenever the server took
    // it. Nothing is told here: the list or page that asked tells the outcome once.
    static QCoro::Task<api::Result<bool>> deleteReceiptVoucher(QByteArray body);
    static QCoro::Task<api::Result<bool>> deleteJournalVoucher(QByteArray body);
    static QCoro::Task<api::Result<bool>> bulkDeleteVouchers(QByteArray body);
};
