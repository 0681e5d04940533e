#include "app/data/api/services/repair_services.h"

#include "app/data/api/failure_toast.h"

using namespace Qt::StringLiterals;

QCoro::Task<api::Result<QList<RepairDeviceModel>>> RepairServices::getDevicesSearch(QString text)
{
    api::Query query;
    query.append({u"search"_s, text});
    co_return api::failureToast(
        co_await api::list<RepairDeviceModel>(u"repair/device/search"_s, std::move(query)),
        api::FailureToast::followedBy(u"Device fetching Failed"_s));
}

QCoro::Task<api::Result<QList<RepairDeviceModelModel>>>
RepairServices::getModelsSearch(QString text, api::Query filter)
{
    api::Query query;
    query.append({u"search"_s, text});
    query.append(filter);
    co_return api::failureToast(
        co_await api::list<RepairDeviceModelModel>(u"repair/model/search"_s, std::move(query)),
        api::FailureToast::followedBy(u"Model fetching Failed"_s));
}
