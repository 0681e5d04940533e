// A landed cost voucher as the entry makes it: the expenses spread by quantity and by amount
// (a table of cases, a zero divisor refused), the check of what the items carry at 4 decimals,
// the purchases and their items, the expense lines, a typed charge moving its landed cost, the
// refusals before anything is sent, the voucher the server receives (all its keys in the
// writer's order), an edit updated by its id at its own location, and the opener told on close.
#include "app/modules/add_landed_cost_voucher/controllers/add_landed_cost_voucher_controller.h"
#include "app/modules/add_landed_cost_voucher/controllers/landed_cost_distribution.h"
#include "support/golden_body.h"
#include "support/shop_session.h"
#include "support/test_main.h"
#include "support/unanswered_save.h"

#include <QTest>
#include <boost/json.hpp>

#include <QCoroTask>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(QList<landed_cost::Item>)

namespace {

// A purchase of `lines` (quantity, unit cost), each a product of one variation.
PurchaseModel landedPurchase(const QString &id, QList<std::pair<double, double>> lines)
{
    PurchaseModel p;
    p.id = id;
    p.voucherNo = u"PUR-"_s + id;
    AccountModel supplier;
    supplier.id = u"S-"_s + id;
    supplier.name = u"Supplier "_s + id;
    p.supplier = supplier;
    p.finalTotal = 1180;
    QList<purchase_model::ItemLine> items;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        purchase_model::ItemLine line;
        ProductModel product;
        product.id = id + u"-P"_s + QString::number(i);
        product.name = u"Item "_s + QString::number(i);
        product.sku = u"SKU"_s + QString::number(i);
        line.product = product;
        ProductVariationModel v;
        v.id = product.id.value() + u"-V"_s;
        line.variations = QList<ProductVariationModel>{v};
        line.qty = lines[i].first;
        line.unitPriceExcTax = lines[i].second;
        items.append(line);
    }
    p.itemLines = items;
    return p;
}

AccountModel landedAccount(const QString &id)
{
    AccountModel a;
    a.id = id;
    a.name = u"Account "_s + id;
    return a;
}

QStringList keysOf(const boost::json::object &object)
{
    QStringList keys;
    for (const auto &entry : object)
        keys.append(QString::fromUtf8(entry.key().data(), qsizetype(entry.key().size())));
    return keys;
}

const QStringList landedKeys{u"_id"_s,          u"location"_s,      u"date"_s,
                             u"voucherNo"_s,    u"voucherSeries"_s, u"narration"_s,
                             u"finalTotal"_s,   u"addedBy"_s,       u"amountDistributionMethod"_s,
                             u"voucherLines"_s, u"itemLines"_s,     u"sundryLines"_s,
                             u"totalItems"_s,   u"totalQty"_s};

} // namespace

class TstLandedCostEntry : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;

    // A and B of the same purchase, expenses of 100 in one line.
    void prepare(AddLandedCostVoucherController &c)
    {
        c.onInit(route_args::AddLandedCostVoucher{});
        c.selectedPurchase.setValue(landedPurchase(u"1"_s, {{2, 10}, {3, 20}}));
        QVERIFY(c.addPurchaseLineHandler());
        QVERIFY(c.generateItemsListHandler());
        c.crAccount.setValue(landedAccount(u"CR"_s));
        c.drAccount.setValue(landedAccount(u"DR"_s));
        c.amountController.setValue(u"100"_s);
        c.lineNarrationController.setValue(u"Freight"_s);
        QVERIFY(c.addExpenseLineHandler());
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(shop_session::start(*m_fixture));
    }
    void cleanup() { m_fixture.reset(); }

    // Expenses of 100 over A (2 at 10) and B (3 at 20), and the divisors of 0.
    void theExpensesAreSpread_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QList<landed_cost::Item>>("items");
        QTest::addColumn<QList<double>>("charges");
        QTest::addColumn<QList<double>>("landed");
        QTest::addColumn<bool>("refused");
        const QList<landed_cost::Item> ab{{2, 10}, {3, 20}};
        QTest::newRow("by quantity")
            << u"Quantity"_s << ab << QList<double>{20, 20} << QList<double>{30, 40} << false;
        QTest::newRow("by amount")
            << u"Amount"_s << ab << QList<double>{12.5, 25} << QList<double>{22.5, 45} << false;
        QTest::newRow("manual spreads nothing")
            << u"Manual"_s << ab << QList<double>{0, 0} << QList<double>{0, 0} << false;
        QTest::newRow("no quantity at all") << u"Quantity"_s << QList<landed_cost::Item>{{0, 10}}
                                            << QList<double>{} << QList<double>{} << true;
        QTest::newRow("no value at all") << u"Amount"_s << QList<landed_cost::Item>{{2, 0}}
                                         << QList<double>{} << QList<double>{} << true;
        QTest::newRow("a line without quantity by amount")
            << u"Amount"_s << QList<landed_cost::Item>{{2, 10}, {0, 5}} << QList<double>{}
            << QList<double>{} << true;
    }
    void theExpensesAreSpread()
    {
        QFETCH(QString, method);
        QFETCH(QList<landed_cost::Item>, items);
        QFETCH(QList<double>, charges);
        QFETCH(QList<double>, landed);
        QFETCH(bool, refused);
        const landed_cost::Spread spread = landed_cost::distribute(method, 100, items);
        QCOMPARE(!spread.refusal.isEmpty(), refused);
        QList<double> c;
        QList<double> l;
        for (const landed_cost::Item &item : spread.items) {
            c.append(item.charge);
            l.append(item.landed);
        }
        QCOMPARE(c, charges);
        QCOMPARE(l, landed);
        if (!refused && method != u"Manual")
            QVERIFY(landed_cost::carriesExpenses(100, spread.items));
    }

    // What the items carry against expenses of 100, both at 4 decimals.
    void theTotalsAreComparedAtFourDecimals_data()
    {
        QTest::addColumn<QList<landed_cost::Item>>("items");
        QTest::addColumn<bool>("carried");
        const auto charged = [](double a, double b) {
            return QList<landed_cost::Item>{{2, 10, a}, {3, 20, b}};
        };
        QTest::newRow("12.5 and 25") << charged(12.5, 25) << true;
        QTest::newRow("12.5 and 24.99") << charged(12.5, 24.99) << false;
        QTest::newRow("100.00004") << QList<landed_cost::Item>{{1, 10, 100.00004}} << true;
        QTest::newRow("100.0001") << QList<landed_cost::Item>{{1, 10, 100.0001}} << false;
    }
    void theTotalsAreComparedAtFourDecimals()
    {
        QFETCH(QList<landed_cost::Item>, items);
        QFETCH(bool, carried);
        QCOMPARE(landed_cost::carriesExpenses(100, items), carried);
    }

    // The lines: a purchase chosen twice is refused, its items listed with their costs, the
    // expense rules, "Manual" and a typed charge that moves the landed cost.
    void theLinesAreEntered()
    {
        AddLandedCostVoucherController c;
        c.onInit(route_args::AddLandedCostVoucher{});
        QCOMPARE(c.title(), u"Add New Landed Cost Voucher"_s);
        QCOMPARE(c.amountDistributionMethod(), u"Quantity"_s);
        QCOMPARE(c.purchaseQuery(),
                 (api::Query{{u"supplier"_s, QString()}, {u"type"_s, u"Purchase"_s}}));
        m_fixture->toasts().clear();
        QVERIFY(!c.addPurchaseLineHandler());
        QVERIFY(!c.generateItemsListHandler());
        c.selectedSupplier.setValue(landedAccount(u"S-1"_s));
        QCOMPARE(c.purchaseQuery().first().second, u"S-1"_s);
        c.selectedPurchase.setValue(landedPurchase(u"1"_s, {{2, 10}, {3, 20}}));
        QVERIFY(c.addPurchaseLineHandler());
        QVERIFY(!c.selectedPurchase());
        c.selectedPurchase.setValue(landedPurchase(u"1"_s, {{2, 10}, {3, 20}}));
        QVERIFY(!c.addPurchaseLineHandler());
        QCOMPARE(c.purchaseLines.size(), 1);
        QCOMPARE(c.purchaseLines.at(0).accountId, u"S-1"_s);
        QCOMPARE(c.totalPurchaseAmount(), 1180.0);
        QVERIFY(c.generateItemsListHandler());
        QCOMPARE(c.itemLines.size(), 2);
        QCOMPARE(c.itemLines.at(1).item.variations, QList<QString>{u"1-P1-V"_s});
        QCOMPARE(c.itemLines.at(1).item.landedCost, 20.0);
        QCOMPARE(c.totalItemQty(), 5.0);

        QVERIFY(!c.calculateLandedCostHandler());
        QVERIFY(!c.addExpenseLineHandler());
        c.crAccount.setValue(landedAccount(u"CR"_s));
        c.drAccount.setValue(landedAccount(u"DR"_s));
        QVERIFY(!c.addExpenseLineHandler());
        c.amountController.setValue(u"."_s);
        QVERIFY(!c.addExpenseLineHandler());
        c.amountController.setValue(u"100"_s);
        QVERIFY(c.addExpenseLineHandler());
        QVERIFY(!c.crAccount());
        QCOMPARE(c.totalExpenseAmount(), 100.0);

        c.amountDistributionMethod.setValue(u"Amount"_s);
        QVERIFY(c.calculateLandedCostHandler());
        QCOMPARE(c.itemLines.at(0).charge, u"12.5"_s);
        QCOMPARE(c.itemLines.at(1).charge, u"25"_s);
        QCOMPARE(c.itemLines.at(0).item.landedCost, 22.5);
        c.amountDistributionMethod.setValue(u"Manual"_s);
        QVERIFY(!c.calculateLandedCostHandler());
        c.setCharge(0, u"15"_s);
        QCOMPARE(c.itemLines.at(0).item.landedCost, 25.0);
        c.setCharge(0, u"."_s);
        QCOMPARE(c.itemLines.at(0).item.addCharges, 15.0);
        QCOMPARE(
            m_fixture->toasts().texts(),
            (QStringList{
                u"Select Purchase First"_s, u"Add Atleast One Purchase First"_s,
                u"This purchase is already added"_s, u"Applicable Charges / Expenses Not Found"_s,
                u"Select Cr and Dr Accounts First"_s, u"Please Enter A Valid Amount First"_s,
                u"Enter a valid number in Amount"_s,
                u"Manual Distribution Method Selected, Proceed With Manual Entry"_s}));
    }

    // Refused before anything is sent.
    void badInputIsRefused_data()
    {
        QTest::addColumn<QString>("charge");
        QTest::addColumn<bool>("badDate");
        QTest::addColumn<QString>("told");
        QTest::newRow("charges short of the expenses")
            << u"24.99"_s << false
            << u"Oops! The Total Additional Cost is not equal to Total Expenses"_s;
        for (const char *figure : {".", "-", "1e5"})
            QTest::addRow("a charge \"%s\"", figure)
                << QString::fromLatin1(figure) << false
                << u"Enter a valid number in Applicable Charges of line 2"_s;
        QTest::newRow("a date without its minutes")
            << u"25"_s << true << u"Please Enter Valid Date"_s;
    }
    void badInputIsRefused()
    {
        QFETCH(QString, charge);
        QFETCH(bool, badDate);
        QFETCH(QString, told);
        AddLandedCostVoucherController c;
        prepare(c);
        c.amountDistributionMethod.setValue(u"Manual"_s);
        c.setCharge(0, u"12.5"_s);
        c.setCharge(1, charge);
        if (badDate)
            c.dateController.setEntryInvalid(true, u"01-05-2024 10:3"_s);
        m_fixture->toasts().clear();
        QVERIFY(!QCoro::waitFor(c.saveHandler()));
        QCOMPARE(m_fixture->toasts().texts(), QStringList{told});
        QVERIFY(m_fixture->requestsTo(u"POST"_s, u"landed-cost/create"_s).isEmpty());
    }

    void refusedVoucherIsToldOnce()
    {
        auto c = std::make_unique<AddLandedCostVoucherController>();
        prepare(*c);
        QVERIFY(c->calculateLandedCostHandler());
        unanswered_save::refusedOnce(*m_fixture,
                                     {.post = u"landed-cost/create"_s,
                                      .lookUp = u"landed-cost/get"_s,
                                      .save = [&] { return c->saveHandler(); }},
                                     [&] { return c->itemLines.size() == 2; });
    }

    // A voucher whose answer never came is kept and looked for among the location's latest
    // vouchers before it is sent again.
    void unansweredVoucher_data() { unanswered_save::rows(); }
    void unansweredVoucher()
    {
        QFETCH(bool, open);
        auto c = std::make_unique<AddLandedCostVoucherController>();
        prepare(*c);
        QVERIFY(c->calculateLandedCostHandler());
        unanswered_save::Answers answers{open};
        c->askOpenSaved = unanswered_save::openHook<LandedCostVoucherModel>(answers);
        c->askCheckAgain = unanswered_save::againHook(answers);
        unanswered_save::check(
            *m_fixture,
            {.post = u"landed-cost/create"_s,
             .lookUp = u"landed-cost/get"_s,
             .timedOut =
                 u"The server did not answer in time: the landed cost voucher may have been saved. "
                 "Check the landed cost vouchers list before saving it again."_s,
             .found = u"NO-0107 may be this voucher. Open it instead?"_s,
             .checkFailed = u"Could not check whether the voucher was saved. Check again?"_s,
             .save = [&] { return c->saveHandler(); },
             .narrowedBy = {{u"location"_s, u"L1"_s}}},
            answers, [&] { return c->itemLines.size() == 2; });
    }

    // The voucher the server receives: every key in order, absent ones null and lists empty
    // where none; "Success" once it is taken; the opener is told when the screen goes.
    void aVoucherIsPosted()
    {
        m_fixture->server().onJson(u"POST"_s, u"landed-cost/create"_s, 200, R"({"success":true})");
        int told = 0;
        {
            AddLandedCostVoucherController c;
            prepare(c);
            c.callBackFunction = [&told] { ++told; };
            c.dateController.setValue(QDateTime(QDate(2024, 5, 1), QTime(10, 30)));
            QVERIFY(c.calculateLandedCostHandler());
            m_fixture->toasts().clear();
            QVERIFY(QCoro::waitFor(c.saveHandler()));
            QCOMPARE(m_fixture->toasts().texts(), QStringList{u"Success"_s});
            QCOMPARE(told, 0);
        }
        QCOMPARE(told, 1);
        const QList<FakeServer::Request> sent =
            m_fixture->requestsTo(u"POST"_s, u"landed-cost/create"_s);
        QCOMPARE(sent.size(), 1);
        // The whole body, byte for byte, as recorded before the entry changed shape.
        const QByteArray raw = sent.first().body;
        QCOMPARE(raw, golden_body::of(u"landed_cost_new"_s, raw));
        const boost::json::object body =
            boost::json::parse(sent.first().body.toStdString()).as_object();
        QCOMPARE(keysOf(body), landedKeys);
        QVERIFY(body.at("_id").is_null());
        QVERIFY(body.at("voucherNo").is_null());
        QVERIFY(body.at("totalItems").is_null());
        QCOMPARE(QString::fromStdString(std::string(body.at("date").as_string())),
                 u"2024-05-01T10:30:00.000"_s);
        QCOMPARE(QString::fromStdString(std::string(body.at("location").as_string())), u"L1"_s);
        QCOMPARE(
            QString::fromStdString(std::string(body.at("amountDistributionMethod").as_string())),
            u"Quantity"_s);
        const boost::json::object &item = body.at("itemLines").as_array().at(1).as_object();
        QCOMPARE(keysOf(item),
                 (QStringList{u"product"_s, u"variations"_s, u"quantity"_s, u"purchasePriceExc"_s,
                              u"addCharges"_s, u"landedCost"_s}));
        QCOMPARE(item.at("landedCost").to_number<double>(), 40.0);
        const boost::json::object &line = body.at("voucherLines").as_array().at(0).as_object();
        QCOMPARE(keysOf(line), (QStringList{u"voucherId"_s, u"voucherNo"_s, u"voucherType"_s,
                                            u"purchaseVoucherId"_s, u"accountId"_s, u"amount"_s,
                                            u"narration"_s}));
        const boost::json::object &expense = body.at("sundryLines").as_array().at(0).as_object();
        QVERIFY(expense.at("projectLines").as_array().empty());
        QVERIFY(expense.at("_id").is_null());
    }

    // An edit is loaded by its id, keeps the location it was made at and is updated by its id.
    void anEditIsUpdatedByItsId()
    {
        m_fixture->server().onJson(
            u"GET"_s, u"landed-cost/get/detail/LC9"_s, 200,
            R"({"success":true,"data":{"_id":"LC9","location":"L7","voucherNo":"LC-9","date":"2024-05-01T05:00:00.000Z","amountDistributionMethod":"Quantity","finalTotal":100,"voucherLines":[{"voucherId":"1","voucherNo":"PUR-1","voucherType":"Purchase Invoice","amount":1180}],"itemLines":[{"product":{"_id":"P","name":"Item","isStockManaged":true,"isEnabled":true,"isVariable":false,"isPriceFixed":false},"variations":["V"],"quantity":5,"purchasePriceExc":10,"addCharges":20,"landedCost":30}],"sundryLines":[{"amount":100,"from":{"_id":"CR","name":"Cash"},"to":{"_id":"DR","name":"Freight"}}],"totalItems":1,"totalQty":5}})");
        m_fixture->server().onJson(u"PATCH"_s, u"landed-cost/update/LC9"_s, 200,
                                   R"({"success":true})");
        AddLandedCostVoucherController c;
        c.onInit(route_args::AddLandedCostVoucher{.isEdit = true, .id = u"LC9"_s});
        QTRY_VERIFY(c.isEdit());
        QTRY_VERIFY(!c.isLoading());
        QCOMPARE(c.title(), u"Edit Landed Cost Voucher"_s);
        QCOMPARE(c.itemLines.at(0).charge, u"20"_s);
        m_fixture->toasts().clear();
        QVERIFY(QCoro::waitFor(c.saveHandler()));
        QCOMPARE(m_fixture->toasts().texts(), QStringList{u"Updated Successfully"_s});
        const QList<FakeServer::Request> sent =
            m_fixture->requestsTo(u"PATCH"_s, u"landed-cost/update/LC9"_s);
        QCOMPARE(sent.size(), 1);
        // The whole body, byte for byte, as recorded before the entry changed shape.
        const QByteArray raw = sent.first().body;
        QCOMPARE(raw, golden_body::of(u"landed_cost_edit"_s, raw));
        const boost::json::object body =
            boost::json::parse(sent.first().body.toStdString()).as_object();
        QCOMPARE(QString::fromStdString(std::string(body.at("location").as_string())), u"L7"_s);
        QCOMPARE(QString::fromStdString(std::string(body.at("voucherNo").as_string())), u"LC-9"_s);
        QCOMPARE(body.at("totalQty").to_number<double>(), 5.0);
    }
};

ORVANE_TEST_MAIN(TstLandedCostEntry)
#include "tst_landed_cost_entry.moc"
