#include "app/modules/orders/controllers/orders_controller.h"

#include "app/core/busy_guard.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/order_services.h"
#include "app/data/json/codec.h"
#include "app/session/session_state.h"

#include <QPointer>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

QByteArray bodyOf(const boost::json::object &body)
{
    return QByteArray::fromStdString(codec::encode(body));
}

} // namespace

const QStringList OrdersController::orderTabs{u"Dine in"_s, u"Delivery"_s, u"Take Away"_s, u"All"_s,
                                              u"Past"_s};

OrdersController::OrdersController(QObject *parent)
    : OrdersController(true, parent)
{}

OrdersController::Pages OrdersController::Pages::fromServer()
{
    return {&OrderServices::getOrders, &OrderServices::getAllKot};
}

OrdersController::OrdersController(bool autoLoad, QObject *parent, Pages pages)
    : QObject(parent)
    , orders(
          [this, source = std::move(pages.orders)](api::Query page) {
              api::Query query = orderTabQuery(selectedOrderTab());
              query.append(page);
              return source(std::move(query));
          },
          {})
    , kots(
          [this, source = std::move(pages.kots)](api::Query page) {
              api::Query query = kotQuery();
              query.append(page);
              return source(std::move(query));
          },
          {})
{
    orders.failure = api::FailureToast::followedBy(order_failures::ordersFetched);
    orders.emptiesOnFailure = true;
    kots.failure = api::FailureToast::followedBy(order_failures::kotsFetched);
    if (autoLoad)
        onInit();
}

api::Query OrdersController::orderTabQuery(int tab)
{
    // The tab's label says "Dine in"; the order type, as the records spell it, is "Dine In". The
    // past tab spells its key with one l, as the orders do.
    static const QStringList types{u"Dine In"_s, u"Delivery"_s, u"Take Away"_s, u"All"_s};
    if (tab >= 0 && tab < types.size())
        return {
            {u"type"_s, types.at(tab)}, {u"isPaid"_s, u"false"_s}, {u"isCompleted"_s, u"false"_s}};
    if (tab == 4)
        return {{u"isCanceled"_s, u"true"_s}, {u"isCompleted"_s, u"true"_s}};
    return {};
}

api::Query OrdersController::kotQuery()
{
    api::Query query{{u"type"_s, selectedKotTab() == ongoing ? u"onGoing"_s : u"past"_s}};
    // The search rides the one load it started.
    if (m_kotSearch)
        query.append({u"search"_s, *std::exchange(m_kotSearch, std::nullopt)});
    return query;
}

void OrdersController::onInit()
{
    filterHandle(0);
    kotFilterHandle(ongoing);
}

void OrdersController::filterHandle(int index)
{
    selectedOrderTab = index;
    if (index >= 0 && index < orderTabs.size())
        orders.reload();
}

void OrdersController::kotFilterHandle(int index)
{
    selectedKotTab = index;
    m_kotSearch.reset();
    if (index == ongoing || index == past)
        kots.reload();
}

void OrdersController::getDataPagination(qint64 page, qint64 size)
{
    orders.goTo(page, size);
}

void OrdersController::getDataKotPagination(qint64 page, qint64 size)
{
    m_kotSearch.reset();
    kots.goTo(page, size);
}

void OrdersController::searchKotHandler()
{
    m_kotSearch = kotSearchController();
    kots.reload();
}

void OrdersController::refreshHandler()
{
    kotFilterHandle(selectedKotTab());
    filterHandle(selectedOrderTab());
}

bool OrdersController::isMyOrder(const QString &userId) const
{
    const SessionState *session = SessionState::instance();
    return session && !userId.isEmpty() && session->user().id == userId;
}

QCoro::Task<> OrdersController::orderStatusUpdate(bool isCancelled, QString orderId)
{
    QPointer self(this);
    BusyGuard busy(isLoading);
    boost::json::object body;
    body["isCancelled"] = isCancelled;
    body["isCompleted"] = true;
    body["_id"] = codec::toJsonString(orderId);
    const api::Result<bool> done = co_await OrderServices::orderStatusUpdate(bodyOf(body));
    if (!done)
        api::failureToast(done.error(),
                          api::FailureToast::followedBy(order_failures::orderUpdated));
    if (!self)
        co_return;
    if (done && *done)
        filterHandle(selectedOrderTab());
}

QCoro::Task<> OrdersController::kotStatusUpdate(bool isCancelled, bool isCompleted, QString kotNo,
                                                QString kotId)
{
    QPointer self(this);
    BusyGuard busy(isLoading);
    boost::json::object body;
    body["isCancelled"] = isCancelled;
    body["isCompleted"] = isCompleted;
    body["kotNo"] = codec::toJsonString(kotNo);
    body["_id"] = codec::toJsonString(kotId);
    const api::Result<bool> done = co_await OrderServices::kotStatusUpdate(bodyOf(body));
    if (!done)
        api::failureToast(done.error(), api::FailureToast::followedBy(order_failures::kotUpdated));
    if (!self)
        co_return;
    if (done && *done)
        kotFilterHandle(selectedKotTab());
}

route_args::PosV2 OrdersController::newOrderArguments()
{
    route_args::PosV2 arguments;
    arguments.isOrderMode = true;
    return arguments;
}

std::optional<SaleModel> OrdersController::invoiceOf(const OrderModel &order)
{
    if (!order.invoiceId)
        return std::nullopt;
    const SaleModel *sale = order.invoiceId->record();
    return sale && sale->id ? std::optional(*sale) : std::nullopt;
}

route_args::PosV2 OrdersController::invoiceArguments(const OrderModel &order)
{
    route_args::PosV2 arguments;
    arguments.sale = invoiceOf(order);
    // An invoiced order is billed again on its invoice; the order only lends its tables and type.
    arguments.isEditMode = arguments.sale.has_value();
    arguments.isOrderMode = true;
    arguments.isEditOrder = !arguments.sale.has_value();
    arguments.order = order;
    return arguments;
}
