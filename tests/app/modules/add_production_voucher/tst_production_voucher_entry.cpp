// A production voucher as its entry makes it: a new voucher's first figures, Generate's refusals
// in their order (no bill, a bill that makes nothing, no unit, a quantity that is no number), the
// lines and their inputs, a line edit and the batches it is taken from, and the save: the
// checks (empty lists, no location, a day that is no day), the body's keys in their order with
// "isCompleted" true only for "Completed", Save once at a time, an edit that leaves the list's
// voucher alone, and the opener's reload however the entry goes.
#include "app/modules/add_production_voucher/controllers/add_production_voucher_controller.h"
#include "app/routes/arguments/manufacturing.h"
#include "support/fake_server.h"
#include "support/session_fixture.h"
#include "support/shop_session.h"
#include "support/test_main.h"

#include <boost/json.hpp>

#include <QDate>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;
using production_voucher_model::Variation;

namespace {

ProductModel entryProduct(const QString &id)
{
    ProductModel p;
    p.id = id;
    p.name = u"Item "_s + id;
    p.sku = u"SKU-"_s + id;
    p.isStockManaged = true;
    p.isEnabled = true;
    p.isVariable = false;
    p.isPriceFixed = false;
    return p;
}

BillOfMaterialModel entryBill(double outQty = 4)
{
    BillOfMaterialModel b;
    b.id = u"B1"_s;
    b.name = u"Spice box"_s;
    b.outQty = outQty;
    b.outProduct = entryProduct(u"OUT"_s);
    UnitModel unit;
    unit.id = u"U1"_s;
    unit.name = u"Numbers"_s;
    b.outUnit = unit;
    b.expensesPerUnit = 10;
    b.rawMaterials = {{.item = entryProduct(u"R1"_s), .quantity = 3, .rate = std::nullopt},
                      {.item = std::nullopt, .quantity = 1, .rate = std::nullopt}};
    return b;
}

Variation entryBatch(const QString &id, double quantity, double purchase)
{
    ProductVariationModel line;
    line.id = id;
    line.purchasePriceExc = purchase;
    line.inStock = 10;
    Variation v;
    v.variation = line;
    v.quantity = quantity;
    v.availableStock = 10;
    return v;
}

QStringList bodyKeys(const QByteArray &body)
{
    QStringList keys;
    const boost::json::value parsed = boost::json::parse(body.toStdString());
    for (const auto &entry : parsed.as_object())
        keys.append(QString::fromStdString(std::string(entry.key())));
    return keys;
}

boost::json::object bodyOf(const QByteArray &body)
{
    return boost::json::parse(body.toStdString()).as_object();
}

} // namespace

class TstProductionVoucherEntry : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;

    FakeServer &server() { return m_fixture->server(); }
    QStringList toasts() { return m_fixture->toasts().texts(); }
    // A new voucher of the bill of 4 for 2, generated.
    static void generated(AddProductionVoucherController &c)
    {
        c.onInit(route_args::AddProductionVoucher{});
        c.setBom(entryBill());
        c.quantityController.setValue(u"2"_s);
        QVERIFY(c.generateButtonHandler());
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(shop_session::start(*m_fixture));
        m_fixture->toasts().clear();
    }
    void cleanup() { m_fixture.reset(); }

    // Today in both dates, the selected location in both, "Completed", "1", "0" and no costs.
    void aNewVoucher()
    {
        AddProductionVoucherController c;
        c.onInit(route_args::AddProductionVoucher{});
        const QString today = QDate::currentDate().toString(u"dd-MM-yyyy"_s);
        QCOMPARE(c.startDateController().toString(u"dd-MM-yyyy"_s), today);
        QCOMPARE(c.endDateController().toString(u"dd-MM-yyyy"_s), today);
        QVERIFY(c.voucher().sourceLocation);
        QCOMPARE(c.voucher().sourceLocation->id, c.voucher().targetLocation->id);
        QVERIFY(!c.voucher().sourceLocation->id.value_or(QString()).isEmpty());
        QCOMPARE(c.status(), u"Completed"_s);
        QCOMPARE(c.quantityController(), u"1"_s);
        QCOMPARE(c.addExpensesController(), u"0"_s);
        QCOMPARE(c.totalCostText(), u"0.00"_s);
        QCOMPARE(c.costPerUnitText(), u"0.00"_s);
        QCOMPARE(c.title(), u"Add Production Voucher"_s);
    }

    // Generate's refusals, each sending nothing and making no line.
    void generateRefuses_data()
    {
        QTest::addColumn<bool>("withBill");
        QTest::addColumn<double>("outQty");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("fieldError");
        QTest::newRow("no bill") << false << 4.0 << u"2"_s
                                 << u"Please fill all the required fields (*)"_s << QString();
        QTest::newRow("quantity 0")
            << true << 4.0 << u"0"_s << u"Atleast One Unit Should be Generated"_s << QString();
        QTest::newRow("quantity empty")
            << true << 4.0 << QString() << u"Atleast One Unit Should be Generated"_s << QString();
        QTest::newRow("bill of 0")
            << true << 0.0 << u"2"_s << u"The bill of materials makes nothing: its quantity is 0"_s
            << QString();
        QTest::newRow("quantity no number")
            << true << 4.0 << u"2x"_s << QString() << u"Enter a valid number"_s;
    }
    void generateRefuses()
    {
        QFETCH(bool, withBill);
        QFETCH(double, outQty);
        QFETCH(QString, quantity);
        QFETCH(QString, toast);
        QFETCH(QString, fieldError);
        AddProductionVoucherController c;
        c.onInit(route_args::AddProductionVoucher{});
        if (withBill)
            c.setBom(entryBill(outQty));
        c.quantityController.setValue(quantity);
        QVERIFY(!c.generateButtonHandler());
        QCOMPARE(toasts(), toast.isEmpty() ? QStringList{} : QStringList{toast});
        QCOMPARE(c.fieldErrors().value(u"Quantity*"_s), fieldError);
        QVERIFY(c.voucher().consumedLines.isEmpty());
        QVERIFY(c.voucher().generatedLines.isEmpty());
    }

    // A bill of 4 for 2: the raw line of 3 consumed at 1.5 ("1.50", "0"), the line without
    // product told, the output at "2.00" and rated at the cost per unit with the bill's
    // expenses in; a Used edit moves the line and the costs, and marks the line's batches short.
    void generateAndEditALine()
    {
        AddProductionVoucherController c;
        generated(c);
        QCOMPARE(toasts(), QStringList{u"Skiped, Item Not Found (2)"_s});
        QCOMPARE(c.voucher().consumedLines.size(), 1);
        QCOMPARE(c.usedTexts, QStringList{u"1.50"_s});
        QCOMPARE(c.wastageTexts, QStringList{u"0"_s});
        QCOMPARE(c.producedTexts, QStringList{u"2.00"_s});
        QCOMPARE(c.voucher().expensesPerUnit, std::optional(10.0));
        QCOMPARE(c.totalCostText(), u"20.00"_s);
        QCOMPARE(c.voucher().generatedLines.first().rate, std::optional(10.0));
        QVERIFY(c.voucher().consumedLines.first().variationsPending);

        QVERIFY(c.applyBatchResult(0, {entryBatch(u"A"_s, 1, 10.25), entryBatch(u"B"_s, 0.5, 11)}));
        QVERIFY(!c.voucher().consumedLines.first().variationsPending);
        QCOMPARE(c.voucher().consumedLines.first().rate, std::optional(11.0));
        QCOMPARE(c.totalCostText(), u"36.50"_s);
        QCOMPARE(c.voucher().generatedLines.first().rate, std::optional(18.25));

        c.handleConsumedProductQtyChange(0, u"1.50"_s, u"1"_s);
        QCOMPARE(c.voucher().consumedLines.first().quantity, std::optional(2.5));
        QVERIFY(c.voucher().consumedLines.first().variationsPending);
        m_fixture->toasts().clear();
        QVERIFY(!c.applyBatchResult(0, {entryBatch(u"A"_s, 1, 10)}));
        QCOMPARE(toasts(),
                 QStringList{u"Quantity Mismatch, Total Variations Quantity Should be 2.5"_s});
        QCOMPARE(c.voucher().consumedLines.first().variations.size(), 2);

        c.handleConsumedProductQtyChange(0, u"1..5"_s, u"1"_s);
        QCOMPARE(c.fieldErrors().value(u"Used Qty 1"_s), u"Enter a valid number"_s);
        QCOMPARE(c.voucher().consumedLines.first().quantity, std::optional(2.5));

        c.handleOutProductQtyChange(0, u"3"_s);
        QCOMPARE(c.quantityController(), u"3"_s);
    }

    // What Save refuses, in its order, sending nothing.
    void saveRefuses_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("field");
        QTest::newRow("no lines") << u"lines"_s << u"Genrated and Consumed Lists Are Empty"_s
                                  << QString();
        QTest::newRow("no target")
            << u"target"_s << u"Please fill all the required fields (*)"_s << QString();
        QTest::newRow("no such day") << u"day"_s << QString() << u"Start Date*"_s;
        QTest::newRow("quantity 0") << u"quantity"_s << QString() << u"Quantity*"_s;
        QTest::newRow("expenses no number") << u"expenses"_s << QString() << u"Add. Expenses"_s;
    }
    void saveRefuses()
    {
        QFETCH(QString, what);
        QFETCH(QString, toast);
        QFETCH(QString, field);
        AddProductionVoucherController c;
        if (what == u"lines"_s)
            c.onInit(route_args::AddProductionVoucher{});
        else
            generated(c);
        m_fixture->toasts().clear();
        if (what == u"target"_s)
            c.voucher.update([](ProductionVoucherModel &v) { v.targetLocation.reset(); });
        if (what == u"day"_s)
            c.startDateController.setEntryInvalid(true, u"31-02-2025"_s);
        if (what == u"quantity"_s)
            c.quantityController.setValue(u"0"_s);
        if (what == u"expenses"_s)
            c.addExpensesController.setValue(u"."_s);
        QVERIFY(!QCoro::waitFor(c.saveHandler()));
        QCOMPARE(toasts(), toast.isEmpty() ? QStringList{} : QStringList{toast});
        if (!field.isEmpty())
            QVERIFY(!c.fieldErrors().value(field).isEmpty());
        QVERIFY(server().requests().isEmpty() ||
                !server().lastRequest(u"POST"_s, u"manufacturing/voucher/create"_s));
    }

    // The body: the keys in the record's order, days at local midnight, "isCompleted" true only
    // for "Completed", no batch-only notes; Save once at a time, "Success" once the entry went,
    // and the opener's reload after it.
    void aNewVoucherIsSent_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("completed");
        QTest::newRow("Completed") << u"Completed"_s << true;
        QTest::newRow("Rejected") << u"Rejected"_s << false;
        QTest::newRow("Pending") << u"Pending"_s << false;
    }
    void aNewVoucherIsSent()
    {
        QFETCH(QString, status);
        QFETCH(bool, completed);
        server().onJson(u"POST"_s, u"manufacturing/voucher/create"_s, 201, R"({"success":true})",
                        300);
        bool reloaded = false;
        {
            AddProductionVoucherController c;
            c.onInit(route_args::AddProductionVoucher{.onClose = [&reloaded] { reloaded = true; }});
            c.setBom(entryBill());
            c.quantityController.setValue(u"2"_s);
            QVERIFY(c.generateButtonHandler());
            QVERIFY(c.applyBatchResult(0, {entryBatch(u"A"_s, 1.5, 10)}));
            c.status.setValue(status);
            c.startDateController.setValue(QDate(2025, 3, 5));
            c.endDateController.setValue(QDate(2025, 3, 6));
            m_fixture->toasts().clear();
            bool first = false;
            QCoro::connect(c.saveHandler(), &c, [&first](bool saved) { first = saved; });
            QTRY_VERIFY(c.isLoading());
            QVERIFY(!QCoro::waitFor(c.saveHandler()));
            QTRY_VERIFY(first);
            QCOMPARE(m_fixture->requestsTo(u"POST"_s, u"manufacturing/voucher/create"_s).size(), 1);
            QCOMPARE(toasts(), QStringList{u"Success"_s});
            QVERIFY(!reloaded);
        }
        QVERIFY(reloaded);
        const QByteArray sent =
            server().lastRequest(u"POST"_s, u"manufacturing/voucher/create"_s)->body;
        QCOMPARE(bodyKeys(sent), (QStringList{u"business"_s,
                                              u"_id"_s,
                                              u"sourceLocation"_s,
                                              u"targetLocation"_s,
                                              u"voucherNo"_s,
                                              u"startDate"_s,
                                              u"endDate"_s,
                                              u"status"_s,
                                              u"isCompleted"_s,
                                              u"narration"_s,
                                              u"staff"_s,
                                              u"bom"_s,
                                              u"addExpenses"_s,
                                              u"totalQuantityProduced"_s,
                                              u"totalQuantityConsumed"_s,
                                              u"expensesPerUnit"_s,
                                              u"totalProductionValue"_s,
                                              u"costPerUnit"_s,
                                              u"totalCost"_s,
                                              u"consumedLines"_s,
                                              u"generatedLines"_s,
                                              u"addedBy"_s}));
        const boost::json::object body = bodyOf(sent);
        QCOMPARE(body.at("isCompleted").as_bool(), completed);
        QCOMPARE(QString::fromStdString(std::string(body.at("status").as_string())), status);
        QCOMPARE(QString::fromStdString(std::string(body.at("startDate").as_string())),
                 u"2025-03-05T00:00:00.000"_s);
        QCOMPARE(body.at("totalCost").to_number<double>(), 35.0);
        QCOMPARE(body.at("costPerUnit").to_number<double>(), 17.5);
        QVERIFY(body.at("voucherNo").is_null());
        const boost::json::object line = body.at("consumedLines").as_array().at(0).as_object();
        QStringList lineKeys;
        for (const auto &entry : line)
            lineKeys.append(QString::fromStdString(std::string(entry.key())));
        QCOMPARE(lineKeys, (QStringList{u"item"_s, u"variations"_s, u"quantity"_s, u"wastage"_s,
                                        u"rate"_s, u"variation"_s}));
        const boost::json::object taken = line.at("variations").as_array().at(0).as_object();
        QVERIFY(!taken.contains("availableStock"));
        QVERIFY(!sent.contains("isBatchMismatch"));
        QVERIFY(!sent.contains("variationsPending"));
    }

    // An edit: its lines' inputs worked back, "Edit Production Voucher", PATCH to its id; a
    // refused save leaves the opener's voucher as it was.
    void anEdit()
    {
        ProductionVoucherModel stored;
        stored.id = u"v7"_s;
        stored.voucherNo = u"PV-7"_s;
        LocationModel here;
        here.id = u"L1"_s;
        here.name = u"Main"_s;
        stored.sourceLocation = here;
        stored.targetLocation = here;
        stored.startDate = DateTimeValue::local(QDate(2025, 3, 5).startOfDay());
        stored.endDate = stored.startDate;
        stored.bom = entryBill();
        stored.totalQuantityProduced = 2;
        stored.addExpenses = 0;
        production_voucher_model::EdLine consumed;
        consumed.item = entryProduct(u"R1"_s);
        consumed.quantity = 5;
        consumed.wastage = 1;
        consumed.rate = 10;
        stored.consumedLines = {consumed};
        production_voucher_model::EdLine made;
        made.item = entryProduct(u"OUT"_s);
        made.quantity = 2;
        made.rate = 25;
        stored.generatedLines = {made};
        const ProductionVoucherModel opener = stored;

        server().onJson(u"PATCH"_s, u"manufacturing/voucher/update/*"_s, 400,
                        R"({"response":"Locked"})");
        AddProductionVoucherController c;
        c.onInit(route_args::AddProductionVoucher{.isEdit = true, .voucher = stored});
        QCOMPARE(c.title(), u"Edit Production Voucher"_s);
        QCOMPARE(c.usedTexts, QStringList{u"4.0"_s});
        QCOMPARE(c.wastageTexts, QStringList{u"1.0"_s});
        QCOMPARE(c.startDateController().toString(u"dd-MM-yyyy"_s), u"05-03-2025"_s);
        QCOMPARE(c.status(), u"Completed"_s);
        c.narrationController.setValue(u"changed"_s);
        m_fixture->toasts().clear();
        QVERIFY(!QCoro::waitFor(c.saveHandler()));
        QCOMPARE(m_fixture->requestsTo(u"PATCH"_s, u"manufacturing/voucher/update/v7"_s).size(), 1);
        // The refusal told once, in the server's words.
        QCOMPARE(toasts(), QStringList{u"Locked"_s});
        QVERIFY(!c.voucher().narration.has_value());
        QCOMPARE(stored, opener);
    }
};

ORVANE_TEST_MAIN(TstProductionVoucherEntry)
#include "tst_production_voucher_entry.moc"
