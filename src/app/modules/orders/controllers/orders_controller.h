#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/api/paged_list.h"
#include "app/data/models/kot_model.h"
#include "app/data/models/order_model.h"
#include "app/helpers/picker_sources.h"
#include "app/routes/arguments/pos.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <optional>

// "/orders": the restaurant's board. One page of orders of one of five tabs and one page of
// kitchen tickets, ongoing or past, each paged on its own; the status changes the cards send.
// Holds no widget. Whoever needs the board first makes it (its screen, or a live order event
// through OrderListSource); it then loads the "Dine in" tab and the ongoing tickets.
//
// Only the latest load of each list counts: a reply to a tab or page the user has left is
// dropped. A failed order load shows no orders (an old page would pass for the state of now); a
// failed ticket load keeps the tickets shown.
class OrdersController
    : public QObject
    , public OrderListSource
{
    Q_OBJECT
public:
    // Where the pages come from: the order services, unless a bench answers them itself. Each
    // is given the tab's keys followed by the page's.
    struct Pages
    {
        api::PagedList<OrderModel>::Source orders;
        api::PagedList<KotModel>::Source kots;
        static Pages fromServer();
    };

    explicit OrdersController(QObject *parent = nullptr);
    // `autoLoad` false starts nothing (tests).
    OrdersController(bool autoLoad, QObject *parent, Pages pages = Pages::fromServer());

    // The tabs' labels; a tab is its position, 0 to 4.
    static const QStringList orderTabs;
    enum KotTab { ongoing = 0, past = 1 };
    // The keys a tab sends before the page's; none for a position that is no tab.
    static api::Query orderTabQuery(int tab);

    // A status change is running.
    Rx<bool> isLoading{false};
    // 0 the orders page, 1 the tickets page.
    Rx<int> selectedPage{0};
    Rx<int> selectedOrderTab{0};
    Rx<int> selectedKotTab{0};
    TextField kotSearchController{QStringLiteral("Search"),
                                  rule::hint(QStringLiteral("Enter Kot/Batch no"))};
    api::PagedList<OrderModel> orders;
    api::PagedList<KotModel> kots;

    api::PagedList<OrderModel> &orderList() override { return orders; }

    // The first loads: the "Dine in" tab and the ongoing tickets.
    void onInit();
    // Stores the tab and loads its orders on the page and page size shown; a position that is
    // no tab is stored and loads nothing.
    void filterHandle(int index);
    // The same for the tickets; the search typed before is not sent again.
    void kotFilterHandle(int index);
    void getDataPagination(qint64 page, qint64 size);
    void getDataKotPagination(qint64 page, qint64 size);
    // The tickets of the tab shown whose number holds the search field's text; the next tab,
    // page or refresh shows them all again.
    void searchKotHandler();
    // Both lists again, on their tabs and pages.
    void refreshHandler();
    // Whether `userId` is the signed-in user (never for an empty id).
    bool isMyOrder(const QString &userId) const;

    // "Complete": closes the order and loads the tab again once the server said yes.
    QCoro::Task<> orderStatusUpdate(bool isCancelled, QString orderId);
    // "Cancel" (true, false) or "Food is ready" (false, true) on a ticket; the tickets' tab
    // loads again once the server said yes.
    QCoro::Task<> kotStatusUpdate(bool isCancelled, bool isCompleted, QString kotNo, QString kotId);

    // The point of sale for an order: a new order without tables ("POS"), or the order opened
    // to be billed, on its invoice when it has one.
    static route_args::PosV2 newOrderArguments();
    static route_args::PosV2 invoiceArguments(const OrderModel &order);
    // The order's invoice as a sale with its id; none when the server sent only an id, or
    // nothing.
    static std::optional<SaleModel> invoiceOf(const OrderModel &order);

private:
    api::Query kotQuery();

    std::optional<QString> m_kotSearch;
};
