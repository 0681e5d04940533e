#pragma once

#include "app/data/api/base_api.h"
#include "app/data/api/paged.h"
#include "app/data/models/physical_stock_voucher.h"
#include "app/data/models/price_group_model.h"
#include "app/data/models/stock_journal_voucher_model.h"

// Price groups, stock adjustment and stock journal vouchers, and the change of many products at
// once. A failed call has been told when it comes back: the client's text, then the call's own
// where it has one. Writes are true once the server answered.
class InventoryServices
{
public:
    static QCoro::Task<api::Result<QList<PriceGroupModel>>> getAllPriceGroup();
    static QCoro::Task<api::Result<bool>> addPriceGroup(QByteArray priceGroup);
    static QCoro::Task<api::Result<bool>> updatePriceGroup(QString id, QByteArray priceGroup);
    // An empty body ("Price Group Delete Failed").
    static QCoro::Task<api::Result<bool>> deletePriceGroup(QString id);

    // One page of the location's stock adjustment vouchers, pages counted from 0.
    static QCoro::Task<api::Result<api::Page<PhysicalStockVoucher>>>
    getStockAdjustmentVouchers(qint64 limit, QString locationId, qint64 pageNo);
    static QCoro::Task<api::Result<PhysicalStockVoucher>> getStockAdjustmentVoucherById(QString id);
    // The location's latest stock adjustment (stock journal) vouchers, their list's first page;
    // a failure is not told, as the save that looks there after an unanswered one says it.
    static QCoro::Task<api::Result<QList<PhysicalStockVoucher>>>
    latestStockAdjustmentVouchers(QString locationId);
    static QCoro::Task<api::Result<QList<StockJournalVoucherModel>>>
    latestStockJournalVouchers(QString locationId);
    // The writes of a voucher are told as every call's, but a time-out, which the entry's save
    // tells (the server may hold the voucher).
    static QCoro::Task<api::Result<bool>> postStockAdjustmentVoucher(QByteArray voucher);
    static QCoro::Task<api::Result<bool>> patchStockAdjustmentVoucher(QByteArray voucher,
                                                                      QString id);
    // An empty body; "Voucher Has Been Deleted" once it went, so its callers say nothing.
    static QCoro::Task<api::Result<bool>> deleteStockAdjustmentVoucher(QString id);

    static QCoro::Task<api::Result<api::Page<StockJournalVoucherModel>>>
    getStockJournalVouchers(qint64 limit, QString locationId, qint64 pageNo);
    static QCoro::Task<api::Result<StockJournalVoucherModel>>
    getStockJournalVoucherById(QString id);
    static QCoro::Task<api::Result<bool>> postStockJournalVoucher(QByteArray voucher);
    static QCoro::Task<api::Result<bool>> patchStockJournalVoucher(QByteArray voucher, QString id);
    static QCoro::Task<api::Result<bool>> deleteStockJournalVoucher(QString id);

    // PATCH "inventory/products/batch-update" {"ids", "category"?, "brand"?}: the products of
    // `ids` move to the category and the brand given (each only when not empty).
    static QCoro::Task<api::Result<bool>> bulkUpdateProducts(QByteArray update);
    // The body of bulkUpdateProducts, keys in the order the server reads them.
    static QByteArray bulkUpdateBody(const QStringList &ids, const QString &category,
                                     const QString &brand);
};
