#include "app/data/api/services/inventory_services.h"

#include "app/data/api/services/catalogue_calls.h"

using namespace Qt::StringLiterals;

namespace {

template<typename R>
QCoro::Task<api::Result<api::Page<R>>> voucherPage(QString path, qint64 limit, QString locationId,
                                                   qint64 pageNo)
{
    const api::Query query{{u"pageNo"_s, QString::number(pageNo)},
                           {u"limit"_s, QString::number(limit)},
                           {u"location"_s, locationId}};
    return api::page<R>(std::move(path), query);
}

// The first page of a location's vouchers, untold.
template<typename R>
QCoro::Task<api::Result<QList<R>>> latestVouchers(QString path, QString locationId)
{
    const api::Query query{
        {u"pageNo"_s, u"0"_s}, {u"limit"_s, u"25"_s}, {u"location"_s, std::move(locationId)}};
    return catalogue_calls::records(api::page<R>(std::move(path), query));
}

QCoro::Task<api::Result<bool>> deleteVoucher(QString path)
{
    return catalogue_calls::acknowledged(u"DELETE"_s, std::move(path), {});
}

} // namespace

QCoro::Task<api::Result<QList<PriceGroupModel>>> InventoryServices::getAllPriceGroup()
{
    return api::list<PriceGroupModel>(u"inventory/price-groups/get/all"_s);
}

QCoro::Task<api::Result<bool>> InventoryServices::addPriceGroup(QByteArray priceGroup)
{
    return catalogue_calls::acknowledged(u"POST"_s, u"inventory/price-groups/create"_s,
                                         std::move(priceGroup));
}

QCoro::Task<api::Result<bool>> InventoryServices::updatePriceGroup(QString id,
                                                                   QByteArray priceGroup)
{
    return catalogue_calls::acknowledged(
        u"PATCH"_s, u"inventory/price-groups/update/"_s + catalogue_calls::segment(id),
        std::move(priceGroup));
}

QCoro::Task<api::Result<bool>> InventoryServices::deletePriceGroup(QString id)
{
    return catalogue_calls::acknowledged(
        u"DELETE"_s, u"inventory/price-groups/delete/"_s + catalogue_calls::segment(id), {});
}

QCoro::Task<api::Result<api::Page<PhysicalStockVoucher>>>
InventoryServices::getStockAdjustmentVouchers(qint64 limit, QString locationId, qint64 pageNo)
{
    return voucherPage<PhysicalStockVoucher>(u"inventory/physical-stock-voucher/get/all"_s, limit,
                                             std::move(locationId), pageNo);
}

QCoro::Task<api::Result<PhysicalStockVoucher>>
InventoryServices::getStockAdjustmentVoucherById(QString id)
{
    return api::sendFor<PhysicalStockVoucher>(
        u"GET"_s, u"inventory/physical-stock-voucher/get/"_s + catalogue_calls::segment(id), {});
}

QCoro::Task<api::Result<QList<PhysicalStockVoucher>>>
InventoryServices::latestStockAdjustmentVouchers(QString locationId)
{
    return latestVouchers<PhysicalStockVoucher>(u"inventory/physical-stock-voucher/get/all"_s,
                                                std::move(locationId));
}

QCoro::Task<api::Result<bool>> InventoryServices::postStockAdjustmentVoucher(QByteArray voucher)
{
    return catalogue_calls::documentWrite(u"POST"_s, u"inventory/physical-stock-voucher/create"_s,
                                          std::move(voucher));
}

QCoro::Task<api::Result<bool>> InventoryServices::patchStockAdjustmentVoucher(QByteArray voucher,
                                                                              QString id)
{
    return catalogue_calls::documentWrite(
        u"PATCH"_s, u"inventory/physical-stock-voucher/update/"_s + catalogue_calls::segment(id),
        std::move(voucher));
}

QCoro::Task<api::Result<bool>> InventoryServices::deleteStockAdjustmentVoucher(QString id)
{
    return deleteVoucher(u"inventory/physical-stock-voucher/delete/"_s +
                         catalogue_calls::segment(id));
}

QCoro::Task<api::Result<api::Page<StockJournalVoucherModel>>>
InventoryServices::getStockJournalVouchers(qint64 limit, QString locationId, qint64 pageNo)
{
    return voucherPage<StockJournalVoucherModel>(u"inventory/stock-journal/get/all"_s, limit,
                                                 std::move(locationId), pageNo);
}

QCoro::Task<api::Result<StockJournalVoucherModel>>
InventoryServices::getStockJournalVoucherById(QString id)
{
    return api::sendFor<StockJournalVoucherModel>(
        u"GET"_s, u"inventory/stock-journal/get/"_s + catalogue_calls::segment(id), {});
}

QCoro::Task<api::Result<QList<StockJournalVoucherModel>>>
InventoryServices::latestStockJournalVouchers(QString locationId)
{
    return latestVouchers<StockJournalVoucherModel>(u"inventory/stock-journal/get/all"_s,
                                                    std::move(locationId));
}

QCoro::Task<api::Result<bool>> InventoryServices::postStockJournalVoucher(QByteArray voucher)
{
    return catalogue_calls::documentWrite(u"POST"_s, u"inventory/stock-journal/create"_s,
                                          std::move(voucher));
}

QCoro::Task<api::Result<bool>> InventoryServices::patchStockJournalVoucher(QByteArray voucher,
                                                                           QString id)
{
    return catalogue_calls::documentWrite(
        u"PATCH"_s, u"inventory/stock-journal/update/"_s + catalogue_calls::segment(id),
        std::move(voucher));
}

QCoro::Task<api::Result<bool>> InventoryServices::deleteStockJournalVoucher(QString id)
{
    return deleteVoucher(u"inventory/stock-journal/delete/"_s + catalogue_calls::segment(id));
}

QCoro::Task<api::Result<bool>> InventoryServices::bulkUpdateProducts(QByteArray update)
{
    return catalogue_calls::acknowledged(u"PATCH"_s, u"inventory/products/batch-update"_s,
                                         std::move(update));
}

QByteArray InventoryServices::bulkUpdateBody(const QStringList &ids, const QString &category,
                                             const QString &brand)
{
    boost::json::array chosen;
    for (const QString &id : ids)
        chosen.emplace_back(id.toStdString());
    boost::json::object body;
    body["ids"] = std::move(chosen);
    if (!category.isEmpty())
        body["category"] = category.toStdString();
    if (!brand.isEmpty())
        body["brand"] = brand.toStdString();
    return QByteArray::fromStdString(codec::encode(body));
}
