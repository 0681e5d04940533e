// The expense purchase return's controller: how it starts from a purchase or a stored return,
// the batches a product may go back from, the quantity steps, and the return as the server
// receives it (the writer's keys in order, each line's one batch and unit figures, marked paid,
// split over projects) with the refusals before anything is sent.
#include "../add_purchase/purchase_test_support.h"
#include "app/modules/add_expense_purchase_return/controllers/add_expense_purchase_return_controller.h"
#include "support/golden_body.h"
#include "support/test_main.h"
#include "support/unanswered_save.h"

#include <QTest>
#include <boost/json.hpp>

#include <QCoroTask>
#include <QCoroTimer>

using namespace Qt::StringLiterals;
using namespace purchase_test;

namespace {

ProductVariationModel batch(const QString &id, double stock, std::optional<QString> at)
{
    ProductVariationModel b;
    b.id = id;
    b.inStock = stock;
    b.location = at;
    b.purchasePriceExc = 100;
    b.mrpInc = 150;
    b.salePriceInc = 130;
    return b;
}

// A stored line as an expense purchase comes back: its quantity in its one batch alone.
purchase_model::ItemLine storedLine(const QString &id, double quantity, double cost)
{
    purchase_model::ItemLine line;
    line.product = product(id, cost);
    ProductVariationModel bought = line.product->variationLines->first();
    bought.purchaseQty = quantity;
    bought.inStock = quantity;
    line.variations = QList<ProductVariationModel>{bought};
    line.unitPriceExcTax = cost;
    line.unitMrp = cost * 1.5;
    line.unitPrice = cost * 1.3;
    return line;
}

PurchaseModel storedPurchase()
{
    return storedAt(
        u"E1"_s, u"EXP-0003"_s, u"LGST"_s, QDateTime(QDate(2025, 1, 10), QTime(9, 5)),
        {storedLine(u"P1"_s, 2, 100), storedLine(u"P2"_s, 1, 50), storedLine(u"P3"_s, 1.5, 10)});
}

QStringList quantities(const AddExpensePurchaseReturnController &c)
{
    QStringList out;
    for (const PurchaseLine &line : c.itemLines.get())
        out.append(line.quantity.text);
    return out;
}

} // namespace

class TstExpensePurchaseReturn : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;

    // Lines of `quantity` at `cost` before tax, one per product, under LGST.
    std::unique_ptr<AddExpensePurchaseReturnController>
    ready(const QList<std::pair<QString, QString>> &lines, const QString &cost = u"100"_s,
          std::optional<route_args::AddExpensePurchaseReturn> from = {})
    {
        auto c = std::make_unique<AddExpensePurchaseReturnController>();
        c->onInit(from);
        c->gstType = u"LGST"_s;
        if (!from)
            c->supplier.setValue(supplier());
        c->purchaseDateController.setValue(QDate(2025, 3, 5));
        for (const auto &[id, quantity] : lines) {
            if (!c->selectProductHandler(product(id)))
                return nullptr;
            c->setLineText(true, -1, &PurchaseLine::quantity, quantity);
            c->setLineText(true, -1, &PurchaseLine::unitCostBeforeTax, cost);
            c->subTotalAmountHandler(true);
            if (!QCoro::waitFor(c->confirmAddProductHandler(true, -1)))
                return nullptr;
        }
        return c;
    }
    // Saves and gives the body the server received (empty when nothing was sent).
    boost::json::object saved(AddExpensePurchaseReturnController &c, const QString &method)
    {
        return savedBody(*m_fixture, c, u"expense-purchase/return"_s, method);
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(startPurchasing(*m_fixture));
    }
    void cleanup() { m_fixture.reset(); }

    // A purchase returned starts with its lines at their quantities (kept in their batches),
    // worked out again, dated today; a stored return keeps its day and shows its charges with
    // two decimals.
    void startUp_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::newRow("return of a purchase") << false;
        QTest::newRow("edit of a return") << true;
    }
    void startUp()
    {
        QFETCH(bool, edit);
        AddExpensePurchaseReturnController c;
        c.onInit(route_args::AddExpensePurchaseReturn{edit, storedPurchase()});
        QCOMPARE(c.isEdit(), edit);
        QCOMPARE(quantities(c), (QStringList{u"2.0"_s, u"1.0"_s, u"1.5"_s}));
        QCOMPARE(c.itemLines.at(0).lineTotal.text, u"236.00"_s);
        QCOMPARE(c.itemLines.at(0).itemTax.text, u"36.00"_s);
        QCOMPARE(c.itemLines.at(2).lineTotal.text, u"17.70"_s);
        QCOMPARE(c.purchaseDateController(), edit ? QDate(2025, 1, 10) : c.openedAt.date());
        QCOMPARE(c.discountController(), u"0.00"_s);
        QCOMPARE(c.freightChargesController(), u"0.00"_s);
        QCOMPARE(c.title(),
                 edit ? u"Edit Expense Purchase Return"_s : u"Add Expense Purchase Return"_s);
        QCOMPARE(AddExpensePurchaseReturnController::getPermissions(edit),
                 QStringList{edit ? u"Edit Expense Purchase Return"_s
                                  : u"Add Expense Purchase Return"_s});
        QCOMPARE(c.staticProductLine().quantity.text, u"0"_s);
    }

    // Only batches in stock here or at no location are offered; a product of one batch needs
    // no picker, one without batches is refused, and a card's "Add" places the batch only once
    // it is picked.
    void batches()
    {
        AddExpensePurchaseReturnController c;
        c.onInit({});
        ProductModel three = product(u"P7"_s);
        three.variationLines = QList<ProductVariationModel>{
            batch(u"B-here-0"_s, 0, u"L1"_s), batch(u"B-there-5"_s, 5, u"L2"_s),
            batch(u"B-nowhere-3"_s, 3, std::nullopt)};
        QList<ProductVariationModel> offered;
        std::optional<ProductVariationModel> answer;
        bool answered = false;
        c.batchPicker = [&](ProductModel, QList<ProductVariationModel> candidates)
            -> QCoro::Task<std::optional<ProductVariationModel>> {
            offered = candidates;
            while (!answered)
                co_await QCoro::sleepFor(std::chrono::milliseconds(10));
            co_return answer;
        };
        bool placed = true;
        bool done = false;
        QCoro::connect(c.addProductHandlerMobile(three), &c, [&](bool result) {
            placed = result;
            done = true;
        });
        QTRY_COMPARE(offered.size(), 1);
        QCOMPARE(offered.first().id, std::optional<QString>(u"B-nowhere-3"_s));
        QTest::qWait(50);
        QVERIFY(c.itemLines.isEmpty());
        answer = offered.first();
        answered = true;
        QTRY_VERIFY(done);
        QVERIFY(placed);
        QCOMPARE(c.itemLines.size(), 1);
        QCOMPARE(c.itemLines.at(0).variations.first().id, std::optional<QString>(u"B-nowhere-3"_s));

        // Left without a choice: nothing changes.
        answer.reset();
        done = false;
        QCoro::connect(c.addProductHandlerMobile(three), &c, [&](bool result) {
            placed = result;
            done = true;
        });
        QTRY_VERIFY(done);
        QVERIFY(!placed);
        QCOMPARE(c.itemLines.size(), 1);

        ToastRecorder toasts;
        QVERIFY(c.selectProductHandler(product(u"P1"_s)));
        QCOMPARE(c.staticProductLine().unitCostBeforeTax.text, u"100.00"_s);
        // A cost that is no number yet is named, and nothing is added.
        c.setLineText(true, -1, &PurchaseLine::unitCostBeforeTax, u"."_s);
        QVERIFY(!QCoro::waitFor(c.confirmAddProductHandler(true, -1)));
        QCOMPARE(c.itemLines.size(), 1);
        ProductModel bare = product(u"P9"_s);
        bare.variationLines = QList<ProductVariationModel>{};
        QVERIFY(!c.selectProductHandler(bare));
        QCOMPARE(toasts.texts(), (QStringList{u"Enter a valid number in Unit Cost (Before Tax)"_s,
                                              u"This product is not available for sale"_s}));
    }

    // Minus takes a unit off, and the last unit's minus the line; plus on a variable product is
    // refused.
    void steps_data()
    {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("1.5") << u"1.5"_s << QStringList{u"0.5"_s};
        QTest::newRow("1.0") << u"1.0"_s << QStringList{};
        QTest::newRow("2") << u"2"_s << QStringList{u"1.0"_s};
    }
    void steps()
    {
        QFETCH(QString, quantity);
        QFETCH(QStringList, after);
        auto c = ready({{u"P1"_s, quantity}});
        QVERIFY(c);
        c->decrement(0);
        QCOMPARE(quantities(*c), after);

        ToastRecorder toasts;
        auto v = ready({{u"P2"_s, u"1"_s}});
        QVERIFY(v);
        v->itemLines.update(
            [](QList<PurchaseLine> &lines) { lines[0].product->isVariable = true; });
        v->increment(0);
        QCOMPARE(quantities(*v), QStringList{u"1"_s});
        QCOMPARE(toasts.texts(), QStringList{u"We can't do that"_s});
    }

    // Lines of 4 and 6 at 100 under LGST 18 (1180.00, tax 180.00), discount 20 and freight 50,
    // a return of a purchase: the writer's keys in order, marked paid with no payments, the
    // unit figures of each line and its one batch; the screen closes and says so.
    void newReturn()
    {
        PurchaseModel purchase = storedPurchase();
        purchase.itemLines = QList<purchase_model::ItemLine>{};
        auto c = ready({{u"P1"_s, u"4"_s}, {u"P2"_s, u"6"_s}}, u"100"_s,
                       route_args::AddExpensePurchaseReturn{false, purchase});
        QVERIFY(c);
        c->supplier.setValue(supplier());
        c->purchaseDateController.setValue(QDate(2025, 3, 5));
        c->discountController.setValue(u"20"_s);
        c->freightChargesController.setValue(u"50"_s);
        transaction_model::ProjectLine split;
        ProjectModel project;
        project.id = u"J1"_s;
        split.project = project;
        split.amount = 1210;
        c->projectLines.assign({split});
        ToastRecorder toasts;
        const boost::json::object body = saved(*c, u"POST"_s);
        QCOMPARE(bodyKeys(body), documentKeys);
        const QByteArray raw = m_fixture->server().requests().last().body;
        for (const char *expected :
             {"\"_id\":null,", "\"isPurchaseReturn\":true", "\"status\":\"final\"",
              "\"type\":\"Return\"", "\"paymentStatus\":\"paid\"", "\"isPaid\":true",
              "\"finalTotal\":1210.0,", "\"taxValue\":180.0,", "\"taxableValue\":1030.0,",
              "\"discount\":20.0,", "\"freightCharges\":50.0,", "\"dueAmount\":0.0,",
              "\"roundOffAmount\":0.0,", "\"paymentLines\":[]", "\"ogPurchaseId\":\"E1\"",
              "\"taxData\":null,", "\"voucherSeries\":null}", "\"voucherNo\":null,"})
            QVERIFY2(raw.contains(expected), expected);
        QCOMPARE(jsonText(body.at("location")), u"L1"_s);
        QCOMPARE(jsonText(body.at("purchaseDate")),
                 QDateTime(QDate(2025, 3, 5),
                           QTime(c->openedAt.time().hour(), c->openedAt.time().minute()))
                     .toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s));
        QCOMPARE(body.at("projectLines").as_array().size(), 1u);
        const boost::json::object &line = body.at("itemLines").as_array().at(0).as_object();
        QVERIFY(line.at("qty").is_null());
        QCOMPARE(jsonNumber(line.at("unit_price_exc_tax")), 100.0);
        QCOMPARE(jsonNumber(line.at("item_tax")), 18.0);
        QCOMPARE(jsonNumber(line.at("unit_price_inc_tax")), 118.0);
        const boost::json::array &batches = line.at("variations").as_array();
        QCOMPARE(batches.size(), 1u);
        const boost::json::object &sent = batches.at(0).as_object();
        QCOMPARE(jsonNumber(sent.at("inStock")), 4.0);
        QVERIFY(sent.at("purchaseQty").is_null());
        QCOMPARE(jsonText(sent.at("_id")), u"P1-v"_s);
        QCOMPARE(jsonText(sent.at("location")), u"L1"_s);
        QCOMPARE(toasts.texts(), QStringList{u"Purchase Return added successfully"_s});
    }

    // An edit sends the stored return's id, its purchase and its location.
    void editedReturn()
    {
        PurchaseModel stored = storedPurchase();
        stored.id = u"R1"_s;
        stored.ogPurchaseId = u"E1"_s;
        auto c = ready({}, u"100"_s, route_args::AddExpensePurchaseReturn{true, stored});
        QVERIFY(c);
        ToastRecorder toasts;
        const boost::json::object body = saved(*c, u"PATCH"_s);
        QVERIFY(!body.empty());
        QCOMPARE(jsonText(body.at("_id")), u"R1"_s);
        QCOMPARE(jsonText(body.at("ogPurchaseId")), u"E1"_s);
        QCOMPARE(jsonText(body.at("location")), u"L2"_s);
        QCOMPARE(body.at("itemLines").as_array().size(), 3u);
        QCOMPARE(toasts.texts(), QStringList{u"Purchase Return Updated successfully"_s});
    }

    // The whole body, byte for byte, as recorded before the entry changed shape: a return of a
    // purchase typed in two lines with a discount, freight and a split; the edit of a stored
    // return of three lines with one quantity lowered.
    void recordedBodies_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::newRow("expense_purchase_return_lgst") << false;
        QTest::newRow("expense_purchase_return_edit") << true;
    }
    void recordedBodies()
    {
        QFETCH(bool, edit);
        PurchaseModel stored = storedPurchase();
        std::unique_ptr<AddExpensePurchaseReturnController> c;
        if (edit) {
            stored.id = u"R1"_s;
            stored.ogPurchaseId = u"E1"_s;
            stored.voucherNo = u"EPR-2"_s;
            c = ready({}, u"100"_s, route_args::AddExpensePurchaseReturn{true, stored});
            QVERIFY(c);
            c->setLineText(false, 0, &PurchaseLine::quantity, u"1"_s);
            c->subTotalAmountHandler(false, 0);
        } else {
            stored.itemLines = QList<purchase_model::ItemLine>{};
            c = ready({{u"P1"_s, u"4"_s}, {u"P2"_s, u"1.5"_s}}, u"40.5"_s,
                      route_args::AddExpensePurchaseReturn{false, stored});
            QVERIFY(c);
            c->supplier.setValue(supplier());
            c->purchaseDateController.setValue(QDate(2025, 3, 5));
            c->discountController.setValue(u"2.5"_s);
            c->freightChargesController.setValue(u"5"_s);
            transaction_model::ProjectLine split;
            ProjectModel project;
            project.id = u"J1"_s;
            split.project = project;
            split.amount = 100;
            c->projectLines.assign({split});
        }
        QVERIFY(!saved(*c, edit ? u"PATCH"_s : u"POST"_s).empty());
        // Dated at the opening's minute, an edit too.
        const QByteArray raw = golden_body::maskedMinute(m_fixture->server().requests().last().body,
                                                         u"purchaseDate"_s);
        QCOMPARE(raw, golden_body::of(QString::fromLatin1(QTest::currentDataTag()), raw));
    }

    // What is refused before anything is sent, naming what to mend.
    void refusals_data()
    {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("withSupplier");
        QTest::addColumn<QString>("message");
        QTest::newRow("quantity 0")
            << u"0"_s << QString() << true << u"Enter a quantity above 0 in line 1"_s;
        for (const char *figure : {".", "-", "1e5"})
            QTest::addRow("quantity \"%s\"", figure)
                << QString::fromLatin1(figure) << QString() << true
                << u"Enter a valid number in Qty of line 1"_s;
        QTest::newRow("31-02-2025")
            << u"1"_s << u"31-02-2025"_s << true << u"Enter a valid date in Date"_s;
        QTest::newRow("no supplier")
            << u"1"_s << QString() << false << u"Please select a supplier first"_s;
    }
    void refusals()
    {
        QFETCH(QString, quantity);
        QFETCH(QString, date);
        QFETCH(bool, withSupplier);
        auto c = ready({{u"P1"_s, u"1"_s}});
        QVERIFY(c);
        c->setLineText(false, 0, &PurchaseLine::quantity, quantity);
        if (!date.isEmpty())
            c->purchaseDateController.setEntryInvalid(true, date);
        if (!withSupplier)
            c->supplier.setValue(std::nullopt);
        ToastRecorder toasts;
        const boost::json::object body = saved(*c, u"POST"_s);
        QVERIFY(body.empty());
        QVERIFY(m_fixture->server().requests().isEmpty());
        QTEST(toasts.texts().value(0), "message");
    }

    // An expense return whose answer never came is kept and looked for among the supplier's
    // latest expense returns before it is sent again.
    void unansweredReturn_data() { unanswered_save::rows(); }
    void unansweredReturn()
    {
        QFETCH(bool, open);
        auto c = ready({{u"P1"_s, u"1"_s}});
        QVERIFY(c);
        unanswered_save::Answers answers{open};
        c->askOpenSaved = unanswered_save::openHook<PurchaseModel>(answers);
        c->askCheckAgain = unanswered_save::againHook(answers);
        unanswered_save::check(
            *m_fixture,
            {.post = u"expense-purchase/return"_s,
             .lookUp = u"expense-purchase/search"_s,
             .timedOut = u"The server did not answer in time: the expense purchase return may "
                         u"have been saved. Check the expense purchase returns list before "
                         u"saving it again."_s,
             .found = u"NO-0107 may be this return. Open it instead?"_s,
             .checkFailed = u"Could not check whether the return was saved. Check again?"_s,
             .save = [&] { return c->saveSaleHandler(); },
             .narrowedBy = {{u"type"_s, u"Return"_s}, {u"supplier"_s, u"S1"_s}}},
            answers, [&] { return c->itemLines.size() == 1; });
    }

    // A second save while the first is under way sends nothing; a refused one keeps the screen
    // and its lines, and may be tried again.
    void oneSaveAtATime()
    {
        auto c = ready({{u"P1"_s, u"1"_s}});
        QVERIFY(c);
        m_fixture->server().onJson(u"POST"_s, u"expense-purchase/return"_s, 200,
                                   R"({"success":false,"message":"Locked"})", 200);
        m_fixture->server().clearRequests();
        bool first = true;
        bool second = true;
        int done = 0;
        QCoro::connect(c->saveSaleHandler(), c.get(), [&](bool ok) {
            first = ok;
            ++done;
        });
        QCoro::connect(c->saveSaleHandler(), c.get(), [&](bool ok) {
            second = ok;
            ++done;
        });
        QTRY_COMPARE(done, 2);
        QVERIFY(!first && !second);
        QCOMPARE(m_fixture->server().requests().size(), 1);
        QCOMPARE(c->itemLines.size(), 1);
    }
};

ORVANE_TEST_MAIN(TstExpensePurchaseReturn)
#include "tst_expense_purchase_return.moc"
