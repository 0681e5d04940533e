// The stock transfer order screens as a user sees them, light and dark at both window sizes:
// the list, the order page with its variation rows and the entry with two lines (the notice
// that they need the desktop below 768). A picture of each goes to $ORVANE_TEST_OUTPUT; what
// must be on it is checked here.
#include "app/core/container.h"
#include "app/modules/add_stock_transfer_order/add_stock_transfer_order_screens.h"
#include "app/modules/add_stock_transfer_order/controllers/add_stock_transfer_order_controller.h"
#include "app/modules/pending/pending_screens.h"
#include "app/modules/stock_transfer_order/controllers/stock_transfer_order_controller.h"
#include "app/modules/stock_transfer_order/stock_transfer_order_screens.h"
#include "app/modules/stock_transfer_order/views/stock_transfer_order_view.h"
#include "app/modules/stock_transfer_order_details/controllers/stock_transfer_order_details_controller.h"
#include "app/modules/stock_transfer_order_details/stock_transfer_order_details_screens.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/switch_to_desktop_mod_view.h"
#include "support/entry_screen_visit.h"
#include "support/found.h"
#include "support/shop_session.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QByteArray lookOrder(int n, const char *status, bool withSource = true)
{
    const QByteArray source =
        withSource ? R"({"locationId":{"_id":"L1","name":"Main Shop"}})" : "null";
    return R"({"_id":"o)" + QByteArray::number(n) + R"(","voucherNo":"STO-000)" +
           QByteArray::number(n) + R"(","date":"2024-12-31T13:15:00.000Z","status":")" + status +
           R"(","sourceBranch":)" + source +
           R"(,"destinationBranch":{"locationId":{"_id":"L2","name":"Warehouse"}},)"
           R"("finalTotal":3540,"subTotal":3540,"narration":"Festival stock",)"
           R"("createdBy":{"_id":"U1","name":"Anil Kumar"},)"
           R"("transportDetails":{"transporterName":"Malabar Roadways"},)"
           R"("itemLines":[{"product":{"_id":"P2","name":"Linen Shirt","sku":"SHIRT",)"
           R"("isStockManaged":true,"isEnabled":true,"isVariable":false,"isPriceFixed":false,)"
           R"("variationLines":[{"_id":"B1"}]},"qty":6,"unit_price_inc_tax":590,)"
           R"("unit_price_exc_tax":500,"unitMrp":900,"variationLines":[)"
           R"({"id":{"_id":"B1","subSku":"SHIRT-S","salePriceInc":799,"mrpInc":900,)"
           R"("variation1":{"id":{"name":"Size"},"value":"S"},)"
           R"("expiresOn":"2027-03-31T00:00:00.000"},"quantity":2},)"
           R"({"id":{"_id":"B2","subSku":"SHIRT-M","salePriceInc":849,"mrpInc":950,)"
           R"("variation1":{"id":{"name":"Size"},"value":"M"}},"quantity":4}]}]})";
}

const QByteArray listReply = R"({"data":{"docs":[)" + lookOrder(1, "Completed") + ',' +
                             lookOrder(2, "Cancelled", false) + ',' + lookOrder(3, "In Transit") +
                             R"(],"totalDocs":3,"totalPages":1,"pageNo":0,"limit":25,"from":1,)"
                             R"("to":3}})";
const QByteArray lookOrderReply = R"({"data":)" + lookOrder(1, "Completed") + "}";

ProductModel lookProduct(const QString &id, const QString &name)
{
    ProductModel p;
    p.id = id;
    p.name = name;
    p.sku = u"SKU-"_s + id;
    p.isStockManaged = true;
    ProductVariationModel here;
    here.id = id + u"-v"_s;
    here.location = u"L1"_s;
    here.purchasePriceExc = 100;
    here.mrpInc = 150;
    here.salePriceInc = 130;
    p.variationLines = QList{here};
    return p;
}

const QByteArray emptyReply = R"({"data":{"docs":[],"totalDocs":0,"totalPages":0,"pageNo":0,)"
                              R"("limit":25,"from":0,"to":0}})";

} // namespace

class TstStoScreensLook : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    bool open(bool dark, QSize size)
    {
        m_visit = std::make_unique<entry_screen::Visit>();
        if (!m_visit->start(
                [dark](SessionFixture &fixture) {
                    if (!shop_session::start(fixture))
                        return false;
                    SessionFixture::useTheme(1, dark);
                    fixture.server().onJson(u"GET"_s, u"stock-transfer-order/get/all"_s, 200,
                                            listReply);
                    fixture.server().onJson(u"GET"_s, u"stock-transfer-order/get/o1"_s, 200,
                                            lookOrderReply);
                    return true;
                },
                routes::stockTransferOrder))
            return false;
        m_visit->navigator->resize(size);
        return QTest::qWaitFor([&] { return m_visit->navigator->size() == size; });
    }
    void picture(const QString &name, bool dark, QSize size)
    {
        QTest::qWait(200);
        look_test::saveScreenshot(m_visit->navigator.get(),
                                  u"%1_%2_%3x%4"_s.arg(name, dark ? u"dark"_s : u"light"_s)
                                      .arg(size.width())
                                      .arg(size.height()));
    }
    bool small(QSize size) const { return size.width() < 768; }
    bool noticeShown() const
    {
        const QList<SwitchToDesktopModView *> notices =
            PageStack::navigator()->findChildren<SwitchToDesktopModView *>();
        return std::any_of(notices.cbegin(), notices.cend(),
                           [](const SwitchToDesktopModView *n) { return n->isVisible(); });
    }

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("TZ", "Asia/Kolkata");
        tzset();
        registerPendingScreens();
        registerStockTransferOrderScreens();
        registerStockTransferOrderDetailsScreens();
        registerAddStockTransferOrderScreens();
    }
    void cleanup() { m_visit.reset(); }

    void orderScreens_data() { look_test::addLookRows(); }
    void orderScreens()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        QVERIFY(open(dark, size));
        if (small(size)) {
            QTRY_VERIFY(noticeShown());
            // On a small window no order is asked for.
            QVERIFY(m_visit->session->requestsTo(u"GET"_s, u"stock-transfer-order/get/all"_s)
                        .isEmpty());
        } else {
            QTRY_VERIFY(Container::find<StockTransferOrderController>() &&
                        Container::find<StockTransferOrderController>()->orders.size() == 3);
        }
        picture(u"sto_list"_s, dark, size);
        if (!small(size)) {
            // The list's other states: a status being asked, one without orders, a refusal.
            auto *list = Container::find<StockTransferOrderController>();
            FakeServer &server = m_visit->session->server();
            const QString path = u"stock-transfer-order/get/all"_s;
            server.onJson(u"GET"_s, path, 200, emptyReply, 1500);
            list->statusChanged(4);
            QTRY_VERIFY(list->orders.isLoading());
            picture(u"sto_list_loading"_s, dark, size);
            QTRY_VERIFY(!list->orders.isLoading());
            picture(u"sto_list_empty"_s, dark, size);
            server.onJson(u"GET"_s, path, 500, R"({"response":"Server down"})");
            list->statusChanged(5);
            QTRY_VERIFY(list->orders.error());
            picture(u"sto_list_error"_s, dark, size);
        }

        PageStack::push(routes::stockTransferOrderDetails, {.id = u"o1"_s});
        if (small(size)) {
            QTRY_VERIFY(noticeShown());
        } else {
            QTRY_VERIFY(Container::find<StockTransferOrderDetailsController>() &&
                        Container::find<StockTransferOrderDetailsController>()->rows.size() == 3);
        }
        picture(u"sto_details"_s, dark, size);
        PageStack::back();

        PageStack::push(routes::addStockTransferOrder, {});
        if (small(size)) {
            QTRY_VERIFY(noticeShown());
        } else {
            AddStockTransferOrderController *c = nullptr;
            QTRY_VERIFY(found(c, Container::find<AddStockTransferOrderController>()));
            LocationModel to;
            to.id = u"L2"_s;
            to.name = u"Warehouse"_s;
            c->destinationLocation.setValue(to);
            for (const auto &[id, name] : {std::pair(u"P1"_s, u"Coir Door Mat"_s),
                                           std::pair(u"P2"_s, u"Sandalwood Soap"_s)}) {
                QVERIFY(c->selectProductHandler(lookProduct(id, name)));
                c->setLineText(-1, &StoLine::quantity, u"2"_s);
                c->subTotalAmountHandler(true);
                QVERIFY(c->confirmAddProductHandler(true));
            }
            QCOMPARE(c->qtyTotal(), 4.0);
        }
        picture(u"sto_entry"_s, dark, size);
    }
};

ORVANE_TEST_MAIN(TstStoScreensLook)
#include "tst_sto_screens_look.moc"
