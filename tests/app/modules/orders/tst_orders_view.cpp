// "/orders" as the user sees it: the two pages behind their rights, the order and ticket cards
// with what they show, the cards' actions and what they send or open, and the looks.
#include "app/core/container.h"
#include "app/helpers/kot_printing.h"
#include "app/helpers/pos_helpers.h"
#include "app/modules/orders/controllers/orders_controller.h"
#include "app/modules/orders/orders_screens.h"
#include "app/modules/orders/views/kot_view.h"
#include "app/modules/orders/views/order_page_view.h"
#include "app/modules/orders/views/orders_view.h"
#include "app/modules/orders/widgets/kot_cards.h"
#include "app/modules/orders/widgets/order_cards.h"
#include "app/modules/orders/widgets/tab_bar_button.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/card_list.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/tile_grid.h"
#include "orders_test_support.h"
#include "support/test_main.h"

#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace orders_test;

namespace {

QString textOf(const QWidget *root, const QString &name)
{
    const auto *text = root->findChild<CustomText *>(name);
    return text ? text->text() : u"<none>"_s;
}

QStringList textsOf(const QWidget *root, const QString &name)
{
    QStringList texts;
    for (const CustomText *text : root->findChildren<CustomText *>(name))
        texts.append(text->text());
    return texts;
}

QStringList buttonsOf(const QWidget *card)
{
    QStringList titles;
    if (const QWidget *bar = card->findChild<QWidget *>(u"orderActions"_s)) {
        for (const IconButtonV2 *button : bar->findChildren<IconButtonV2 *>())
            titles.append(button->objectName());
    }
    return titles;
}

IconButtonV2 *button(const QWidget *card, const QString &title)
{
    return card->findChild<IconButtonV2 *>(title);
}

} // namespace

class TstOrdersView : public QObject
{
    Q_OBJECT

    DayRegisterSession m_session;
    std::unique_ptr<AppNavigator> m_navigator;
    QList<OrderModel> m_printed;

    OrdersController *board() const { return Container::find<OrdersController>(); }
    OrdersView *open(QSize size = QSize(1366, 768))
    {
        m_navigator->resize(size);
        PageStack::push(routes::orders);
        auto *view = m_navigator->findChild<OrdersView *>();
        if (!view || !QTest::qWaitFor([this] {
                return board() && board()->orders.hasLoaded() && board()->kots.hasLoaded();
            }))
            return nullptr;
        return view;
    }
    template<typename Page>
    QList<QWidget *> cardsOf(OrdersView *view) const
    {
        auto *page = view->findChild<Page *>();
        TileGrid *tiles = page && page->cards() ? page->cards()->tiles() : nullptr;
        return tiles ? tiles->builtTiles() : QList<QWidget *>{};
    }
    void serve(const QStringList &orders, const QStringList &kots)
    {
        m_session.server().onJson(u"GET"_s, u"order"_s, 200, page(orders));
        m_session.server().onJson(u"GET"_s, u"order/kot"_s, 200, page(kots));
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerOrdersScreens();
        KotPrinting::printKotFromOrder = [this](const OrderModel &o) { m_printed.append(o); };
    }
    void cleanupTestCase() { KotPrinting::printKotFromOrder = nullptr; }
    void init()
    {
        QVERIFY(m_session.start());
        serve({orderJson(u"o1"_s)}, {kotJson(u"k1"_s)});
        m_navigator = std::make_unique<AppNavigator>();
        AppPages::install(*m_navigator);
        m_navigator->resize(1366, 768);
        m_navigator->show();
        m_printed.clear();
    }
    void cleanup()
    {
        while (CustomDialogue *open = CustomDialogue::topmost())
            open->reject();
        m_navigator.reset();
        m_session.stop();
    }

    // What a card shows of its order.
    void orderCardShowsTheOrder_data()
    {
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("dine in at two tables")
            << uR"("orderType":"Dine In","table":[{"_id":"t1","name":"T1"},{"_id":"t2","name":"T2"}])"_s
            << u"orderType"_s << u"Dine In - T1, T2"_s;
        QTest::newRow("dine in without tables")
            << uR"("orderType":"Dine In","table":[])"_s << u"orderType"_s << u"Dine In - "_s;
        QTest::newRow("take away alone")
            << uR"("orderType":"Take Away")"_s << u"orderType"_s << u"Take Away"_s;
        QTest::newRow("status in capitals") << uR"("status":"Pending With Kitchen")"_s
                                            << u"orderStatus"_s << u"PENDING WITH KITCHEN"_s;
        QTest::newRow("no date") << QString() << u"orderTime"_s << u"N/A"_s;
        QTest::newRow("time") << uR"("date":"2024-05-12T19:05:00.000")"_s << u"orderTime"_s
                              << u"07:05 PM"_s;
        QTest::newRow("total") << uR"("finalTotal":1250.5)"_s << u"totalAmount"_s
                               << u"Total Amount: ₹ 1250.50"_s;
        QTest::newRow("numbers") << uR"("kotNos":["K1","K2"])"_s << u"kotNos"_s << u"KOTS:K1, K2"_s;
        QTest::newRow("no staff") << QString() << u"assignedBy"_s << u"N/A"_s;
        QTest::newRow("added by") << uR"("addedBy":{"_id":"u9","name":"Divya"})"_s << u"addedBy"_s
                                  << u"Divya"_s;
        QTest::newRow("the user is You")
            << uR"("staff":{"_id":"u1","name":"Anil"})"_s << u"assignedBy"_s << u"You"_s;
        QTest::newRow("delivery staff")
            << uR"("orderType":"Delivery","staff":{"_id":"u9","name":"Divya"})"_s
            << u"deliveryStaff"_s << u"Divya"_s;
        QTest::newRow("customer's address")
            << uR"("customer":{"_id":"c1","name":"Rahul","phone":9847012345,"address":{"address":"MG Road"}})"_s
            << u"customerAddress"_s << u"MG Road"_s;
        QTest::newRow("empty address shows nothing")
            << uR"("customer":{"_id":"c1","name":"Rahul","address":{"address":""}})"_s
            << u"customerAddress"_s << u"<none>"_s;
        QTest::newRow("quantity") << QString() << u"itemQuantity"_s << u"2.0"_s;
    }
    void orderCardShowsTheOrder()
    {
        QFETCH(QString, extra);
        QFETCH(QString, name);
        OrdersController c(false, nullptr);
        for (const bool small : {false, true}) {
            std::unique_ptr<QWidget> card(
                small ? static_cast<QWidget *>(new OrderDetailsCardSmall(order(u"o1"_s, extra), &c))
                      : new OrderDetailsCard(order(u"o1"_s, extra), &c));
            QTEST(textOf(card.get(), name), "shown");
        }
    }

    // The bar: none without the cancelled flag; "Complete" only with an invoice record.
    void orderCardActions_data()
    {
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QStringList>("buttons");
        const QStringList open{u"Print KOT"_s, u"Invoice"_s, u"Print Invoice"_s};
        QTest::newRow("no invoice") << QString() << open;
        QTest::newRow("an invoice's id only") << uR"("invoiceId":"s1")"_s << open;
        QTest::newRow("invoiced") << u"\"invoiceId\":"_s + invoiceJson(uR"("_id":"s1")"_s) +
                                         u",\"isCompleted\":true"_s
                                  << QStringList{u"Print KOT"_s, u"Complete"_s, u"Invoice"_s,
                                                 u"Print Invoice"_s};
        QTest::newRow("no cancelled flag") << uR"("isCanceled":null)"_s << QStringList{};
        QTest::newRow("cancelled") << uR"("isCanceled":true)"_s << QStringList{};
    }
    void orderCardActions()
    {
        QFETCH(QString, extra);
        OrdersController c(false, nullptr);
        const OrderModel o = order(u"o1"_s, extra);
        OrderDetailsCard card(o, &c);
        QTEST(buttonsOf(&card), "buttons");
        QTEST(OrderDetailsCard::actionTitles(o), "buttons");
    }

    // "Print KOT" prints the order's ticket; "Print Invoice" without an invoice says so and with
    // one opens its print dialogue; "Invoice" needs the right, then opens the point of sale on
    // the order; "Complete" closes the order.
    void orderCardDoes()
    {
        serve({orderJson(u"o1"_s),
               orderJson(u"o2"_s, u"\"invoiceId\":"_s +
                                      invoiceJson(uR"("_id":"s1","invoiceNo":"INV-1")"_s))},
              {});
        OrdersView *view = open();
        QVERIFY(view);
        QTRY_COMPARE(cardsOf<OrderPageView>(view).size(), 2);
        QWidget *plain = cardsOf<OrderPageView>(view).at(0);
        button(plain, u"Print KOT"_s)->click();
        QCOMPARE(m_printed.size(), 1);
        QCOMPARE(m_printed.first().id, std::optional(u"o1"_s));
        m_session.toasts().clear();
        button(plain, u"Print Invoice"_s)->click();
        QCOMPARE(m_session.toasts().texts(), QStringList{u"Invoice Not Available"_s});

        // "View Orders" keeps the board shown; the order rights decide the card's actions.
        m_session.signInAs({u"View Orders"_s, u"View Own Orders"_s});
        m_session.toasts().clear();
        button(plain, u"Invoice"_s)->click();
        QCOMPARE(m_session.toasts().texts(), QStringList{u"No Permission"_s});
        QCOMPARE(m_navigator->currentRoute(), u"/orders"_s);

        m_session.signInAs({u"View Orders"_s, u"View All Orders"_s});
        button(plain, u"Invoice"_s)->click();
        QTRY_COMPARE(m_navigator->currentRoute(), u"/pos-v2"_s);
        std::optional<route_args::PosV2> pos = PageStack::arguments(routes::posV2);
        QVERIFY(pos && !pos->isEditMode && !pos->sale && pos->isOrderMode && pos->isEditOrder);
        QCOMPARE(pos->order->id, std::optional(u"o1"_s));
        PageStack::back();
        QTRY_COMPARE(m_navigator->currentRoute(), u"/orders"_s);

        QWidget *invoiced = cardsOf<OrderPageView>(view).at(1);
        button(invoiced, u"Invoice"_s)->click();
        QTRY_COMPARE(m_navigator->currentRoute(), u"/pos-v2"_s);
        pos = PageStack::arguments(routes::posV2);
        QVERIFY(pos && pos->isEditMode && pos->sale && pos->sale->id == u"s1"_s &&
                pos->isOrderMode && !pos->isEditOrder && pos->order->id == u"o2"_s);
        PageStack::back();
        QTRY_COMPARE(m_navigator->currentRoute(), u"/orders"_s);

        QTRY_COMPARE(cardsOf<OrderPageView>(view).size(), 2);
        invoiced = cardsOf<OrderPageView>(view).at(1);
        button(invoiced, u"Print Invoice"_s)->click();
        QTRY_VERIFY(CustomDialogue::topmost());
        CustomDialogue::topmost()->reject();

        m_session.server().onJson(u"PATCH"_s, u"order/status"_s, 200, R"({"success":true})");
        button(invoiced, u"Complete"_s)->click();
        QTRY_COMPARE(m_session.requestsTo(u"PATCH"_s, u"order/status"_s).size(), 1);
        QCOMPARE(m_session.requestsTo(u"PATCH"_s, u"order/status"_s).first().body,
                 QByteArray(R"({"isCancelled":false,"isCompleted":true,"_id":"o2"})"));
    }

    // A user who may see only their own orders sees the cards of those they took or serve;
    // "Total Orders: " counts the page.
    void ownOrdersOnly()
    {
        m_session.signInAs({u"View Own Orders"_s, u"View Orders"_s});
        serve({orderJson(u"mine"_s, uR"("addedBy":{"_id":"u1","name":"Me"})"_s),
               orderJson(u"served"_s, uR"("staff":{"_id":"u1","name":"Me"})"_s),
               orderJson(u"other"_s, uR"("addedBy":{"_id":"u9","name":"Divya"})"_s)},
              {});
        OrdersView *view = open();
        QVERIFY(view);
        QTRY_COMPARE(cardsOf<OrderPageView>(view).size(), 2);
        QStringList numbers;
        for (QWidget *card : cardsOf<OrderPageView>(view))
            numbers.append(textOf(card, u"orderNo"_s));
        QCOMPARE(numbers, (QStringList{u"Order No:ORD-mine"_s, u"Order No:ORD-served"_s}));
        QCOMPARE(textOf(view, u"totalOrders"_s), u"Total Orders: 3"_s);
    }

    // The tabs of the title bar switch the page without asking anything; each page is behind
    // its right, the tabs stay.
    void pagesAndRights()
    {
        m_session.signInAs({u"View Kot"_s});
        OrdersView *view = open();
        QVERIFY(view);
        const qsizetype asked = m_session.server().requests().size();
        auto *orders = qobject_cast<PermissionCheckerView *>(view->currentPage());
        QVERIFY(orders && !orders->isGranted());
        view->tab(1)->click();
        QVERIFY(view->tab(1)->isSelected() && !view->tab(0)->isSelected());
        auto *kots = qobject_cast<PermissionCheckerView *>(view->currentPage());
        QVERIFY(kots && kots->isGranted());
        QTRY_COMPARE(cardsOf<KotView>(view).size(), 1);
        view->tab(0)->click();
        QCOMPARE(board()->selectedPage(), 0);
        QCOMPARE(m_session.server().requests().size(), asked);
        QVERIFY(view->actionTitles().contains(u"POS"_s));
    }

    // The ticket's card: where, numbers and time in its header, coloured by its state; its
    // items, a cancelled one in orange; "Cancel" and "Food is ready" send the ticket's change.
    void kotCardShowsTheTicket_data()
    {
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QString>("numbers");
        QTest::addColumn<QRgb>("header");
        QTest::newRow("open") << QString() << u"KOT-k1/ORD-k1"_s << QRgb(0xFFEEE7FD);
        QTest::newRow("cancelled")
            << uR"("isCancelled":true)"_s << u"KOT-k1/ORD-k1"_s << QRgb(0xFFF6761A);
        QTest::newRow("cancelled and done wins orange")
            << uR"("isCancelled":true,"isCompleted":true)"_s << u"KOT-k1/ORD-k1"_s
            << QRgb(0xFFF6761A);
        QTest::newRow("without numbers")
            << uR"("kotNo":null,"order":{"_id":"o"})"_s << u"N/A/N/A"_s << QRgb(0xFFEEE7FD);
    }
    void kotCardShowsTheTicket()
    {
        QFETCH(QString, extra);
        QFETCH(QRgb, header);
        OrdersController c(false, nullptr);
        const KotModel ticket = kot(u"k1"_s, extra);
        KotDetailsCard card(ticket, &c);
        QCOMPARE(KotDetailsCard::headerFill(ticket).rgba(), header);
        QVERIFY(card.findChild<QWidget *>(u"kotNumbers"_s));
        QTEST(textsOf(card.findChild<QWidget *>(u"kotNumbers"_s), {}).value(0), "numbers");
    }

    void kotCardLines()
    {
        OrdersController c(false, nullptr);
        const KotModel done =
            kot(u"k1"_s, uR"("isCompleted":true,"date":"2024-05-12T09:05:00.000",)"
                         uR"("orderItems":[{"name":"Tea","quantity":2,"isCancelled":true},)"
                         uR"({"name":"Dosa","quantity":1}])"_s);
        KotDetailsCard card(done, &c);
        QCOMPARE(KotDetailsCard::headerFill(done), ThemeHelper::roles().primary);
        QCOMPARE(KotDetailsCard::headerText(done), ThemeHelper::roles().onPrimary);
        QCOMPARE(textsOf(card.findChild<QWidget *>(u"kotWhere"_s), {}),
                 (QStringList{u"T1, T2"_s, u"DINE IN"_s}));
        QCOMPARE(textsOf(card.findChild<QWidget *>(u"kotTime"_s), {}),
                 (QStringList{u"09:05 AM"_s, u"TIME"_s}));
        QCOMPARE(textsOf(&card, u"itemName"_s), (QStringList{u"Tea"_s, u"Dosa"_s}));
        QCOMPARE(textsOf(&card, u"itemQuantity"_s), (QStringList{u"2.0"_s, u"1.0"_s}));
        const QList<CustomText *> names = card.findChildren<CustomText *>(u"itemName"_s);
        QCOMPARE(names.at(0)->textColor().rgba(), 0xFFF6761A);
        QCOMPARE(names.at(1)->textColor().rgba(), 0xFF111111);

        const KotModel bare =
            kot(u"k2"_s, uR"("order":{"_id":"o","orderType":"Take Away"},"orderItems":[])"_s);
        KotDetailsCard plain(bare, &c);
        QCOMPARE(textsOf(plain.findChild<QWidget *>(u"kotWhere"_s), {}),
                 QStringList{u"TAKE AWAY"_s});
        QCOMPARE(textsOf(plain.findChild<QWidget *>(u"kotTime"_s), {}), QStringList{u"TIME"_s});
        QVERIFY(textsOf(&plain, u"itemName"_s).isEmpty());
        QVERIFY(plain.findChild<IconButtonV2 *>(u"Cancel"_s));
        QVERIFY(plain.findChild<IconButtonV2 *>(u"Food is ready"_s));
    }

    // The tickets page: the tabs ask their tickets; "Search" searches the tab shown, Enter does
    // not; a ticket's buttons send its change.
    void kotPage()
    {
        OrdersView *view = open();
        QVERIFY(view);
        view->tab(1)->click();
        QTRY_COMPARE(cardsOf<KotView>(view).size(), 1);
        m_session.server().onJson(u"GET"_s, u"order/kot"_s, 200, page({kotJson(u"p1"_s)}));
        qobject_cast<QAbstractButton *>(view->findChild<QWidget *>(u"kotTabPast"_s))->click();
        QTRY_COMPARE(board()->kots.size(), 1);
        QTRY_COMPARE(board()->kots().first().id, std::optional(u"p1"_s));
        auto *search = view->findChild<CustomInputFormField *>(u"kotSearch"_s);
        QVERIFY(search);
        const qsizetype asked = m_session.requestsTo(u"GET"_s, u"order/kot"_s).size();
        QTest::keyClicks(search->lineEdit(), u"B&4"_s);
        QTest::keyClick(search->lineEdit(), Qt::Key_Return);
        QCOMPARE(m_session.requestsTo(u"GET"_s, u"order/kot"_s).size(), asked);
        view->findChild<IconButtonV2 *>(u"kotSearchButton"_s)->click();
        QTRY_COMPARE(m_session.requestsTo(u"GET"_s, u"order/kot"_s).size(), asked + 1);
        QCOMPARE(m_session.requestsTo(u"GET"_s, u"order/kot"_s).last().rawQuery,
                 u"type=past&search=B%264&pageNo=0&limit=25"_s);

        QTRY_VERIFY(!board()->kots.isLoading());
        QTRY_COMPARE(cardsOf<KotView>(view).size(), 1);
        m_session.server().onJson(u"POST"_s, u"order/kot/status"_s, 200, R"({"success":true})");
        button(cardsOf<KotView>(view).first(), u"Food is ready"_s)->click();
        QTRY_COMPARE(m_session.requestsTo(u"POST"_s, u"order/kot/status"_s).size(), 1);
        QCOMPARE(
            m_session.requestsTo(u"POST"_s, u"order/kot/status"_s).first().body,
            QByteArray(R"({"isCancelled":false,"isCompleted":true,"kotNo":"KOT-p1","_id":"p1"})"));
    }

    // Both pages, light and dark, at both window sizes; the look's colours from the theme.
    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        look_test::useTheme(1, dark);
        serve(
            {orderJson(
                 u"o1"_s,
                 uR"("orderType":"Dine In","table":[{"_id":"t1","name":"T1"},{"_id":"t2","name":"T2"}],)"
                 uR"("date":"2024-05-12T19:05:00.000","isKotPrinted":true,)"
                 uR"("addedBy":{"_id":"u1","name":"Anil"},"staff":{"_id":"u9","name":"Divya"},)"
                 uR"("customer":{"_id":"c1","name":"Rahul Nair","phone":9847012345,"address":{"address":"MG Road"}})"_s),
             orderJson(u"o2"_s, uR"("orderType":"Delivery","finalTotal":1250.5,"isPaid":true,)"
                                u"\"invoiceId\":"_s +
                                    invoiceJson(uR"("_id":"s1")"_s) + u",\"itemLines\":["_s +
                                    lineJson(productJson(u"Tea"_s), 2) + u","_s +
                                    lineJson(productJson(u"Kerala Matta Rice 5 kg"_s), 1) + u"]"_s),
             orderJson(u"o3"_s)},
            {kotJson(u"k1"_s),
             kotJson(
                 u"k2"_s,
                 uR"("isCancelled":true,"orderItems":[{"name":"Tea","quantity":1,"isCancelled":true},{"name":"Dosa","quantity":2}])"_s),
             kotJson(u"k3"_s, uR"("isCompleted":true,"kotNo":null)"_s)});
        OrdersView *view = open(size);
        QVERIFY(view);
        QTRY_COMPARE(cardsOf<OrderPageView>(view).size(), 3);
        const QString name = u"orders-%1-%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                                 .arg(size.width())
                                 .arg(size.height());
        look_test::saveScreenshot(m_navigator.get(), name);
        view->tab(1)->click();
        QTRY_COMPARE(cardsOf<KotView>(view).size(), 3);
        look_test::saveScreenshot(m_navigator.get(), u"kots"_s + name.mid(6));
        QCOMPARE(KotDetailsCard::headerFill(kot(u"k"_s)),
                 ThemeHelper::kitchen(KitchenLook::header).fill);
    }
};

ORVANE_TEST_MAIN(TstOrdersView)
#include "tst_orders_view.moc"
