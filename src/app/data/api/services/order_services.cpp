#include "app/data/api/services/order_services.h"

#include "app/data/api/base_api.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/service_reply.h"

using namespace Qt::StringLiterals;

namespace {

bool orderCallSucceeded(const boost::json::object &reply)
{
    return service_reply::isSuccess(reply);
}

QCoro::Task<api::Result<bool>> sendOrderStatus(QString method, QString path, QByteArray body,
                                               QString failure)
{
    co_return api::failureToast(co_await api::call<bool>(std::move(method), std::move(path),
                                                         std::move(body), &orderCallSucceeded),
                                api::FailureToast::followedBy(std::move(failure)));
}

} // namespace

QCoro::Task<api::Result<api::Page<OrderModel>>> OrderServices::getOrders(api::Query query)
{
    co_return api::failureToast(co_await api::page<OrderModel>(u"order"_s, std::move(query)),
                                api::FailureToast::followedBy(u"Order Fetch Failed"_s));
}

QCoro::Task<api::Result<api::Page<KotModel>>> OrderServices::getAllKot(api::Query query)
{
    co_return api::failureToast(co_await api::page<KotModel>(u"order/kot"_s, std::move(query)),
                                api::FailureToast::followedBy(u"KOT Fetch Failed"_s));
}

QCoro::Task<api::Result<bool>> OrderServices::orderStatusUpdate(QByteArray body)
{
    return sendOrderStatus(u"PATCH"_s, u"order/status"_s, std::move(body),
                           u"Order Update Failed"_s);
}

QCoro::Task<api::Result<bool>> OrderServices::kotStatusUpdate(QByteArray body)
{
    return sendOrderStatus(u"POST"_s, u"order/kot/status"_s, std::move(body),
                           u"KOT Update Failed"_s);
}

QCoro::Task<api::Result<OrderModel>> OrderServices::createOrder(QByteArray order)
{
    co_return api::failureToast(
        co_await api::sendFor<OrderModel>(u"POST"_s, u"order"_s, std::move(order)),
        api::FailureToast::followedBy(u"Order Creating Failed"_s));
}

QCoro::Task<api::Result<OrderModel>> OrderServices::updateOrder(QByteArray order)
{
    co_return api::failureToast(
        co_await api::sendFor<OrderModel>(u"PATCH"_s, u"order"_s, std::move(order)),
        api::FailureToast::followedBy(u"Order Update Failed"_s));
}
