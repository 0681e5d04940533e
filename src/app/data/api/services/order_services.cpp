#include "app/data/api/services/order_services.h"

#include "app/data/api/base_api.h"
#include "app/data/api/services/service_reply.h"

using namespace Qt::StringLiterals;

namespace {

bool orderCallSucceeded(const boost::json::object &reply)
{
    return service_reply::isSuccess(reply);
}

QCoro::Task<api::Result<bool>> sendOrderStatus(QString method, QString path, QByteArray body)
{
    return api::call<bool>(std::move(method), std::move(path), std::move(body),
                           &orderCallSucceeded);
}

} // namespace

QCoro::Task<api::Result<api::Page<OrderModel>>> OrderServices::getOrders(api::Query query)
{
    return api::page<OrderModel>(u"order"_s, std::move(query));
}

QCoro::Task<api::Result<api::Page<KotModel>>> OrderServices::getAllKot(api::Query query)
{
    return api::page<KotModel>(u"order/kot"_s, std::move(query));
}

QCoro::Task<api::Result<bool>> OrderServices::orderStatusUpdate(QByteArray body)
{
    return sendOrderStatus(u"PATCH"_s, u"order/status"_s, std::move(body));
}

QCoro::Task<api::Result<bool>> OrderServices::kotStatusUpdate(QByteArray body)
{
    return sendOrderStatus(u"POST"_s, u"order/kot/status"_s, std::move(body));
}

QCoro::Task<api::Result<OrderModel>> OrderServices::createOrder(QByteArray order)
{
    return api::sendFor<OrderModel>(u"POST"_s, u"order"_s, std::move(order));
}

QCoro::Task<api::Result<OrderModel>> OrderServices::updateOrder(QByteArray order)
{
    return api::sendFor<OrderModel>(u"PATCH"_s, u"order"_s, std::move(order));
}
