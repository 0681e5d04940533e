// A stock transfer as the entry makes it: each line valued at its cost before tax plus the
// product's tax, the figures written with two decimals, the record the server receives (keys in
// the writer's order), the refusals before anything is sent, an edit loaded from the list and
// what the page does with the server's answer.
#include "app/core/event_hub.h"
#include "app/modules/stock_transfer/controllers/add_stock_transfer_controller.h"
#include "app/modules/stock_transfer/stock_transfer_events.h"
#include "app/utils/formatting.h"
#include "support/golden_body.h"
#include "support/product_lookup_fake.h"
#include "support/shop_session.h"
#include "support/test_main.h"
#include "support/unanswered_save.h"

#include <QTest>
#include <boost/json.hpp>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

const QStringList transferKeys{
    u"business"_s,   u"location"_s,  u"date"_s,         u"addedBy"_s,     u"financialYear"_s,
    u"toLocation"_s, u"voucherNo"_s, u"taxableValue"_s, u"taxValue"_s,    u"gstType"_s,
    u"finalTotal"_s, u"staffNote"_s, u"itemLines"_s,    u"sundryLines"_s, u"_id"_s};
const QStringList lineKeys{
    u"product"_s,    u"toVariation_id"_s,     u"variation_id"_s,       u"quantity"_s, u"unitMrp"_s,
    u"unit_price"_s, u"unit_price_inc_tax"_s, u"unit_price_exc_tax"_s, u"item_tax"_s};

QStringList keysOf(const boost::json::object &object)
{
    QStringList keys;
    for (const auto &entry : object)
        keys.append(QString::fromUtf8(entry.key().data(), qsizetype(entry.key().size())));
    return keys;
}

double number(const boost::json::value &value)
{
    return value.is_double() ? value.as_double() : double(value.as_int64());
}

LocationModel location(const QString &id, const QString &name)
{
    LocationModel l;
    l.id = id;
    l.name = name;
    return l;
}

ProductVariationModel batch(const QString &id, const QString &at, double stock, double cost = 100)
{
    ProductVariationModel b;
    b.id = id;
    b.location = at;
    b.inStock = stock;
    b.purchasePriceExc = cost;
    b.mrpInc = cost * 1.5;
    b.salePriceInc = cost * 1.3;
    return b;
}

// A product taxed at `rate` with its batches.
ProductModel product(const QString &id, double rate, QList<ProductVariationModel> batches,
                     bool variable = false)
{
    ProductModel p;
    p.id = id;
    p.name = u"Product "_s + id;
    p.sku = u"SKU-"_s + id;
    p.isVariable = variable;
    TaxSchemeModel scheme;
    scheme.value = rate;
    p.taxScheme = scheme;
    p.variationLines = std::move(batches);
    return p;
}

} // namespace

class TstStockTransferEntry : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    int m_announced = 0;
    std::unique_ptr<QObject> m_listener;

    // A new transfer from L1 to L2 with one line of `quantity` units at a cost of 100 and 18 %.
    std::unique_ptr<AddStockTransferController> ready(const QString &quantity = u"2"_s)
    {
        auto c = std::make_unique<AddStockTransferController>();
        c->fromLocation.setValue(location(u"L1"_s, u"Main Shop"_s));
        c->toLocation.setValue(location(u"L2"_s, u"Warehouse"_s));
        c->dateController.setValue(QDate(2025, 3, 5));
        c->addProductHandler(product(u"P1"_s, 18, {batch(u"B1"_s, u"L1"_s, 5)}),
                             batch(u"B1"_s, u"L1"_s, 5));
        c->setEntryText(&TransferLine::quantity, quantity);
        c->subTotalAmountHandler(true);
        c->confirmAddProductHandler();
        return c;
    }
    QList<FakeServer::Request> sent(const QString &method) const
    {
        return m_fixture->requestsTo(method, u"stockTransfer"_s);
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(shop_session::start(*m_fixture));
        m_announced = 0;
        m_listener = std::make_unique<QObject>();
        EventHub::subscribe<StockTransferSavedEvent>(
            m_listener.get(), [this](const StockTransferSavedEvent &) { ++m_announced; });
    }
    void cleanup()
    {
        m_listener.reset();
        m_fixture.reset();
    }

    // The entry row after a batch is taken is worth one unit; Enter in the quantity values it
    // for the quantity; the totals leave the entry row out.
    void theEntryRowIsValued_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("cost");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("unitTax");
        QTest::addColumn<QString>("unitTotal");
        QTest::addColumn<QString>("tax");
        QTest::addColumn<QString>("total");
        QTest::newRow("18 % of 100, two units")
            << 18.0 << 100.0 << u"2"_s << u"18.00"_s << u"118.00"_s << u"36.00"_s << u"236.00"_s;
        QTest::newRow("12 % of 50, three units")
            << 12.0 << 50.0 << u"3"_s << u"6.00"_s << u"56.00"_s << u"18.00"_s << u"168.00"_s;
        QTest::newRow("no tax scheme")
            << 0.0 << 40.0 << u"1.5"_s << u"0.00"_s << u"40.00"_s << u"0.00"_s << u"60.00"_s;
        // Rounded as every amount the screens show, on the decimal digits: 1.005 is "1.01" (its
        // binary value, 1.00499..., would round down).
        QTest::newRow("a cost at a half cent")
            << 0.0 << 1.005 << u"1"_s << u"0.00"_s << u"1.01"_s << u"0.00"_s << u"1.01"_s;
    }
    void theEntryRowIsValued()
    {
        QFETCH(double, rate);
        QFETCH(double, cost);
        QFETCH(QString, quantity);
        QFETCH(QString, unitTax);
        QFETCH(QString, unitTotal);
        QFETCH(QString, tax);
        QFETCH(QString, total);
        AddStockTransferController c;
        const ProductModel p = product(u"P1"_s, rate, {batch(u"B1"_s, u"L9"_s, 0, cost)});
        QVERIFY(QCoro::waitFor(c.selectProductHandler(p)));
        QCOMPARE(c.staticProductLine().quantity.text, u"1"_s);
        QCOMPARE(c.staticProductLine().itemTax.text, unitTax);
        QCOMPARE(c.staticProductLine().lineTotal.text, unitTotal);
        c.setEntryText(&TransferLine::quantity, quantity);
        QVERIFY(c.subTotalAmountHandler(true));
        QCOMPARE(c.staticProductLine().itemTax.text, tax);
        QCOMPARE(c.staticProductLine().lineTotal.text, total);
        QCOMPARE(c.grandTotal(), 0.0);
        QVERIFY(c.confirmAddProductHandler());
        QCOMPARE(c.productLines.size(), 1);
        QCOMPARE(formatting::twoDecimals(c.grandTotal()), total);
        QCOMPARE(formatting::twoDecimals(c.totalTax()), tax);
        QCOMPARE(c.staticProductLine().quantity.text, u"0"_s);
        QVERIFY(!c.staticProductLine().product);
    }

    // Which batches the picker offers: those with stock at the From location (or at none); a
    // single batch of a plain product is taken without asking.
    void theBatchPickerOffersFromsStock()
    {
        m_fixture->toasts().clear();
        AddStockTransferController c;
        c.fromLocation.setValue(location(u"L2"_s, u"Warehouse"_s));
        QList<QString> offered;
        c.batchPicker = [&offered](ProductModel, QList<ProductVariationModel> batches)
            -> QCoro::Task<std::optional<ProductVariationModel>> {
            for (const ProductVariationModel &b : batches)
                offered.append(b.id.value_or(QString()));
            co_return batches.isEmpty() ? std::nullopt : std::optional(batches.last());
        };
        ProductVariationModel nowhere = batch(u"B4"_s, QString(), 2);
        nowhere.location.reset();
        const ProductModel p = product(u"P1"_s, 18,
                                       {batch(u"B1"_s, u"L1"_s, 5), batch(u"B2"_s, u"L2"_s, 0),
                                        batch(u"B3"_s, u"L2"_s, 3), nowhere},
                                       true);
        QVERIFY(QCoro::waitFor(c.selectProductHandler(p)));
        QCOMPARE(offered, (QList<QString>{u"B3"_s, u"B4"_s}));
        QCOMPARE(c.staticProductLine().variation->id, u"B4"_s);

        offered.clear();
        QVERIFY(QCoro::waitFor(
            c.selectProductHandler(product(u"P2"_s, 5, {batch(u"B9"_s, u"L7"_s, 0)}))));
        QVERIFY(offered.isEmpty());
        QCOMPARE(c.staticProductLine().variation->id, u"B9"_s);

        QVERIFY(!QCoro::waitFor(c.selectProductHandler(product(u"P3"_s, 5, {}))));
        QCOMPARE(c.staticProductLine().variation->id, u"B9"_s);
        c.resetStaticProductLine();
        QVERIFY(!c.confirmAddProductHandler());
        QCOMPARE(m_fixture->toasts().texts(),
                 (QStringList{u"This product is not available for sale"_s,
                              u"Please select a product and batch"_s}));
    }

    // A code typed in the entry row: its product is chosen as a pick would choose it, the
    // refusal told when no product or several have it.
    void aCodeChoosesItsProduct_data()
    {
        QTest::addColumn<int>("products");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("one") << 1 << true << QStringList{};
        QTest::newRow("two") << 2 << true
                             << QStringList{u"Contact Support, Multiple Products Found For 1001"_s};
        QTest::newRow("none") << 0 << false << QStringList{u"Product Not Found"_s};
    }
    void aCodeChoosesItsProduct()
    {
        QFETCH(int, products);
        QFETCH(bool, chosen);
        QFETCH(QStringList, told);
        product_lookup::FakeLookup lookup;
        QList<ProductModel> found;
        for (int i = 0; i < products; ++i)
            found.append(product(u"P%1"_s.arg(i + 1), 18, {batch(u"B1"_s, u"L1"_s, 5)}));
        lookup.skuReply = found;
        const std::shared_ptr<void> provided = product_lookup::provideLookup(&lookup);
        AddStockTransferController c;
        m_fixture->toasts().clear();
        QCOMPARE(QCoro::waitFor(c.searchProductWithSku(u"1001"_s)), chosen);
        QCOMPARE(c.staticProductLine().productName, chosen ? u"Product P1"_s : QString());
        QCOMPARE(m_fixture->toasts().texts(), told);
        QVERIFY(!c.isLoading());
    }

    // Removing a line moves the later ones up with their texts; a product picked in a line's cell
    // replaces only the product until the line's next recompute.
    void linesAreRemovedAndChanged()
    {
        AddStockTransferController c;
        for (const QString &id : {u"P1"_s, u"P2"_s, u"P3"_s}) {
            const ProductModel p = product(id, 18, {batch(id + u"-b"_s, u"L1"_s, 4)});
            c.addProductHandler(p, p.variationLines->first());
            c.confirmAddProductHandler();
        }
        c.removeProduct(0);
        QCOMPARE(c.productLines.size(), 2);
        QCOMPARE(c.productLines.at(0).productName, u"Product P2"_s);
        QCOMPARE(formatting::twoDecimals(c.grandTotal()), u"236.00"_s);
        c.editProduct(1, product(u"P9"_s, 5, {batch(u"X"_s, u"L1"_s, 1)}));
        QCOMPARE(c.productLines.at(1).variation->id, u"P3-b"_s);
        QCOMPARE(c.productLines.at(1).lineTotal.text, u"118.00"_s);
        QVERIFY(c.subTotalAmountHandler(false, 1));
        QCOMPARE(c.productLines.at(1).lineTotal.text, u"105.00"_s);
    }

    // The worked transfer as the server receives it.
    void aNewTransferIsPosted()
    {
        auto c = ready();
        m_fixture->server().onJson(u"POST"_s, u"stockTransfer"_s, 200, R"({"success":true})");
        m_fixture->toasts().clear();
        QVERIFY(QCoro::waitFor(c->saveHandler()));
        QCOMPARE(sent(u"POST"_s).size(), 1);
        // The whole body, byte for byte, as recorded before the entry changed shape.
        const QByteArray raw = sent(u"POST"_s).first().body;
        QCOMPARE(raw, golden_body::of(u"stock_transfer_new"_s, raw));
        const boost::json::object body =
            boost::json::parse(sent(u"POST"_s).first().body.toStdString()).as_object();
        QCOMPARE(keysOf(body), transferKeys);
        QCOMPARE(QString::fromStdString(std::string(body.at("business").as_string())), u"b1"_s);
        QCOMPARE(QString::fromStdString(std::string(body.at("date").as_string())),
                 u"2025-03-05T00:00:00.000"_s);
        QCOMPARE(number(body.at("taxableValue")), 200.0);
        QCOMPARE(number(body.at("taxValue")), 36.0);
        QCOMPARE(number(body.at("finalTotal")), 236.0);
        QVERIFY(body.at("voucherNo").is_null());
        QVERIFY(body.at("_id").is_null());
        QVERIFY(body.at("addedBy").is_null());
        QCOMPARE(body.at("sundryLines").as_array().size(), 0u);
        QCOMPARE(QString::fromStdString(
                     std::string(body.at("toLocation").as_object().at("_id").as_string())),
                 u"L2"_s);
        const boost::json::object &line = body.at("itemLines").as_array().at(0).as_object();
        QCOMPARE(keysOf(line), lineKeys);
        QCOMPARE(number(line.at("quantity")), 2.0);
        QCOMPARE(number(line.at("unit_price_exc_tax")), 100.0);
        QCOMPARE(number(line.at("item_tax")), 18.0);
        QCOMPARE(number(line.at("unit_price_inc_tax")), 118.0);
        QVERIFY(line.at("toVariation_id").is_null());
        QCOMPARE(m_fixture->toasts().texts(), QStringList{u"Stock Transfer Added successfully"_s});
        QCOMPARE(m_announced, 1);
    }

    // A figure typed without Enter is valued before it is sent.
    void aFigureLeftWithoutEnterIsValuedFirst()
    {
        auto c = ready();
        c->setLineText(0, &TransferLine::quantity, u"3"_s);
        QCOMPARE(c->productLines.at(0).lineTotal.text, u"236.00"_s);
        m_fixture->server().onJson(u"POST"_s, u"stockTransfer"_s, 200, R"({"success":true})");
        QVERIFY(QCoro::waitFor(c->saveHandler()));
        const boost::json::object body =
            boost::json::parse(sent(u"POST"_s).first().body.toStdString()).as_object();
        QCOMPARE(number(body.at("finalTotal")), 354.0);
        QCOMPARE(number(body.at("taxValue")), 54.0);
    }

    // What is refused before anything is sent, each naming its field.
    void badInputIsRefused_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("told");
        QTest::newRow("a quantity of 0")
            << u"quantity"_s << u"0"_s << u"Enter a quantity above 0 in Qty of line 1"_s;
        QTest::newRow("a blank quantity")
            << u"quantity"_s << QString() << u"Enter a quantity above 0 in Qty of line 1"_s;
        for (const char *figure : {".", "-", "1e5"})
            QTest::addRow("a quantity \"%s\"", figure)
                << u"quantity"_s << QString::fromLatin1(figure)
                << u"Enter a valid number in Qty of line 1"_s;
        QTest::newRow("a cost that is no number")
            << u"cost"_s << u"."_s << u"Enter a valid number in Unit Cost of line 1"_s;
        QTest::newRow("no From") << u"from"_s << QString() << u"Select the location in From"_s;
        QTest::newRow("no To") << u"to"_s << QString() << u"Select the location in To"_s;
        QTest::newRow("From is To")
            << u"same"_s << QString() << u"From and To must be different locations"_s;
        QTest::newRow("a day that does not exist")
            << u"date"_s << QString() << u"Enter a valid date in Date"_s;
    }
    void badInputIsRefused()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, told);
        auto c = ready();
        if (field == u"quantity")
            c->setLineText(0, &TransferLine::quantity, text);
        else if (field == u"cost")
            c->setLineText(0, &TransferLine::unitCostBeforeTax, text);
        else if (field == u"from")
            c->fromLocation.setValue(std::nullopt);
        else if (field == u"to")
            c->toLocation.setValue(std::nullopt);
        else if (field == u"same")
            c->toLocation.setValue(location(u"L1"_s, u"Main Shop"_s));
        else if (field == u"date")
            c->dateController.setEntryInvalid(true, u"31-02-2024"_s);
        m_fixture->toasts().clear();
        QVERIFY(!QCoro::waitFor(c->saveHandler()));
        QCOMPARE(m_fixture->toasts().texts(), QStringList{told});
        QVERIFY(sent(u"POST"_s).isEmpty());
        QCOMPARE(c->productLines.size(), 1);
    }

    // A reply without "success" true keeps everything; a second Save while one is on its way is
    // ignored.
    void theServersAnswerDecides()
    {
        auto c = ready();
        m_fixture->server().onJson(u"POST"_s, u"stockTransfer"_s, 200, R"({"success":false})");
        m_fixture->toasts().clear();
        QVERIFY(!QCoro::waitFor(c->saveHandler()));
        QVERIFY(m_fixture->toasts().texts().isEmpty());
        QCOMPARE(c->productLines.size(), 1);
        QCOMPARE(m_announced, 0);
        QVERIFY(!c->isLoading());

        FakeServer::Reply slow;
        slow.body = R"({"success":true})";
        slow.delayMs = 200;
        m_fixture->server().on(u"POST"_s, u"stockTransfer"_s, slow);
        m_fixture->server().clearRequests();
        QCoro::Task<bool> first = c->saveHandler();
        QVERIFY(!QCoro::waitFor(c->saveHandler()));
        QVERIFY(QCoro::waitFor(std::move(first)));
        QCOMPARE(sent(u"POST"_s).size(), 1);
    }

    void refusedTransferIsToldOnce()
    {
        auto c = ready();
        unanswered_save::refusedOnce(*m_fixture,
                                     {.post = u"stockTransfer"_s,
                                      .lookUp = u"stockTransfer"_s,
                                      .save = [&] { return c->saveHandler(); }},
                                     [&] { return c->productLines.size() == 1; });
    }

    // A transfer whose answer never came is kept and looked for among the stored transfers
    // before it is sent again.
    void unansweredTransfer_data() { unanswered_save::rows(); }
    void unansweredTransfer()
    {
        QFETCH(bool, open);
        auto c = ready();
        unanswered_save::Answers answers{open};
        c->askOpenSaved = unanswered_save::openHook<StockTransferModel>(answers);
        c->askCheckAgain = unanswered_save::againHook(answers);
        unanswered_save::check(
            *m_fixture,
            {.post = u"stockTransfer"_s,
             .lookUp = u"stockTransfer"_s,
             .paged = false,
             .timedOut =
                 u"The server did not answer in time: the stock transfer may have been saved. "
                 "Check the stock transfers list before saving it again."_s,
             .found = u"NO-0107 may be this transfer. Open it instead?"_s,
             .checkFailed = u"Could not check whether the transfer was saved. Check again?"_s,
             .save = [&] { return c->saveHandler(); },
             .narrowedBy = {}},
            answers, [&] { return c->productLines.size() == 1; });
    }

    // An edit: the stored figures shown as the page writes them, the pickers locked, the tax from
    // the product's rate, PATCH with the record's id and the destination batch kept.
    void anEditIsPatched()
    {
        StockTransferModel stored;
        stored.id = u"T1"_s;
        stored.voucherNo = u"ST-7"_s;
        stored.staffNote = u"to the godown"_s;
        stored.location = location(u"L1"_s, u"Main Shop"_s);
        stored.toLocation = location(u"L2"_s, u"Warehouse"_s);
        stored.date = DateTimeValue::parse(QStringView(u"2024-03-31T18:30:00.000Z"));
        stock_transfer_model::ItemLine item;
        item.product = product(u"P1"_s, 18, {batch(u"B1"_s, u"L1"_s, 5)});
        item.variationId = batch(u"B1"_s, u"L1"_s, 5);
        item.toVariationId = u"TV1"_s;
        item.quantity = 3;
        item.unitPriceExcTax = 12.346;
        item.itemTax = 99;
        stored.itemLines = {item};
        AddStockTransferController c({{.isEditMode = true, .transfer = stored}});
        QCOMPARE(c.title(), u"Edit Stock Transfer"_s);
        QVERIFY(c.fromLocation.isReadOnly());
        QCOMPARE(c.dateController(), QDate(2024, 3, 31));
        QCOMPARE(c.voucherNoController(), u"ST-7"_s);
        QCOMPARE(c.productLines.at(0).quantity.text, u"3.0"_s);
        QCOMPARE(c.productLines.at(0).unitCostBeforeTax.text, u"12.35"_s);
        QCOMPARE(c.productLines.at(0).itemTax.text, u"6.67"_s);
        c.addProductHandler(product(u"P2"_s, 0, {batch(u"B2"_s, u"L1"_s, 1)}),
                            batch(u"B2"_s, u"L1"_s, 1));
        c.confirmAddProductHandler();

        m_fixture->server().onJson(u"PATCH"_s, u"stockTransfer"_s, 200, R"({"success":true})");
        m_fixture->toasts().clear();
        QVERIFY(QCoro::waitFor(c.saveHandler()));
        // The whole body, byte for byte, as recorded before the entry changed shape.
        const QByteArray raw = sent(u"PATCH"_s).first().body;
        QCOMPARE(raw, golden_body::of(u"stock_transfer_edit"_s, raw));
        const boost::json::object body =
            boost::json::parse(sent(u"PATCH"_s).first().body.toStdString()).as_object();
        QCOMPARE(QString::fromStdString(std::string(body.at("_id").as_string())), u"T1"_s);
        QVERIFY(body.at("voucherNo").is_null());
        const boost::json::array &lines = body.at("itemLines").as_array();
        QCOMPARE(QString::fromStdString(
                     std::string(lines.at(0).as_object().at("toVariation_id").as_string())),
                 u"TV1"_s);
        QCOMPARE(number(lines.at(0).as_object().at("unit_price_exc_tax")), 12.35);
        QVERIFY(lines.at(1).as_object().at("toVariation_id").is_null());
        QCOMPARE(m_fixture->toasts().texts(),
                 QStringList{u"Stock Transfer Updated successfully"_s});
    }
};

ORVANE_TEST_MAIN(TstStockTransferEntry)
#include "tst_stock_transfer_entry.moc"
