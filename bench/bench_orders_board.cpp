// The orders board over a page of 1,000 orders and one of 1,000 kitchen tickets (each answered
// at once, no network): the page handed to the cards, a scroll by a screenful with its painted
// frame, and a live order event (an updated order to the top) until its frame is painted. Each
// is timed to its frame; the idle turn after it is not. The pages are the board's own, three
// orders and four tickets a row on a large window; only the cards in view are built.
#include "app/core/container.h"
#include "app/data/json/local_zone.h"
#include "app/modules/orders/controllers/orders_controller.h"
#include "app/modules/orders/views/kot_view.h"
#include "app/modules/orders/views/order_page_view.h"
#include "app/modules/tables/controllers/order_event_handler.h"
#include "app/session/session_state.h"
#include "app/widgets/card_list.h"

#include <QApplication>
#include <QScrollBar>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int count = 1'000;

UserModel user(int i)
{
    UserModel u;
    u.id = u"u%1"_s.arg(i % 5);
    u.name = i % 2 ? u"Anil Kumar"_s : u"Divya Menon"_s;
    return u;
}

OrderModel makeOrder(int i)
{
    OrderModel order;
    order.id = u"6650a7%1"_s.arg(i, 18, 16, QChar(u'0'));
    order.orderNo = u"ORD-%1"_s.arg(i, 5, 10, QChar(u'0'));
    order.orderType = i % 3 == 0 ? u"Dine In"_s : i % 3 == 1 ? u"Delivery"_s : u"Take Away"_s;
    TableModel table;
    table.id = u"t%1"_s.arg(i % 12);
    table.name = u"T%1"_s.arg(i % 12);
    order.table = QList<TableModel>{table};
    order.status = u"Pending With Kitchen"_s;
    order.isCanceled = false;
    order.isPaid = i % 4 == 0;
    order.isKotPrinted = true;
    order.finalTotal = 100.0 + (i * 37) % 9000;
    order.date = DateTimeValue::local(QDateTime(QDate(2026, 12, 13), QTime(9, 0)).addSecs(60 * i));
    order.kotNos = {u"KOT-%1"_s.arg(i)};
    order.addedBy = user(i);
    order.staff = user(i + 1);
    AccountModel customer;
    customer.name = u"Rahul Nair"_s;
    customer.phone = 9847012345;
    order.customer = customer;
    for (int line = 0; line <= i % 4; ++line) {
        sale_model::ItemLine item;
        ProductModel product;
        product.name = u"Malabar Tea Dust 500 g"_s;
        item.product = product;
        item.quantity = 1 + line;
        order.itemLines.append(item);
    }
    return order;
}

KotModel makeKot(int i)
{
    KotModel kot;
    kot.id = u"6650a8%1"_s.arg(i, 18, 16, QChar(u'0'));
    kot.kotNo = u"KOT-%1"_s.arg(i);
    kot.order = makeOrder(i);
    kot.isCancelled = i % 9 == 0;
    kot.isCompleted = i % 5 == 0;
    kot.date = kot.order->date;
    for (int line = 0; line <= i % 5; ++line) {
        kot_model::OrderItem item;
        item.name = u"Kerala Matta Rice 5 kg"_s;
        item.quantity = 1 + line;
        item.isCancelled = line == 2;
        kot.orderItems.append(item);
    }
    return kot;
}

template<typename R>
api::Page<R> pageOf(R (*make)(int))
{
    api::Page<R> page;
    for (int i = 0; i < count; ++i)
        page.records.append(make(i));
    page.totalDocs = count;
    page.totalPages = 1;
    page.limit = count;
    return page;
}

const api::Page<OrderModel> &orders()
{
    static const api::Page<OrderModel> page = pageOf(&makeOrder);
    return page;
}

const api::Page<KotModel> &kots()
{
    static const api::Page<KotModel> page = pageOf(&makeKot);
    return page;
}

QCoro::Task<api::Result<api::Page<OrderModel>>> everyOrder(api::Query)
{
    co_return orders();
}

QCoro::Task<api::Result<api::Page<KotModel>>> everyKot(api::Query)
{
    co_return kots();
}

template<typename Page>
struct Screen
{
    Page *page;

    Screen()
    {
        page = new Page;
        page->resize(1366, 768);
        page->show();
        settle();
    }
    ~Screen() { delete page; }
    static void settle()
    {
        auto *board = Container::find<OrdersController>();
        while (board->orders.isLoading() || board->kots.isLoading())
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    TileGrid *tiles() const { return page->cards()->tiles(); }
};

OrdersController *board()
{
    return Container::find<OrdersController>();
}

// The turn of the event loop after a frame, when the tile grid builds the row either side of the
// view: work the user does not wait for, left out of the time to the frame.
void idleTurn(benchmark::State &state)
{
    state.PauseTiming();
    QCoreApplication::processEvents();
    state.ResumeTiming();
}

template<typename Page>
void PageHandedToTheCards(benchmark::State &state)
{
    Screen<Page> screen;
    for (auto _ : state) {
        if constexpr (std::is_same_v<Page, OrderPageView>)
            board()->orders.reload();
        else
            board()->kots.reload();
        screen.settle();
        screen.page->repaint();
        idleTurn(state);
    }
    state.counters["built"] = double(screen.tiles()->builtTiles().size());
}

template<typename Page>
void ScrollAScreenful(benchmark::State &state)
{
    Screen<Page> screen;
    QScrollBar *bar = screen.tiles()->verticalScrollBar();
    for (auto _ : state) {
        bar->setValue((bar->value() + screen.tiles()->viewport()->height()) % bar->maximum());
        QCoreApplication::processEvents();
        screen.tiles()->viewport()->repaint();
        idleTurn(state);
    }
    state.counters["built"] = double(screen.tiles()->builtTiles().size());
}

// An order changed elsewhere: the board's copy goes to the top, the cards are made again and
// the frame painted.
void LiveOrderEvent(benchmark::State &state)
{
    Screen<OrderPageView> screen;
    int n = 0;
    for (auto _ : state) {
        OrderModel changed = orders().records.at(count - 1 - (n++ % count));
        changed.finalTotal = n;
        OrderEventHandler::onOrderEvent(OrderChangeEvent::Type::update, changed);
        QCoreApplication::processEvents();
        screen.page->repaint();
    }
}

} // namespace

BENCHMARK(PageHandedToTheCards<OrderPageView>)
    ->Name("OrdersHandedToTheCards")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(PageHandedToTheCards<KotView>)
    ->Name("KotsHandedToTheCards")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ScrollAScreenful<OrderPageView>)->Name("ScrollOrders")->Unit(benchmark::kMillisecond);
BENCHMARK(ScrollAScreenful<KotView>)->Name("ScrollKots")->Unit(benchmark::kMillisecond);
BENCHMARK(LiveOrderEvent)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    pinLocalZone();
    QApplication app(argc, argv);
    // An administrator, who sees every order.
    SessionState *session = SessionState::registerPermanent();
    UserModel admin;
    admin.id = u"u0"_s;
    admin.admin = true;
    session->user = admin;
    orders();
    kots();
    Container::put(new OrdersController(true, nullptr, {&everyOrder, &everyKot}));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
