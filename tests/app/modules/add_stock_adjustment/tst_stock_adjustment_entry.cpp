// A physical stock voucher as the entry makes it: a variation counted against its book stock,
// the difference written as the shortest decimal, the same variation counted again, the
// location the voucher keeps, the voucher the server receives (keys in the writer's order), an
// edit loaded by its id, a voucher that did not load whole and a second press while saving.
#include "app/core/event_hub.h"
#include "app/modules/add_stock_adjustment/controllers/add_stock_adjustment_controller.h"
#include "app/modules/add_stock_adjustment/stock_adjustment_events.h"
#include "support/golden_body.h"
#include "support/shop_session.h"
#include "support/test_main.h"
#include "support/unanswered_save.h"

#include <QTest>
#include <boost/json.hpp>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

const QStringList voucherKeys{u"business"_s,  u"voucherNo"_s,    u"location"_s,        u"date"_s,
                              u"narration"_s, u"finalTotal"_s,   u"adjustmentLines"_s, u"addedBy"_s,
                              u"_id"_s,       u"voucherSeries"_s};

QStringList keysOfVoucher(const boost::json::object &object)
{
    QStringList keys;
    for (const auto &entry : object)
        keys.append(QString::fromUtf8(entry.key().data(), qsizetype(entry.key().size())));
    return keys;
}

double figure(const boost::json::value &value)
{
    return value.is_double() ? value.as_double() : double(value.as_int64());
}

ProductVariationModel variation(const QString &id, const QString &at, double stock, double cost)
{
    ProductVariationModel v;
    v.id = id;
    v.location = at;
    v.inStock = stock;
    v.purchasePriceExc = cost;
    return v;
}

ProductModel product(const QString &id, QList<ProductVariationModel> variations)
{
    ProductModel p;
    p.id = id;
    p.name = u"Product "_s + id;
    p.sku = u"SKU-"_s + id;
    p.variationLines = std::move(variations);
    return p;
}

} // namespace

class TstStockAdjustmentEntry : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;

    // A count at L1 with a product's only variation there chosen and `physical` typed.
    bool count(AddStockAdjustmentController &c, const QString &id, double book, double cost,
               const QString &physical)
    {
        if (!QCoro::waitFor(c.selectProductHandler(
                product(id, {variation(id + u"-v"_s, u"L1"_s, book, cost)}))))
            return false;
        c.setEntryText(&CountLine::physicalQuantity, physical);
        return c.confirmAddProductHandler();
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(shop_session::start(*m_fixture));
        LocationModel main = m_fixture->session().selectedLocation();
        LocationModel branch;
        branch.id = u"L2"_s;
        branch.name = u"Kochi Branch"_s;
        m_fixture->session().locations.assign({main, branch});
    }
    void cleanup() { m_fixture.reset(); }

    // In stock 10: the entry row counts 1 against 10.0; the same variation again adds 1 to its
    // line; a product with variations only elsewhere, or none, is refused.
    void aVariationIsCounted()
    {
        AddStockAdjustmentController c;
        c.onInit(std::nullopt);
        m_fixture->toasts().clear();
        const ProductModel p = product(
            u"P1"_s, {variation(u"V1"_s, u"L2"_s, 4, 10), variation(u"V2"_s, u"L1"_s, 10, 50)});
        QVERIFY(QCoro::waitFor(c.selectProductHandler(p)));
        QCOMPARE(c.staticProductLine().physicalQuantity.text, u"1"_s);
        QCOMPARE(c.staticProductLine().bookQuantity.text, u"10.0"_s);
        QCOMPARE(c.staticProductLine().diffQuantity.text, u"-9.0"_s);
        c.setEntryText(&CountLine::physicalQuantity, u"3"_s);
        QCOMPARE(c.staticProductLine().diffQuantity.text, u"-7.0"_s);
        QVERIFY(c.confirmAddProductHandler());
        QCOMPARE(c.staticProductLine().physicalQuantity.text, QString());

        QVERIFY(!QCoro::waitFor(c.selectProductHandler(p)));
        QCOMPARE(c.adjustmentLines.size(), 1);
        QCOMPARE(c.adjustmentLines.at(0).physicalQuantity.text, u"4.0"_s);
        QCOMPARE(c.adjustmentLines.at(0).diffQuantity.text, u"-6.0"_s);

        QVERIFY(!QCoro::waitFor(
            c.selectProductHandler(product(u"P2"_s, {variation(u"V3"_s, u"L2"_s, 1, 1)}))));
        // The row took the product refused here before its variation was looked for: what it
        // lacks is the variation. A product of no variations at all is not taken.
        QCOMPARE(c.staticProductLine().product->id, u"P2"_s);
        QVERIFY(!c.staticProductLine().variation);
        QVERIFY(!QCoro::waitFor(c.selectProductHandler(product(u"P3"_s, {}))));
        QCOMPARE(c.staticProductLine().product->id, u"P2"_s);
        QVERIFY(!c.confirmAddProductHandler());
        QCOMPARE(c.adjustmentLines.size(), 1);
        QCOMPARE(m_fixture->toasts().texts(),
                 (QStringList{u"This product is already added, Quantity Incremented"_s,
                              u"This product is not available at Main Shop"_s,
                              u"This product is not having any variations"_s,
                              u"Please select variation"_s}));
    }

    // The voucher's location is its own: choosing another one leaves the session's alone, and the
    // variations are looked for there.
    void theLocationIsTheVouchers()
    {
        AddStockAdjustmentController c;
        c.onInit(std::nullopt);
        c.locationId.setValue(u"L2"_s);
        QCOMPARE(m_fixture->session().selectedLocation().id, u"L1"_s);
        QVERIFY(QCoro::waitFor(
            c.selectProductHandler(product(u"P2"_s, {variation(u"V3"_s, u"L2"_s, 4, 1)}))));
        QCOMPARE(c.staticProductLine().variation->id, u"V3"_s);
    }

    // A count whose answer never came is kept and looked for among the location's latest
    // vouchers before it is sent again.
    void unansweredCount_data() { unanswered_save::rows(); }
    void unansweredCount()
    {
        QFETCH(bool, open);
        auto c = std::make_unique<AddStockAdjustmentController>();
        c->onInit(std::nullopt);
        QVERIFY(count(*c, u"P1"_s, 10, 50, u"8"_s));
        unanswered_save::Answers answers{open};
        c->askOpenSaved = unanswered_save::openHook<PhysicalStockVoucher>(answers);
        c->askCheckAgain = unanswered_save::againHook(answers);
        unanswered_save::check(
            *m_fixture,
            {.post = u"inventory/physical-stock-voucher/create"_s,
             .lookUp = u"inventory/physical-stock-voucher/get/all"_s,
             .timedOut = u"The server did not answer in time: the physical stock voucher may "
                         u"have been saved. Check the physical stock vouchers list before "
                         u"saving it again."_s,
             .found = u"NO-0107 may be this voucher. Open it instead?"_s,
             .checkFailed = u"Could not check whether the voucher was saved. Check again?"_s,
             .save = [&] { return c->saveButtonHandler(); },
             .narrowedBy = {{u"location"_s, u"L1"_s}}},
            answers, [&] { return c->adjustmentLines.size() == 1; });
    }

    void refusedCountIsToldOnce()
    {
        AddStockAdjustmentController c;
        c.onInit(std::nullopt);
        QVERIFY(count(c, u"P1"_s, 10, 50, u"8"_s));
        unanswered_save::refusedOnce(*m_fixture,
                                     {.post = u"inventory/physical-stock-voucher/create"_s,
                                      .lookUp = u"inventory/physical-stock-voucher/get/all"_s,
                                      .save = [&] { return c.saveButtonHandler(); }},
                                     [&] { return c.adjustmentLines.size() == 1; });
    }

    // A second press while the count is on its way sends nothing and says why.
    void aSecondPressWhileSavingIsRefused()
    {
        AddStockAdjustmentController c;
        c.onInit(std::nullopt);
        QVERIFY(count(c, u"P1"_s, 10, 50, u"8"_s));
        m_fixture->server().onJson(u"POST"_s, u"inventory/physical-stock-voucher/create"_s, 200,
                                   R"({"success":true})", 300);
        m_fixture->toasts().clear();
        QCoro::Task<bool> first = c.saveButtonHandler();
        QVERIFY(!QCoro::waitFor(c.saveButtonHandler()));
        QVERIFY(QCoro::waitFor(std::move(first)));
        QCOMPARE(
            m_fixture->requestsTo(u"POST"_s, u"inventory/physical-stock-voucher/create"_s).size(),
            1);
        QCOMPARE(m_fixture->toasts().texts(),
                 (QStringList{u"Please wait while loading"_s,
                              u"Physical Stock Voucher Saved Successfully"_s}));
    }

    // −2 at 50 and 2 at 20: −60, the writer's keys, the day at the hour of saving.
    void aCountIsPosted()
    {
        AddStockAdjustmentController c;
        c.onInit(std::nullopt);
        c.dateController.setValue(QDate(2025, 3, 5));
        c.narrationController.setValue(u"Shelf 4"_s);
        QVERIFY(count(c, u"P1"_s, 10, 50, u"8"_s));
        QVERIFY(count(c, u"P2"_s, 3, 20, u"5"_s));
        m_fixture->server().onJson(u"POST"_s, u"inventory/physical-stock-voucher/create"_s, 200,
                                   R"({"success":true})");
        m_fixture->toasts().clear();
        QVERIFY(QCoro::waitFor(c.saveButtonHandler()));
        const QList<FakeServer::Request> sent =
            m_fixture->requestsTo(u"POST"_s, u"inventory/physical-stock-voucher/create"_s);
        QCOMPARE(sent.size(), 1);
        // The whole body, byte for byte, as recorded before the entry changed shape.
        const QByteArray raw = golden_body::maskedMinute(sent.first().body, u"date"_s);
        QCOMPARE(raw, golden_body::of(u"stock_adjustment_new"_s, raw));
        const boost::json::object body =
            boost::json::parse(sent.first().body.toStdString()).as_object();
        QCOMPARE(keysOfVoucher(body), voucherKeys);
        QCOMPARE(figure(body.at("finalTotal")), -60.0);
        QCOMPARE(QString::fromStdString(std::string(body.at("location").as_string())), u"L1"_s);
        QVERIFY(QString::fromStdString(std::string(body.at("date").as_string()))
                    .startsWith(u"2025-03-05T"_s));
        QVERIFY(body.at("_id").is_null());
        const boost::json::object &line = body.at("adjustmentLines").as_array().at(0).as_object();
        QCOMPARE(figure(line.at("diffQuantity")), -2.0);
        QCOMPARE(m_fixture->toasts().texts(),
                 QStringList{u"Physical Stock Voucher Saved Successfully"_s});
    }

    // Refused before anything is sent.
    void badInputIsRefused_data()
    {
        QTest::addColumn<QString>("physical");
        QTest::addColumn<bool>("lines");
        QTest::addColumn<bool>("badDate");
        QTest::addColumn<QString>("told");
        QTest::newRow("no lines") << u"1"_s << false << false
                                  << u"Can't continue with empty cart"_s;
        for (const char *figure : {".", "-", "1e5"})
            QTest::addRow("physical \"%s\"", figure)
                << QString::fromLatin1(figure) << true << false
                << u"Enter a valid number in Physical Stock of line 1"_s;
        QTest::newRow("a day that does not exist")
            << u"1"_s << true << true << u"Enter a valid date in Date"_s;
    }
    void badInputIsRefused()
    {
        QFETCH(QString, physical);
        QFETCH(bool, lines);
        QFETCH(bool, badDate);
        QFETCH(QString, told);
        AddStockAdjustmentController c;
        c.onInit(std::nullopt);
        if (lines)
            QVERIFY(count(c, u"P1"_s, 10, 50, physical));
        if (badDate)
            c.dateController.setEntryInvalid(true, u"31-02-2024"_s);
        m_fixture->toasts().clear();
        QVERIFY(!QCoro::waitFor(c.saveButtonHandler()));
        QCOMPARE(m_fixture->toasts().texts(), QStringList{told});
        QVERIFY(m_fixture->server().requests().isEmpty() ||
                m_fixture->requestsTo(u"POST"_s, u"inventory/physical-stock-voucher/create"_s)
                    .isEmpty());
        if (lines)
            QCOMPARE(c.adjustmentLines.at(0).physicalQuantity.text, physical);
    }

    // An edit loads the stored voucher by its id, keeps its location and PATCHes it; a stored
    // line whose product has no variations stops the loading and the voucher cannot be saved.
    void anEditIsLoadedAndPatched_data()
    {
        QTest::addColumn<bool>("whole");
        QTest::newRow("whole") << true;
        QTest::newRow("a line without variations") << false;
    }
    void anEditIsLoadedAndPatched()
    {
        QFETCH(bool, whole);
        const QByteArray second =
            whole
                ? R"({"product":{"_id":"P2","name":"Product P2","isStockManaged":true,"isEnabled":true,"isVariable":false,"isPriceFixed":false,"variationLines":[{"_id":"V2","location":"L2","inStock":3}]},"variation":{"_id":"V2","location":"L2"},"physicalQuantity":5,"bookQuantity":3,"diffQuantity":2,"unitPurchaseCostExc":20})"
                : R"({"product":{"_id":"P2","name":"Product P2","isStockManaged":true,"isEnabled":true,"isVariable":false,"isPriceFixed":false},"physicalQuantity":5})";
        m_fixture->server().onJson(
            u"GET"_s, u"inventory/physical-stock-voucher/get/S9"_s, 200,
            R"({"success":true,"data":{"_id":"S9","voucherNo":"PSV-9","location":"L2","date":"2025-03-05T04:30:00.000Z","narration":null,"finalTotal":-60,"voucherSeries":"VS1","adjustmentLines":[{"product":{"_id":"P1","name":"Product P1","isStockManaged":true,"isEnabled":true,"isVariable":false,"isPriceFixed":false,"variationLines":[{"_id":"V1","location":"L2","inStock":10}]},"variation":{"_id":"V1","location":"L2"},"physicalQuantity":3,"bookQuantity":10,"diffQuantity":-7,"unitPurchaseCostExc":50},)" +
                second + "]}}");
        m_fixture->server().onJson(u"PATCH"_s, u"inventory/physical-stock-voucher/update/S9"_s, 200,
                                   R"({"success":true})");
        AddStockAdjustmentController c;
        m_fixture->toasts().clear();
        c.onInit(route_args::AddStockAdjustment{.isEditMode = true, .id = u"S9"_s});
        QTRY_COMPARE(c.voucherId, u"S9"_s);
        QTRY_VERIFY(!c.isLoading());
        QCOMPARE(c.title(), u"Edit Physical Stock Vouchers"_s);
        QCOMPARE(c.locationId(), u"L2"_s);
        QCOMPARE(c.adjustmentLines.size(), whole ? 2 : 1);
        QCOMPARE(c.adjustmentLines.at(0).physicalQuantity.text, u"3.0"_s);
        const bool saved = QCoro::waitFor(c.saveButtonHandler());
        const QList<FakeServer::Request> sent =
            m_fixture->requestsTo(u"PATCH"_s, u"inventory/physical-stock-voucher/update/S9"_s);
        QCOMPARE(saved, whole);
        QCOMPARE(sent.size(), whole ? 1 : 0);
        if (whole) {
            // The whole body, byte for byte, as recorded before the entry changed shape.
            const QByteArray raw = golden_body::maskedMinute(sent.first().body, u"date"_s);
            QCOMPARE(raw, golden_body::of(u"stock_adjustment_edit"_s, raw));
            const boost::json::object body =
                boost::json::parse(sent.first().body.toStdString()).as_object();
            QCOMPARE(QString::fromStdString(std::string(body.at("voucherNo").as_string())),
                     u"PSV-9"_s);
            QCOMPARE(QString::fromStdString(std::string(body.at("location").as_string())), u"L2"_s);
            QCOMPARE(figure(body.at("finalTotal")), -310.0);
            QCOMPARE(m_fixture->toasts().texts(),
                     QStringList{u"Physical Stock Voucher Updated Successfully"_s});
        } else {
            QCOMPARE(m_fixture->toasts().texts().first(),
                     u"This product is not available for sale"_s);
        }
    }
};

ORVANE_TEST_MAIN(TstStockAdjustmentEntry)
#include "tst_stock_adjustment_entry.moc"
