#include "app/data/api/services/landed_cost_voucher_services.h"

#include "app/data/api/base_api.h"
#include "app/data/api/services/catalogue_calls.h"
#include "app/data/api/session_location.h"

using namespace Qt::StringLiterals;

QCoro::Task<api::Result<api::Page<LandedCostVoucherModel>>>
LandedCostVoucherServices::getVouchers(api::Query query)
{
    query.append({u"location"_s, api::selectedLocationId()});
    return api::page<LandedCostVoucherModel>(u"landed-cost/get"_s, std::move(query));
}

QCoro::Task<api::Result<LandedCostVoucherModel>>
LandedCostVoucherServices::getVoucherData(QString id)
{
    return api::sendFor<LandedCostVoucherModel>(
        u"GET"_s, u"landed-cost/get/detail/"_s + catalogue_calls::segment(id), QByteArray());
}

QCoro::Task<api::Result<QList<LandedCostVoucherModel>>> LandedCostVoucherServices::latestVouchers()
{
    api::Query query{
        {u"pageNo"_s, u"0"_s}, {u"limit"_s, u"25"_s}, {u"location"_s, api::selectedLocationId()}};
    return catalogue_calls::records(
        api::page<LandedCostVoucherModel>(u"landed-cost/get"_s, std::move(query)));
}

QCoro::Task<api::Result<bool>> LandedCostVoucherServices::postVoucher(QByteArray body)
{
    return catalogue_calls::documentWrite(u"POST"_s, u"landed-cost/create"_s, std::move(body));
}

QCoro::Task<api::Result<bool>> LandedCostVoucherServices::patchtVoucher(QByteArray body, QString id)
{
    return catalogue_calls::documentWrite(
        u"PATCH"_s, u"landed-cost/update/"_s + catalogue_calls::segment(id), std::move(body));
}

QCoro::Task<api::Result<bool>> LandedCostVoucherServices::deleteVoucher(QString id)
{
    const api::Result<boost::json::object> answer = co_await api::send(
        u"DELETE"_s, u"landed-cost/delete/"_s + catalogue_calls::segment(id), QByteArray());
    if (!answer)
        co_return answer.error();
    co_return true;
}
