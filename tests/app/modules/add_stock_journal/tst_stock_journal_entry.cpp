// A stock journal as the entry makes it: the batch each line of a product takes (a table of
// cases), the row's rounded texts that the totals add up and the save sends, the refusals before
// anything is sent, the journal the server receives (keys in the writer's order), a save that is
// pressed twice, a line's type changed after its batch was taken, and an edit loaded by its id.
#include "app/core/event_hub.h"
#include "app/modules/add_stock_journal/controllers/add_stock_journal_controller.h"
#include "app/modules/add_stock_journal/controllers/journal_batch.h"
#include "app/modules/add_stock_journal/stock_journal_events.h"
#include "support/golden_body.h"
#include "support/shop_session.h"
#include "support/test_main.h"
#include "support/unanswered_save.h"

#include <QRegularExpression>
#include <QTest>
#include <boost/json.hpp>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

ProductVariationModel journalBatch(const QString &id, const QString &at, double stock, double cost,
                                   double tax = 0)
{
    ProductVariationModel v;
    v.id = id;
    v.location = at;
    v.inStock = stock;
    v.purchasePriceExc = cost;
    v.purchasePriceTax = tax;
    v.subSku = u"SUB-"_s + id;
    return v;
}

ProductModel journalProduct(const QString &id, QList<ProductVariationModel> batches,
                            const QString &method = u"Normal"_s, bool variable = false)
{
    ProductModel p;
    p.id = id;
    p.name = u"Product "_s + id;
    p.stockManagementMethod = method;
    p.isVariable = variable;
    p.variationLines = std::move(batches);
    return p;
}

// The products the batch cases name.
ProductModel journalFixture(const QString &name)
{
    if (name == u"one in stock here")
        return journalProduct(u"P1"_s, {journalBatch(u"A"_s, u"L1"_s, 0, 5),
                                        journalBatch(u"B"_s, u"L1"_s, 4, 10, 2),
                                        journalBatch(u"C"_s, u"L2"_s, 9, 7)});
    if (name == u"none in stock here")
        return journalProduct(
            u"P2"_s, {journalBatch(u"A"_s, u"L1"_s, 0, 5), journalBatch(u"C"_s, u"L2"_s, 9, 7)});
    if (name == u"two in stock here")
        return journalProduct(
            u"P3"_s, {journalBatch(u"A"_s, u"L1"_s, 1, 5), journalBatch(u"B"_s, u"L1"_s, 2, 6)});
    if (name == u"plain, two there")
        return journalProduct(u"P4"_s, {journalBatch(u"A"_s, u"L2"_s, 1, 5),
                                        journalBatch(u"B"_s, u"L2"_s, 0, 6, 1),
                                        journalBatch(u"C"_s, u"L1"_s, 3, 7)});
    if (name == u"plain, none there")
        return journalProduct(u"P5"_s, {journalBatch(u"C"_s, u"L1"_s, 3, 7)});
    if (name == u"batch-managed")
        return journalProduct(
            u"P6"_s, {journalBatch(u"A"_s, u"L2"_s, 1, 5), journalBatch(u"C"_s, u"L1"_s, 3, 7)},
            u"Batch"_s);
    if (name == u"variable")
        return journalProduct(u"P7"_s, {journalBatch(u"A"_s, u"L2"_s, 1, 5)}, u"Normal"_s, true);
    return journalProduct(u"P8"_s, {});
}

QByteArray journalEditReply(const QByteArray &lines)
{
    return R"({"success":true,"data":{"_id":"J9","voucherNo":"SJ-9","consumedLocation":"L1","generatedLocation":"L2","date":"2024-03-05T08:37:00.000Z","voucherSeries":"VS9","narration":"Moved","totalConsumedValue":30,"itemLines":[)" +
           lines + "]}}";
}

const QByteArray journalStoredLine =
    R"({"actionType":"Consumed","product":{"_id":"P1","name":"Product P1","isStockManaged":true,"isEnabled":true,"isVariable":false,"isPriceFixed":false},"variation":{"_id":"B","location":"L1"},"quantity":3,"unitPrice":10,"subTotal":30})";

} // namespace

class TstStockJournalEntry : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;

    static QCoro::Task<std::optional<ProductVariationModel>>
    firstCandidate(ProductModel, QList<ProductVariationModel> candidates)
    {
        co_return candidates.isEmpty() ? std::nullopt : std::optional(candidates.first());
    }
    // A new journal from L1 to L2 with the picker answering the first candidate.
    void start(AddStockJournalController &c, bool opened = false)
    {
        c.batchPicker = firstCandidate;
        if (!opened)
            c.onInit(route_args::AddStockJournal{});
        c.consumedLocation.setValue(u"L1"_s);
        c.generatedLocation.setValue(u"L2"_s);
    }
    bool addLine(AddStockJournalController &c, const QString &type, const ProductModel &p,
                 const QString &quantity, const QString &price = {})
    {
        if (!QCoro::waitFor(c.changeTypeHandler(true, 0, type)))
            return false;
        if (!QCoro::waitFor(c.selectProductHandler(p)))
            return false;
        c.setEntryText(&JournalLine::quantity, quantity);
        if (!price.isEmpty())
            c.setEntryText(&JournalLine::price, price);
        return c.addNewLinetHandler();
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

    // Consumed at L1, generated at L2.
    void theBatchIsChosen_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("taken");
        QTest::addColumn<int>("candidates");
        QTest::addColumn<bool>("copyAsNew");
        QTest::addColumn<bool>("withTax");
        QTest::addColumn<QString>("refusal");
        const QString consumed = u"Consumed"_s;
        const QString generated = u"Generated"_s;
        QTest::newRow("consumed, one in stock")
            << consumed << u"one in stock here"_s << u"B"_s << 0 << false << true << QString();
        QTest::newRow("consumed, two in stock")
            << consumed << u"two in stock here"_s << QString() << 2 << false << true << QString();
        QTest::newRow("consumed, none in stock")
            << consumed << u"none in stock here"_s << QString() << 0 << false << true
            << u"This product is not available at Main Shop"_s;
        QTest::newRow("consumed, no batches")
            << consumed << u"none"_s << QString() << 0 << false << true
            << u"This product does not have any variations"_s;
        QTest::newRow("generated, plain: the later one there")
            << generated << u"plain, two there"_s << u"B"_s << 0 << false << false << QString();
        QTest::newRow("generated, plain without one there")
            << generated << u"plain, none there"_s << QString() << 1 << true << true << QString();
        QTest::newRow("generated, batch-managed: every batch")
            << generated << u"batch-managed"_s << QString() << 2 << true << true << QString();
        QTest::newRow("generated, variable")
            << generated << u"variable"_s << QString() << 1 << true << true << QString();
        QTest::newRow("generated, no batches")
            << generated << u"none"_s << QString() << 0 << false << true
            << u"This product does not have any variations"_s;
        QTest::newRow("no type") << QString() << u"one in stock here"_s << QString() << 0 << false
                                 << true << u"Please select Type of Line"_s;
    }
    void theBatchIsChosen()
    {
        QFETCH(QString, type);
        QFETCH(QString, fixture);
        QFETCH(QString, taken);
        QFETCH(int, candidates);
        QFETCH(bool, copyAsNew);
        QFETCH(bool, withTax);
        QFETCH(QString, refusal);
        const journal_batch::Choice choice = journal_batch::choose(
            type, journalFixture(fixture), {u"L1"_s, u"Main Shop"_s, u"L2"_s});
        QCOMPARE(choice.taken ? choice.taken->id.value_or(QString()) : QString(), taken);
        QCOMPARE(choice.candidates.size(), candidates);
        QCOMPARE(choice.copyAsNew, copyAsNew);
        QCOMPARE(choice.withTax, withTax);
        QCOMPARE(choice.refusal, refusal);
    }

    // A new batch of a generated line: the picked one's values and prices at the generated
    // location, without an id; it prices with the purchase tax.
    void aNewBatchIsMadeAtTheGeneratedLocation()
    {
        AddStockJournalController c;
        start(c);
        QVERIFY(QCoro::waitFor(c.selectProductHandler(journalFixture(u"batch-managed"_s))));
        const ProductVariationModel made = *c.staticLine().variation;
        QVERIFY(!made.id);
        QCOMPARE(made.location, u"L2"_s);
        QCOMPARE(made.purchasePriceExc, 5.0);
        QCOMPARE(c.staticLine().price.text, u"5.00"_s);
    }

    // The entry row: no product is chosen before both locations are; a consumed batch prices
    // with its tax; 3 × 3.333 shows 3.33 and 10.00, and the totals add up what the rows show.
    void linesAreTypedAndAddedUp()
    {
        AddStockJournalController c;
        c.onInit(route_args::AddStockJournal{});
        m_fixture->toasts().clear();
        QVERIFY(!QCoro::waitFor(c.selectProductHandler(journalFixture(u"one in stock here"_s))));
        QVERIFY(!c.staticLine().product);
        start(c, true);
        QVERIFY(!c.addNewLinetHandler());
        QVERIFY(QCoro::waitFor(c.changeTypeHandler(true, 0, u"Consumed"_s)));
        QVERIFY(QCoro::waitFor(c.selectProductHandler(journalFixture(u"one in stock here"_s))));
        QCOMPARE(c.staticLine().price.text, u"12.00"_s);
        QCOMPARE(c.staticLine().sku(), u"SUB-B"_s);
        c.setEntryText(&JournalLine::quantity, u"3"_s);
        c.setEntryText(&JournalLine::price, u"3.333"_s);
        QCOMPARE(c.staticLine().subTotal.text, u"10.00"_s);
        QVERIFY(c.addNewLinetHandler());
        QCOMPARE(c.lines.at(0).price.text, u"3.33"_s);
        QCOMPARE(c.lines.at(0).subTotal.text, u"10.00"_s);
        QCOMPARE(c.staticLine().actionType, u"Consumed"_s);
        QVERIFY(!c.staticLine().product);
        QCOMPARE(c.totalConsumedValue(), 10.0);
        QCOMPARE(c.totalConsumedQuantity(), 3.0);

        // The product chosen without a batch: the entry row keeps it and says so.
        QVERIFY(!QCoro::waitFor(c.selectProductHandler(journalFixture(u"none in stock here"_s))));
        QVERIFY(!c.addNewLinetHandler());

        QVERIFY(addLine(c, u"Generated"_s, journalFixture(u"plain, two there"_s), u"2"_s));
        QCOMPARE(c.lines.at(1).price.text, u"6.00"_s);
        QCOMPARE(c.totalGeneratedValue(), 12.0);
        c.setLineText(1, &JournalLine::quantity, u"4"_s);
        QCOMPARE(c.lines.at(1).subTotal.text, u"24.00"_s);
        QCOMPARE(c.totalGeneratedQuantity(), 4.0);
        c.removeLineHandler(0);
        QCOMPARE(c.totalConsumedValue(), 0.0);
        QCOMPARE(m_fixture->toasts().texts(),
                 (QStringList{u"Please select Consumed and Generated Location"_s,
                              u"Please select product"_s,
                              u"This product is not available at Main Shop"_s,
                              u"Please select a batch item"_s}));
    }

    // A line's type changed: its batch is sought again at the other location, not kept.
    void aTypeChangeSeeksTheBatchAgain()
    {
        AddStockJournalController c;
        start(c);
        QVERIFY(addLine(c, u"Generated"_s, journalFixture(u"one in stock here"_s), u"1"_s));
        QCOMPARE(c.lines.at(0).variation->id, u"C"_s);
        QVERIFY(QCoro::waitFor(c.changeTypeHandler(false, 0, u"Consumed"_s)));
        QCOMPARE(c.lines.at(0).variation->id, u"B"_s);
        QCOMPARE(c.lines.at(0).price.text, u"10.00"_s);
        QCOMPARE(c.totalConsumedValue(), 10.0);
        QCOMPARE(c.totalGeneratedValue(), 0.0);
    }

    // The journal the server receives: every key in the writer's order, the day at the hour of
    // saving, the lines as their rows show them and the totals of those figures.
    void aJournalIsPosted()
    {
        AddStockJournalController c;
        start(c);
        c.voucherSeriesId = u"VS1"_s;
        c.dateController.setValue(QDate(2024, 3, 5));
        c.narrationController.setValue(u"Moved"_s);
        QVERIFY(
            addLine(c, u"Consumed"_s, journalFixture(u"one in stock here"_s), u"3"_s, u"3.333"_s));
        QVERIFY(addLine(c, u"Generated"_s, journalFixture(u"plain, two there"_s), u"1"_s));
        m_fixture->server().onJson(u"POST"_s, u"inventory/stock-journal/create"_s, 200,
                                   R"({"success":true})", 50);
        int announced = 0;
        // Subscribed for this test only: a later test's save must not count here.
        QObject listening;
        EventHub::subscribe<StockJournalSavedEvent>(
            &listening, [&announced](const StockJournalSavedEvent &) { ++announced; });
        m_fixture->toasts().clear();
        QCoro::Task<bool> first = c.saveButtonHandler();
        // Pressed again while the first is on its way: nothing more is sent.
        QVERIFY(!QCoro::waitFor(c.saveButtonHandler()));
        QVERIFY(QCoro::waitFor(std::move(first)));
        const QList<FakeServer::Request> sent =
            m_fixture->requestsTo(u"POST"_s, u"inventory/stock-journal/create"_s);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(announced, 1);
        // The whole body, byte for byte, as recorded before the entry changed shape.
        const QByteArray raw = golden_body::maskedMinute(sent.first().body, u"date"_s);
        QCOMPARE(raw, golden_body::of(u"stock_journal_new"_s, raw));
        const QString body = QString::fromUtf8(sent.first().body);
        static const QRegularExpression shape(
            uR"(^\{"_id":null,"business":null,"voucherNo":"","consumedLocation":"L1","generatedLocation":"L2","date":"2024-03-05T\d\d:\d\d:00\.000","voucherSeries":"VS1","narration":"Moved","totalConsumedQuantity":3(\.0)?,"totalGeneratedQuantity":1(\.0)?,"totalConsumedValue":10(\.0)?,"totalGeneratedValue":6(\.0)?,"itemLines":\[\{"actionType":"Consumed","product":\{.*\},"variation":\{.*"_id":"B".*\},"quantity":3(\.0)?,"unitPrice":3\.33,"unitPurchaseCostExc":null,"subTotal":10(\.0)?\},\{"actionType":"Generated".*\}\],"addedBy":null\}$)"_s);
        QVERIFY2(shape.match(body).hasMatch(), qPrintable(body));
        QCOMPARE(m_fixture->toasts().texts(),
                 QStringList{u"Stock Journal Voucher Saved Successfully"_s});
    }

    void refusedJournalIsToldOnce()
    {
        auto c = std::make_unique<AddStockJournalController>();
        start(*c);
        QVERIFY(addLine(*c, u"Consumed"_s, journalFixture(u"one in stock here"_s), u"2"_s));
        unanswered_save::refusedOnce(*m_fixture,
                                     {.post = u"inventory/stock-journal/create"_s,
                                      .lookUp = u"inventory/stock-journal/get/all"_s,
                                      .save = [&] { return c->saveButtonHandler(); }},
                                     [&] { return c->lines.size() == 1; });
    }

    // A journal whose answer never came is kept and looked for among the consuming location's
    // latest journals before it is sent again.
    void unansweredJournal_data() { unanswered_save::rows(); }
    void unansweredJournal()
    {
        QFETCH(bool, open);
        auto c = std::make_unique<AddStockJournalController>();
        start(*c);
        QVERIFY(addLine(*c, u"Consumed"_s, journalFixture(u"one in stock here"_s), u"2"_s));
        unanswered_save::Answers answers{open};
        c->askOpenSaved = unanswered_save::openHook<StockJournalVoucherModel>(answers);
        c->askCheckAgain = unanswered_save::againHook(answers);
        unanswered_save::check(
            *m_fixture,
            {.post = u"inventory/stock-journal/create"_s,
             .lookUp = u"inventory/stock-journal/get/all"_s,
             .timedOut = u"The server did not answer in time: the stock journal voucher may "
                         u"have been saved. Check the stock journals list before saving it "
                         u"again."_s,
             .found = u"NO-0107 may be this voucher. Open it instead?"_s,
             .checkFailed = u"Could not check whether the voucher was saved. Check again?"_s,
             .save = [&] { return c->saveButtonHandler(); },
             .narrowedBy = {{u"location"_s, u"L1"_s}}},
            answers, [&] { return c->lines.size() == 1; });
    }

    // A save the server did not take keeps the page and all that was entered, tells no one of a
    // journal saved, and can be sent again.
    void aSaveTheServerRefusedKeepsTheJournal_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("refused") << 400 << QByteArray(R"({"message":"Voucher No exists"})");
        QTest::newRow("server error") << 500 << QByteArray(R"({"message":"Server Error"})");
    }
    void aSaveTheServerRefusedKeepsTheJournal()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        AddStockJournalController c;
        start(c);
        QVERIFY(addLine(c, u"Consumed"_s, journalFixture(u"one in stock here"_s), u"2"_s));
        m_fixture->server().onJson(u"POST"_s, u"inventory/stock-journal/create"_s, status, reply,
                                   50);
        int announced = 0;
        // Subscribed for this test only: a later test's save must not count here.
        QObject listening;
        EventHub::subscribe<StockJournalSavedEvent>(
            &listening, [&announced](const StockJournalSavedEvent &) { ++announced; });
        m_fixture->toasts().clear();
        QVERIFY(!QCoro::waitFor(c.saveButtonHandler()));
        QCOMPARE(announced, 0);
        QVERIFY(
            !m_fixture->toasts().texts().contains(u"Stock Journal Voucher Saved Successfully"_s));
        QVERIFY(!c.isLoading());
        QCOMPARE(c.lines.size(), 1);
        QVERIFY(!QCoro::waitFor(c.saveButtonHandler()));
        QCOMPARE(m_fixture->requestsTo(u"POST"_s, u"inventory/stock-journal/create"_s).size(), 2);
    }

    // Refused before anything is sent, each naming what is wrong.
    void badInputIsRefused_data()
    {
        QTest::addColumn<bool>("locations");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("price");
        QTest::addColumn<bool>("badDate");
        QTest::addColumn<bool>("noBatch");
        QTest::addColumn<QString>("told");
        QTest::newRow("no locations") << false << u"1"_s << QString() << false << false
                                      << u"Please select Consumed and Generated Location"_s;
        QTest::newRow("no lines") << true << QString() << QString() << false << false
                                  << u"Please add atleast one item"_s;
        QTest::newRow("a line without its batch")
            << true << u"1"_s << QString() << false << true
            << u"Please add product and variation for line 0"_s;
        for (const char *figure : {".", "-", "1e5"})
            QTest::addRow("quantity \"%s\"", figure)
                << true << QString::fromLatin1(figure) << QString() << false << false
                << u"Enter a valid number in Quantity of line 1"_s;
        QTest::newRow("a lone point as price") << true << u"1"_s << u"."_s << false << false
                                               << u"Enter a valid number in Unit Price of line 1"_s;
        QTest::newRow("quantity 0") << true << u"0"_s << QString() << false << false
                                    << u"Enter a quantity above 0 in Quantity of line 1"_s;
        QTest::newRow("a day beyond its month")
            << true << u"1"_s << QString() << true << false << u"Enter a valid date in Date"_s;
    }
    void badInputIsRefused()
    {
        QFETCH(bool, locations);
        QFETCH(QString, quantity);
        QFETCH(QString, price);
        QFETCH(bool, badDate);
        QFETCH(bool, noBatch);
        QFETCH(QString, told);
        AddStockJournalController c;
        start(c);
        if (!quantity.isEmpty()) {
            QVERIFY(addLine(c, u"Consumed"_s, journalFixture(u"one in stock here"_s), u"1"_s));
            c.setLineText(0, &JournalLine::quantity, quantity);
            if (!price.isEmpty())
                c.setLineText(0, &JournalLine::price, price);
        }
        if (noBatch)
            QVERIFY(!QCoro::waitFor(
                c.changeProductHandler(0, journalFixture(u"none in stock here"_s))));
        if (!locations)
            c.generatedLocation.setValue(QString());
        if (badDate)
            c.dateController.setEntryInvalid(true, u"31-02-2024"_s);
        m_fixture->toasts().clear();
        QVERIFY(!QCoro::waitFor(c.saveButtonHandler()));
        QCOMPARE(m_fixture->toasts().texts().last(), told);
        QVERIFY(m_fixture->requestsTo(u"POST"_s, u"inventory/stock-journal/create"_s).isEmpty());
    }

    // An edit loads the journal by its id: its locations, number, narration and lines (a stored
    // line without its batch is left out and said so), and PATCHes it by that id.
    void anEditIsLoadedAndPatched()
    {
        const QByteArray withoutBatch =
            R"({"actionType":"Generated","product":{"_id":"P4","name":"Product P4","isStockManaged":true,"isEnabled":true,"isVariable":false,"isPriceFixed":false},"quantity":1,"unitPrice":2})";
        m_fixture->server().onJson(u"GET"_s, u"inventory/stock-journal/get/J9"_s, 200,
                                   journalEditReply(journalStoredLine + "," + withoutBatch));
        m_fixture->server().onJson(u"PATCH"_s, u"inventory/stock-journal/update/J9"_s, 200,
                                   R"({"success":true})");
        AddStockJournalController c;
        m_fixture->toasts().clear();
        c.onInit(route_args::AddStockJournal{.isEditMode = true, .id = u"J9"_s});
        QTRY_COMPARE(c.voucherId, u"J9"_s);
        QTRY_VERIFY(!c.isLoading());
        QCOMPARE(c.title(), u"Edit Stock Journal"_s);
        QCOMPARE(AddStockJournalController::getPermissions(true),
                 QStringList{u"Edit Stock Journals"_s});
        QCOMPARE(c.generatedLocation(), u"L2"_s);
        QCOMPARE(c.voucherNo, u"SJ-9"_s);
        QCOMPARE(c.narrationController(), u"Moved"_s);
        QCOMPARE(c.lines.size(), 1);
        QCOMPARE(c.lines.at(0).quantity.text, u"3.00"_s);
        QCOMPARE(c.lines.at(0).subTotal.text, u"30.00"_s);
        QCOMPARE(c.staticLine().actionType, u"Generated"_s);
        QVERIFY(QCoro::waitFor(c.saveButtonHandler()));
        const QList<FakeServer::Request> sent =
            m_fixture->requestsTo(u"PATCH"_s, u"inventory/stock-journal/update/J9"_s);
        QCOMPARE(sent.size(), 1);
        // The whole body, byte for byte, as recorded before the entry changed shape.
        const QByteArray raw = golden_body::maskedMinute(sent.first().body, u"date"_s);
        QCOMPARE(raw, golden_body::of(u"stock_journal_edit"_s, raw));
        const boost::json::object body =
            boost::json::parse(sent.first().body.toStdString()).as_object();
        QCOMPARE(QString::fromStdString(std::string(body.at("_id").as_string())), u"J9"_s);
        QCOMPARE(QString::fromStdString(std::string(body.at("voucherNo").as_string())), u"SJ-9"_s);
        QCOMPARE(QString::fromStdString(std::string(body.at("voucherSeries").as_string())),
                 u"VS9"_s);
        QCOMPARE(m_fixture->toasts().texts(),
                 (QStringList{u"Please select a batch item"_s,
                              u"Stock Journal Voucher Updated Successfully"_s}));
    }

    // A journal that did not load cannot be saved as an update of nothing.
    void aJournalThatDidNotLoadIsNotSaved()
    {
        m_fixture->server().onJson(u"GET"_s, u"inventory/stock-journal/get/J404"_s, 404,
                                   R"({"success":false,"message":"Not found"})");
        AddStockJournalController c;
        c.onInit(route_args::AddStockJournal{.isEditMode = true, .id = u"J404"_s});
        QTRY_VERIFY(!m_fixture->server().requests().isEmpty());
        QTRY_VERIFY(!c.isLoading());
        start(c, true);
        QVERIFY(addLine(c, u"Consumed"_s, journalFixture(u"one in stock here"_s), u"1"_s));
        QVERIFY(!QCoro::waitFor(c.saveButtonHandler()));
        QVERIFY(m_fixture->requestsTo(u"PATCH"_s, u"inventory/stock-journal/update/"_s).isEmpty());
    }
};

ORVANE_TEST_MAIN(TstStockJournalEntry)
#include "tst_stock_journal_entry.moc"
