#include "app/modules/stock_transfer_order/services/sto_services.h"

#include "app/data/api/base_api.h"
#include "app/data/api/services/catalogue_calls.h"
#include "app/data/api/session_location.h"
#include "app/data/api/url_encode.h"

using namespace Qt::StringLiterals;

namespace STOServices {

QCoro::Task<api::Result<api::Page<StockTransferOrder>>> getAllVouchers(QString query)
{
    return api::call<api::Page<StockTransferOrder>>(
        u"GET"_s, u"stock-transfer-order/get/all?"_s + query, QByteArray(),
        &api::detail::readDataPage<StockTransferOrder>);
}

QCoro::Task<api::Result<StockTransferOrder>> getVoucherData(QString id)
{
    const QString path = u"stock-transfer-order/get/"_s + UrlEncode::component(id);
    api::Query query;
    query.append({u"location"_s, api::selectedLocationId()});
    return api::get<StockTransferOrder>(path, std::move(query));
}

QCoro::Task<api::Result<QList<StockTransferOrder>>> latestVouchers()
{
    const QString query =
        u"pageNo=0&limit=25&location="_s + UrlEncode::component(api::selectedLocationId());
    return catalogue_calls::records(api::call<api::Page<StockTransferOrder>>(
        u"GET"_s, u"stock-transfer-order/get/all?"_s + query, QByteArray(),
        &api::detail::readDataPage<StockTransferOrder>));
}

QCoro::Task<api::Result<bool>> postVoucher(QByteArray body)
{
    return catalogue_calls::documentWrite(u"POST"_s, u"stock-transfer-order/create"_s,
                                          std::move(body), true);
}

QCoro::Task<api::Result<bool>> patchVoucher(QByteArray body, QString id)
{
    return catalogue_calls::documentWrite(
        u"PATCH"_s, u"stock-transfer-order/update/"_s + catalogue_calls::segment(id),
        std::move(body), true);
}

} // namespace STOServices
