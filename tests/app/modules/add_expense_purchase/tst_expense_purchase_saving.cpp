// An expense purchase as the server receives it: the record's keys in the writer's order, each
// line's one batch, the figures, the split and the payments; an edit that keeps what was stored;
// the one-touch payments and the Multi Pay and sheet lines; the refusals before anything is sent
// and what the screen does with the server's answer.
#include "../add_purchase/purchase_test_support.h"
#include "app/modules/add_expense_purchase/controllers/add_expense_purchase_controller.h"
#include "support/golden_body.h"
#include "support/test_main.h"
#include "support/unanswered_save.h"

#include <QTest>
#include <boost/json.hpp>

#include <QCoroTask>

using namespace Qt::StringLiterals;
using namespace purchase_test;

namespace {

ProjectModel project(const QString &id, const QString &name)
{
    ProjectModel p;
    p.id = id;
    p.name = name;
    return p;
}

transaction_model::ProjectLine split(const QString &id, double amount)
{
    transaction_model::ProjectLine line;
    line.project = project(id, u"Project "_s + id);
    line.amount = amount;
    return line;
}

} // namespace

class TstExpensePurchaseSaving : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;

    // Lines of `quantity` at `cost` before tax, one per product, under `type`.
    std::unique_ptr<AddExpensePurchaseController>
    ready(const QStringList &products, const QString &quantity = u"2"_s,
          const QString &cost = u"50"_s, std::optional<route_args::AddExpensePurchase> from = {})
    {
        auto c = std::make_unique<AddExpensePurchaseController>();
        c->onInit(from);
        c->gstType = u"LGST"_s;
        if (!from)
            c->supplier.setValue(supplier());
        c->purchaseDateController.setValue(QDate(2025, 3, 5));
        for (const QString &id : products) {
            if (!c->selectProductHandler(product(id)))
                return nullptr;
            c->setLineText(true, -1, &PurchaseLine::quantity, quantity);
            c->setLineText(true, -1, &PurchaseLine::unitCostBeforeTax, cost);
            if (!QCoro::waitFor(c->confirmAddProductHandler(true, -1)))
                return nullptr;
        }
        return c;
    }
    // Saves and gives the body the server received (empty when nothing was sent).
    boost::json::object saved(AddExpensePurchaseController &c, const QString &method = u"POST"_s)
    {
        return savedBody(*m_fixture, c, u"expense-purchase"_s, method);
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(startPurchasing(*m_fixture));
        m_fixture->session().userSettings.update([](UserSettingsModel &settings) {
            settings.posSettings.defaultCashAcc = u"CASH"_s;
            settings.posSettings.defaultBankAcc = u"BANK"_s;
        });
    }
    void cleanup() { m_fixture.reset(); }

    // Two lines of 2 at 50 under LGST at 18, split over two projects: the writer's keys in
    // order, the purchase's marks and figures, each line's unit figures and its one batch; the
    // screen closes, says so, and the opener's callback runs when it goes.
    void newPurchase()
    {
        bool called = false;
        auto c = ready({u"P1"_s, u"P2"_s}, u"2"_s, u"50"_s,
                       route_args::AddExpensePurchase{false, std::nullopt, [&] { called = true; }});
        QVERIFY(c);
        c->gstType = u"LGST"_s;
        c->supplier.setValue(supplier());
        c->projectLines.assign({split(u"J1"_s, 136), split(u"J2"_s, 100)});
        const boost::json::object body = saved(*c);
        QCOMPARE(bodyKeys(body), documentKeys);
        const QByteArray raw = m_fixture->server().requests().last().body;
        for (const char *expected :
             {"\"_id\":null,", "\"status\":\"final\"", "\"type\":\"Purchase\"",
              "\"paymentStatus\":\"due\"", "\"isPaid\":false", "\"isPurchaseReturn\":false",
              "\"finalTotal\":236.0,", "\"taxValue\":36.0,", "\"taxableValue\":200.0,",
              "\"roundOffAmount\":0.0,", "\"dueAmount\":0.0,", "\"amoundPaid\":0.0,",
              "\"voucherNo\":null,", "\"taxData\":null,", "\"voucherSeries\":null}",
              "\"paymentLines\":[]"})
            QVERIFY2(raw.contains(expected), expected);
        QCOMPARE(jsonText(body.at("location")), u"L1"_s);
        QCOMPARE(jsonText(body.at("supplier").as_object().at("_id")), u"S1"_s);
        QCOMPARE(jsonText(body.at("gstType")), u"LGST"_s);
        QCOMPARE(jsonText(body.at("purchaseDate")),
                 QDateTime(QDate(2025, 3, 5),
                           QTime(c->openedAt.time().hour(), c->openedAt.time().minute()))
                     .toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s));
        const boost::json::array &lines = body.at("itemLines").as_array();
        QCOMPARE(lines.size(), 2u);
        for (const boost::json::value &value : lines) {
            const boost::json::object &line = value.as_object();
            QVERIFY(line.at("qty").is_null());
            QCOMPARE(jsonNumber(line.at("unit_price_exc_tax")), 50.0);
            QCOMPARE(jsonNumber(line.at("item_tax")), 9.0);
            QCOMPARE(jsonNumber(line.at("unit_price_inc_tax")), 59.0);
            const boost::json::array &batches = line.at("variations").as_array();
            QCOMPARE(batches.size(), 1u);
            const boost::json::object &batch = batches.at(0).as_object();
            QCOMPARE(jsonNumber(batch.at("purchaseQty")), 2.0);
            QCOMPARE(jsonNumber(batch.at("inStock")), 2.0);
            QCOMPARE(jsonNumber(batch.at("purchasePriceTax")), 9.0);
            QCOMPARE(jsonText(batch.at("location")), u"L1"_s);
        }
        QCOMPARE(
            jsonText(
                lines.at(1).as_object().at("variations").as_array().at(0).as_object().at("_id")),
            u"P2-v"_s);
        const boost::json::array &projects = body.at("projectLines").as_array();
        QCOMPARE(projects.size(), 2u);
        QCOMPARE(jsonText(projects.at(0).as_object().at("project").as_object().at("_id")), u"J1"_s);
        QCOMPARE(jsonNumber(projects.at(1).as_object().at("amount")), 100.0);

        QCOMPARE(m_fixture->toasts().texts().last(), u"Purchase added successfully"_s);
        QVERIFY(!c->isLoading());
        QVERIFY(!called);
        c.reset();
        QVERIFY(called);
    }

    // An edit goes with PATCH from the stored record: its id, location, number and creation
    // stay; the lines and figures are the screen's. The stored quantities travel in the batches
    // and come back from them.
    void edit()
    {
        PurchaseModel stored;
        stored.id = u"E7"_s;
        stored.location = u"L2"_s;
        stored.voucherNo = u"EP-7"_s;
        stored.addedBy = u"U1"_s;
        stored.createdAt = DateTimeValue::local(QDateTime(QDate(2025, 1, 2), QTime(9, 30)));
        stored.supplier = supplier();
        stored.gstType = u"LGST"_s;
        stored.discount = 0;
        stored.freightCharges = 10;
        stored.purchaseDate = DateTimeValue::local(QDateTime(QDate(2025, 1, 2), QTime(9, 30)));
        purchase_model::ItemLine line;
        line.product = product(u"P1"_s);
        ProductVariationModel batch = product(u"P1"_s).variationLines->first();
        batch.purchaseQty = 3;
        line.variations = QList<ProductVariationModel>{batch};
        line.unitPriceExcTax = 100;
        line.itemTax = 18;
        line.unitMrp = 150;
        line.unitPrice = 130;
        stored.itemLines = QList<purchase_model::ItemLine>{line};
        stored.projectLines = {split(u"J1"_s, 364)};

        auto c = std::make_unique<AddExpensePurchaseController>();
        c->onInit(route_args::AddExpensePurchase{true, stored, {}});
        QVERIFY(c->isEdit());
        QCOMPARE(c->title(), u"Edit Expense Purchase #EP-7"_s);
        QCOMPARE(c->itemLines.size(), 1);
        QCOMPARE(c->itemLines.at(0).quantity.text, u"3.00"_s);
        QCOMPARE(c->grandTotal(), 364.0);
        QCOMPARE(c->projectLines.size(), 1);
        c->location = LocationModel{};

        const boost::json::object body = saved(*c, u"PATCH"_s);
        QVERIFY(!body.empty());
        QCOMPARE(jsonText(body.at("_id")), u"E7"_s);
        QCOMPARE(jsonText(body.at("location")), u"L2"_s);
        QCOMPARE(jsonText(body.at("voucherNo")), u"EP-7"_s);
        QCOMPARE(jsonText(body.at("addedBy")), u"U1"_s);
        QVERIFY(!body.at("createdAt").is_null());
        QCOMPARE(jsonNumber(body.at("finalTotal")), 364.0);
        const boost::json::object &sentBatch = body.at("itemLines")
                                                   .as_array()
                                                   .at(0)
                                                   .as_object()
                                                   .at("variations")
                                                   .as_array()
                                                   .at(0)
                                                   .as_object();
        QCOMPARE(jsonNumber(sentBatch.at("purchaseQty")), 3.0);
        QCOMPARE(jsonText(sentBatch.at("location")), u"L2"_s);
        QCOMPARE(m_fixture->toasts().texts().last(), u"Purchase Updated successfully"_s);
    }

    // The whole body, byte for byte, as recorded before the entry changed shape: two lines of
    // two rates with a discount, freight and a split over two projects; an edit of a stored one
    // with a quantity raised.
    void recordedBodies_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::newRow("expense_purchase_lgst") << false;
        QTest::newRow("expense_purchase_edit") << true;
    }
    void recordedBodies()
    {
        QFETCH(bool, edit);
        std::unique_ptr<AddExpensePurchaseController> c;
        if (edit) {
            PurchaseModel stored = storedAt(u"E7"_s, u"EP-7"_s, u"IGST"_s,
                                            QDateTime(QDate(2025, 1, 2), QTime(9, 30)), {});
            stored.addedBy = u"U1"_s;
            stored.createdAt = stored.purchaseDate;
            stored.freightCharges = 10;
            purchase_model::ItemLine line;
            line.product = product(u"P1"_s);
            ProductVariationModel batch = product(u"P1"_s).variationLines->first();
            batch.purchaseQty = 3;
            line.variations = QList<ProductVariationModel>{batch};
            line.unitPriceExcTax = 100;
            line.itemTax = 18;
            line.unitMrp = 150;
            line.unitPrice = 130;
            stored.itemLines = QList<purchase_model::ItemLine>{line};
            stored.projectLines = {split(u"J1"_s, 364)};
            c = std::make_unique<AddExpensePurchaseController>();
            c->onInit(route_args::AddExpensePurchase{true, stored, {}});
            c->setLineText(false, 0, &PurchaseLine::quantity, u"4"_s);
            c->subTotalAmountHandler(false, 0);
        } else {
            c = ready({u"P1"_s, u"P2"_s}, u"2"_s, u"50"_s);
            QVERIFY(c);
            c->setLineText(false, 1, &PurchaseLine::unitCostBeforeTax, u"40.5"_s);
            c->subTotalAmountHandler(false, 1);
            c->refNoController.setValue(u"BILL-12"_s);
            c->discountController.setValue(u"2.5"_s);
            c->freightChargesController.setValue(u"5"_s);
            c->projectLines.assign({split(u"J1"_s, 100), split(u"J2"_s, 100)});
        }
        QVERIFY(c);
        QVERIFY(!saved(*c, edit ? u"PATCH"_s : u"POST"_s).empty());
        // Dated at the opening's minute, an edit too.
        const QByteArray raw = golden_body::maskedMinute(m_fixture->server().requests().last().body,
                                                         u"purchaseDate"_s);
        QCOMPARE(raw, golden_body::of(QString::fromLatin1(QTest::currentDataTag()), raw));
    }

    // Nothing is sent, and the field or rule at fault is named.
    void refusals_data()
    {
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("message");
        QTest::newRow("no lines") << u"empty"_s << u"Can't continue with empty cart"_s;
        QTest::newRow("no supplier") << u"no supplier"_s << u"Please select a supplier first"_s;
        QTest::newRow("a day that does not exist")
            << u"31-02-2025"_s << u"Enter a valid date in Date"_s;
        QTest::newRow("a lone point for a quantity")
            << u"lone point"_s << entry_screen::lineRefusal(u"Qty", 0);
        QTest::newRow("a line of no goods") << u"zero"_s << u"Enter a quantity above 0 in line 1"_s;
        QTest::newRow("a discount that is no number")
            << u"discount"_s << entry_screen::notANumber(u"Discount Amount");
        QTest::newRow("paid above the total")
            << u"overpaid"_s << u"Total Paid amount cannot be greater than total amount"_s;
    }
    void refusals()
    {
        QFETCH(QString, setUp);
        QFETCH(QString, message);
        auto c = ready(setUp == u"empty" ? QStringList() : QStringList{u"P1"_s});
        QVERIFY(c);
        if (setUp == u"no supplier")
            c->supplier.setValue(std::nullopt);
        if (setUp == u"31-02-2025")
            c->purchaseDateController.setEntryInvalid(true, setUp);
        if (setUp == u"lone point")
            c->setLineText(false, 0, &PurchaseLine::quantity, u"."_s);
        if (setUp == u"zero")
            c->setLineText(false, 0, &PurchaseLine::quantity, u"0"_s);
        if (setUp == u"discount")
            c->discountController.setValue(u"."_s);
        if (setUp == u"overpaid") {
            TransactionModel paid;
            paid.amount = 500;
            c->payments.paymentLines.append(paid);
        }
        m_fixture->toasts().clear();
        QVERIFY(saved(*c).empty());
        QVERIFY(m_fixture->server().requests().isEmpty());
        QCOMPARE(m_fixture->toasts().texts(), QStringList{message});
        QVERIFY(!c->isLoading());
    }

    // An expense purchase whose answer never came is kept and looked for among the supplier's
    // latest expense purchases before it is sent again.
    void unansweredPurchase_data() { unanswered_save::rows(); }
    void unansweredPurchase()
    {
        QFETCH(bool, open);
        auto c = ready({u"P1"_s});
        QVERIFY(c);
        unanswered_save::Answers answers{open};
        c->askOpenSaved = unanswered_save::openHook<PurchaseModel>(answers);
        c->askCheckAgain = unanswered_save::againHook(answers);
        unanswered_save::check(
            *m_fixture,
            {.post = u"expense-purchase"_s,
             .lookUp = u"expense-purchase/search"_s,
             .timedOut =
                 u"The server did not answer in time: the expense purchase may have been saved. "
                 "Check the expense purchases list before saving it again."_s,
             .found = u"NO-0107 may be this purchase. Open it instead?"_s,
             .checkFailed = u"Could not check whether the purchase was saved. Check again?"_s,
             .save = [&] { return c->saveSaleHandler(); },
             .narrowedBy = {{u"type"_s, u"Purchase"_s}, {u"supplier"_s, u"S1"_s}}},
            answers, [&] { return c->itemLines.size() == 1; });
    }

    // The server refuses: its text, then the purchase's own; the screen keeps every line.
    void serverRefusal()
    {
        auto c = ready({u"P1"_s});
        QVERIFY(c);
        m_fixture->server().onJson(u"POST"_s, u"expense-purchase"_s, 500,
                                   R"({"response":"Try later"})");
        m_fixture->toasts().clear();
        QVERIFY(!QCoro::waitFor(c->saveSaleHandler()));
        QCOMPARE(m_fixture->toasts().texts(),
                 (QStringList{u"Try later"_s, u"New Purchase Failed"_s}));
        QCOMPARE(c->itemLines.size(), 1);

        // A reply that does not say it succeeded saved nothing either.
        m_fixture->server().onJson(u"POST"_s, u"expense-purchase"_s, 201,
                                   R"({"success":false,"response":"Locked period"})");
        QVERIFY(!QCoro::waitFor(c->saveSaleHandler()));
        QCOMPARE(c->itemLines.size(), 1);
    }

    // "Cash" pays the whole 118 from the default cash account; the line stays after a failed
    // save, so a second "Cash" is refused.
    void quickCash()
    {
        auto c = ready({u"P1"_s}, u"1"_s, u"100"_s);
        QVERIFY(c);
        m_fixture->server().onJson(u"POST"_s, u"expense-purchase"_s, 500, R"({"response":"No"})");
        m_fixture->server().clearRequests();
        QVERIFY(!QCoro::waitFor(c->payments.quickSaveButtonHandler(true, false)));
        const boost::json::object body = lastBody(*m_fixture);
        const boost::json::array &lines = body.at("paymentLines").as_array();
        QCOMPARE(lines.size(), 1u);
        const boost::json::object &line = lines.at(0).as_object();
        QCOMPARE(jsonText(line.at("name")), u"Cash Purchase"_s);
        QCOMPARE(jsonText(line.at("type")), u"expensePurchase"_s);
        QCOMPARE(jsonNumber(line.at("amount")), 118.0);
        QCOMPARE(jsonText(line.at("from").as_object().at("_id")), u"CASH"_s);
        QCOMPARE(jsonText(line.at("to").as_object().at("_id")), u"S1"_s);
        QCOMPARE(jsonNumber(body.at("amoundPaid")), 118.0);
        QCOMPARE(jsonText(body.at("paymentStatus")), u"due"_s);

        m_fixture->toasts().clear();
        m_fixture->server().clearRequests();
        QVERIFY(!QCoro::waitFor(c->payments.quickSaveButtonHandler(true, false)));
        QCOMPARE(m_fixture->toasts().texts(),
                 QStringList{u"Payment Lines Should Be Empty To Continue"_s});
        QVERIFY(m_fixture->server().requests().isEmpty());
        QCOMPARE(c->payments.paymentLines.size(), 1);
    }

    // Multi Pay: "*" writes what is left, a tap on an account pays it, a second finds nothing
    // left; "Advance Balance" pays from the supplier's own account.
    void multiPay()
    {
        auto c = ready({u"P1"_s}, u"1"_s, u"100"_s);
        QVERIFY(c);
        c->gstType = QString();
        c->subTotalAmountHandler(false, 0);
        QCOMPARE(c->grandTotal(), 100.0);
        c->payments.fillMultiPayWithBalance();
        QCOMPARE(c->payments.multiPayAmountController(), u"100.00"_s);
        c->payments.addPaymentLineV2(u"CASH"_s, u"Cash"_s);
        QCOMPARE(c->payments.paymentLines.size(), 1);
        QCOMPARE(c->payments.paymentLines.at(0).amount, std::optional<double>(100));
        m_fixture->toasts().clear();
        c->payments.addPaymentLineV2(u"CASH"_s, u"Cash"_s);
        QCOMPARE(m_fixture->toasts().texts(), QStringList{u"Payments are full"_s});
        QCOMPARE(c->payments.multiPayAmountController(), u"0"_s);
        QCOMPARE(c->payments.paymentLines.size(), 1);

        c->payments.paymentLines.assign({});
        c->payments.multiPayAmountController.setValue(u"30"_s);
        c->payments.addPaymentLineV2(QString(), u"Advance Balance"_s);
        QCOMPARE(c->payments.paymentLines.at(0).from->id, std::optional<QString>(u"S1"_s));
        QCOMPARE(c->payments.paymentLines.at(0).to->id, std::optional<QString>(u"S1"_s));
    }

    // The Payment Entry sheet's line: none without an account, nor above what is left.
    void sheetLine()
    {
        auto c = ready({u"P1"_s}, u"1"_s, u"100"_s);
        QVERIFY(c);
        m_fixture->toasts().clear();
        QVERIFY(!c->payments.addPaymentLine());
        QCOMPARE(m_fixture->toasts().texts(),
                 QStringList{u"Select Payment Account and Enter Amount First"_s});
        c->payments.choosePaymentAccount(account(u"BANK"_s, u"Bank"_s));
        c->payments.setPaymentLineAmount(u"200"_s);
        m_fixture->toasts().clear();
        QVERIFY(!c->payments.addPaymentLine());
        QCOMPARE(m_fixture->toasts().texts(),
                 QStringList{u"Already Used / Overused full amount"_s});
        c->payments.setPaymentLineAmount(u"118"_s);
        QVERIFY(c->payments.addPaymentLine());
        QCOMPARE(c->payments.paymentLines.at(0).name, std::optional<QString>(u"Bank"_s));
        QCOMPARE(c->payments.paymentLines.at(0).type, std::optional<QString>(u"expensePurchase"_s));
    }

    // The rights of the screen.
    void permissions()
    {
        QCOMPARE(AddExpensePurchaseController::getPermissions(false),
                 QStringList{u"Add Expense Purchase"_s});
        QCOMPARE(AddExpensePurchaseController::getPermissions(true),
                 QStringList{u"Edit Expense Purchase"_s});
    }
};

ORVANE_TEST_MAIN(TstExpensePurchaseSaving)
#include "tst_expense_purchase_saving.moc"
