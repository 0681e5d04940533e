#include "app/core/container.h"
#include "app/modules/inventry/controllers/inventry_controller.h"
#include "app/modules/inventry/inventry_screens.h"
#include "app/modules/pending/pending_screens.h"
#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QSignalSpy>

#include <QTest>
#include <boost/json.hpp>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

// A product of one variation line at a location ("" for none), with or without stock keeping.
QByteArray productJson(const QString &id, const QString &location, bool stockManaged,
                       double inStock, bool variable = false, int lines = 1)
{
    QString variations;
    for (int i = 0; i < lines; ++i) {
        if (i)
            variations += u",";
        variations +=
            uR"({"_id":"%1-v%2","salePriceInc":50,"inStock":%3%4})"_s.arg(id)
                .arg(i)
                .arg(i == 0 ? inStock : 0)
                .arg(location.isEmpty() ? QString() : u",\"location\":\"%1\""_s.arg(location));
    }
    return uR"({"_id":"%1","name":"Product %1","isStockManaged":%2,"inStock":%3,"isEnabled":true,"isVariable":%4,"isPriceFixed":false,"variationLines":[%5]})"_s
        .arg(id, stockManaged ? u"true"_s : u"false"_s)
        .arg(inStock)
        .arg(variable ? u"true"_s : u"false"_s, variations)
        .toUtf8();
}

} // namespace

class TstPosV2Lookup : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;

    void serve(const QList<QByteArray> &products)
    {
        QByteArray list = "[";
        for (qsizetype i = 0; i < products.size(); ++i)
            list += (i ? "," : "") + products[i];
        list += "]";
        m_fixture->server().onJson(u"GET"_s, u"product/search"_s, 200,
                                   R"({"success":true,"data":)" + list + "}");
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerPendingScreens();
        registerInventryScreens();
    }
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_fixture->seed();
        // The codes are looked up through the inventory's controller.
        m_fixture->server().onJson(u"GET"_s, u"category"_s, 200, R"({"success":true,"data":[]})");
        Container::put(new InventryController, {.tag = {}, .permanent = true});
        QTRY_VERIFY(!m_fixture->server().requests().isEmpty());
        m_fixture->server().clearRequests();
        LocationModel here;
        here.id = u"L1"_s;
        here.name = u"Main Shop"_s;
        m_fixture->session().selectedLocation = here;
    }
    void cleanup() { m_fixture.reset(); }

    void skuLookup_data()
    {
        QTest::addColumn<QList<QByteArray>>("products");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("skuAfter");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("found") << QList{productJson(u"P1"_s, u"L1"_s, true, 5)} << true << 1
                               << QString() << QStringList{};
        QTest::newRow("unknown") << QList<QByteArray>{} << false << 0 << u"A B&1"_s
                                 << QStringList{u"Product Not Found"_s};
        QTest::newRow("two share the code")
            << QList{productJson(u"P1"_s, {}, false, 0), productJson(u"P2"_s, {}, false, 0)} << true
            << 1 << QString()
            << QStringList{u"Contact Support, Multiple Products Found For A B&1"_s};
        QTest::newRow("out of stock")
            << QList{productJson(u"P1"_s, {}, true, 0)} << true << 0 << QString()
            << QStringList{u"This product is out of stock"_s};
        QTest::newRow("elsewhere")
            << QList{productJson(u"P1"_s, u"L2"_s, false, 0)} << true << 0 << QString()
            << QStringList{u"This product is not available at Main Shop"_s};
    }
    void skuLookup()
    {
        QFETCH(QList<QByteArray>, products);
        QFETCH(QStringList, messages);
        serve(products);
        PosV2Controller c;
        c.skuController.setValue(u"A B&1"_s);
        QTEST(QCoro::waitFor(c.searchProductWithSku(u"A B&1"_s)), "found");
        QTEST(int(c.cartLines.size()), "lines");
        QTEST(c.skuController.value(), "skuAfter");
        QVERIFY(!c.isLoading());
        QCOMPARE(m_fixture->toasts().texts(), messages);
        const FakeServer::Request sent = m_fixture->server().requests().last();
        QCOMPARE(sent.query.queryItemValue(u"sku"_s, QUrl::FullyDecoded), u"A B&1"_s);
        QCOMPARE(sent.query.queryItemValue(u"location"_s), u"L1"_s);
        QCOMPARE(sent.query.queryItemValue(u"search"_s), QString());
    }

    void emptyCodeIsNotSent()
    {
        PosV2Controller c;
        QVERIFY(!QCoro::waitFor(c.searchProductWithSku(QString())));
        QVERIFY(m_fixture->server().requests().isEmpty());
    }

    void variations_data()
    {
        QTest::addColumn<QByteArray>("product");
        QTest::addColumn<int>("offered");
        QTest::newRow("two batches") << productJson(u"P1"_s, u"L1"_s, false, 0, false, 2) << 2;
        QTest::newRow("variable, none in stock") << productJson(u"P1"_s, {}, true, 0, true, 2) << 0;
        QTest::newRow("variable, one in stock") << productJson(u"P1"_s, {}, true, 3, true, 2) << 1;
    }
    void variations()
    {
        QFETCH(QByteArray, product);
        PosV2Controller c;
        QSignalSpy asked(&c, &PosV2Controller::selectVariationRequested);
        c.selectProductHandler(
            ProductModel::fromJson(boost::json::parse(product.toStdString()).as_object()));
        QCOMPARE(asked.size(), 1);
        QTEST(int(asked.first().at(1).value<QList<ProductVariationModel>>().size()), "offered");
        QVERIFY(c.cartLines.isEmpty());
        QVERIFY(!c.isLoading());
    }

    void scannedCodes()
    {
        serve({productJson(u"P1"_s, {}, true, 0)});
        PosV2Controller c;
        // Refused by the stock check: nothing was added, so nothing is said to be.
        QCoro::waitFor(c.scannedCodeHandler(u"123"_s));
        QVERIFY(!m_fixture->toasts().texts().contains(u"Item has been added"_s));
        serve({productJson(u"P2"_s, {}, false, 0)});
        QCoro::waitFor(c.scannedCodeHandler(u"123"_s));
        QVERIFY(m_fixture->toasts().texts().contains(u"Item has been added"_s));
        m_fixture->server().clearRequests();
        QCoro::waitFor(c.scannedCodeHandler(u"-1"_s));
        QVERIFY(m_fixture->server().requests().isEmpty());
    }

    void searchesOverlap()
    {
        serve({productJson(u"P1"_s, {}, false, 0)});
        PosV2Controller c;
        auto first = c.searchProductsHandler(u"a"_s);
        serve({productJson(u"P2"_s, {}, false, 0), productJson(u"P3"_s, {}, false, 0)});
        auto second = c.searchProductsHandler(u"ab"_s);
        QVERIFY(c.isLoading());
        QCoro::waitFor(second);
        QCoro::waitFor(first);
        QVERIFY(!c.isLoading());
        // Whichever reply came last, the list is that of the last search.
        QCOMPARE(c.productList.size(), 2);
    }

    // A product check that ends while a search still runs leaves the bill loading: a save in
    // between is refused instead of going out with what the search is about to change.
    void loadsOverlap()
    {
        m_fixture->server().on(u"GET"_s, u"product/search"_s,
                               {200, R"({"success":true,"data":[]})", "application/json", 300});
        PosV2Controller c;
        auto search = c.searchProductsHandler(u"tea"_s);
        c.selectProductHandler(ProductModel::fromJson(
            boost::json::parse(productJson(u"P1"_s, {}, false, 0).toStdString()).as_object()));
        QCOMPARE(c.cartLines.size(), 1);
        QVERIFY(c.isLoading());
        AccountModel walkIn;
        walkIn.id = u"C1"_s;
        c.selectedCustomer.set(walkIn);
        QVERIFY(!QCoro::waitFor(c.saveSaleHandler(false)));
        QCOMPARE(m_fixture->toasts().texts(), QStringList{u"Please wait while loading"_s});
        QCoro::waitFor(search);
        QVERIFY(!c.isLoading());
    }
};

ORVANE_TEST_MAIN(TstPosV2Lookup)
#include "tst_pos_v2_lookup.moc"
