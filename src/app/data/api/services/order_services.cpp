#include "app/data/api/services/order_services.h"

#include "app/data/api/base_api.h"
#include "app/data/api/failure_toast.h"

using namespace Qt::StringLiterals;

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
