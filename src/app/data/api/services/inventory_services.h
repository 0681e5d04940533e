#pragma once

#include "app/data/api/base_api.h"
#include "app/data/api/paged.h"
#include "app/data/models/physical_stock_voucher.h"
#include "app/data/models/price_group_model.h"
#include "app/data/models/stock_journal_voucher_model.h"

// Price groups, stock adjustment and stock journal vouchers, and the change of many products at
// once. Nothing is told here: the screen tells a failed call in the client's text, then what
// failed where inventory_failures names it. Writes are true once the server answered.
namespace inventory_failures {
inline const QString priceGroupDeleted = QStringLiteral("Price Group Delete Failed");
} // namespace inventory_failures

class InventoryServices
{
public:
    static QCoro::Task<api::Result<QList<PriceGroupModel>>> getAllPriceGroup();
    static QCoro::Task<api::Result<bool>> addPriceGroup(QByteArray priceGroup);
    static QCoro::Task<api::Result<bool>> updatePriceGroup(QString id, QByteArray priceGroup);
    // An empty body.
    static QCoro::Task<api::Result<bool>> deletePriceGroup(QString id);

    // One page of the location's stock adjustment vouchers, pages counted from 0.
    static QCoro::Task<api::Result<api::Page<PhysicalStockVoucher>>>
    getStockAdjustmentVouchers(qint64 limit, QString locationId, qint64 pageNo);
    static QCoro::Task<api::Result<PhysicalStockVoucher>> getStockAdjustmentVoucherById(QString id);
    // The location's latest stock adjustment (stock journal) vouchers, their list's first page
    // (the save looks there after an unanswered one).
    static QCoro::Task<api::Result<QList<PhysicalStockVoucher>>>
    latestStockAdjustmentVouchers(QString locationId);
    static QCoro::Task<api::Result<QList<StockJournalVoucherModel>>>
    latestStockJournalVouchers(QString locationId);
    // A voucher's write: its failure for the entry's save to tell (a time-out as a voucher the
    // server may hold).
    static QCoro::Task<api::Result<bool>> postStockAdjustmentVoucher(QByteArray voucher);
    static QCoro::Task<api::Result<bool>> patchStockAdjustmentVoucher(QByteArray voucher,
                                                                      QString id);
    // An empty body.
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
