// The classic POS's save road as the server and the cashier see it: the sale's body key by key
// (tax lines, numbering, documents, dates, prices, a new sale and an edit), the refusals in their
// order, the payment lines, the quick sales, the customer settled or made, and the start of a
// visit.
#include "app/core/event_hub.h"
#include "app/data/api/base_api.h"
#include "app/helpers/sale_events.h"
#include "pos_test_support.h"
#include "support/golden_body.h"
#include "support/test_main.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <boost/json.hpp>

using namespace Qt::StringLiterals;
using namespace pos_test;

namespace {

QByteArray stored(const SaleModel &sale)
{
    return "{\"success\":true,\"data\":" + QByteArray::fromStdString(saleModelToJson(sale)) + '}';
}

SaleModel savedSale(const QString &id)
{
    SaleModel sale;
    sale.id = id;
    sale.status = u"final"_s;
    sale.invoiceNo = u"INV-9"_s;
    sale.saleDate = DateTimeValue::local(QDateTime(QDate(2024, 3, 5), QTime(18, 45)));
    AccountModel customer;
    customer.id = u"A1"_s;
    customer.name = u"Anu"_s;
    customer.phone = 9800000000;
    sale.customer = customer;
    return sale;
}

AccountModel customer(const QString &id = u"A1"_s)
{
    AccountModel account;
    account.id = id;
    account.name = u"Anu"_s;
    return account;
}

QString text(const boost::json::value &value)
{
    return value.is_string() ? QString::fromStdString(std::string(value.as_string())) : QString();
}

double number(const boost::json::value &value)
{
    return value.is_double() ? value.as_double() : double(value.as_int64());
}

// The tax lines of a body as "title percentage amount".
QStringList taxLines(const boost::json::object &body)
{
    QStringList out;
    for (const boost::json::value &line : body.at("taxData").at("taxLines").as_array()) {
        const boost::json::object &l = line.as_object();
        out.append(u"%1 %2 %3"_s.arg(text(l.at("title")))
                       .arg(number(l.at("percentage")))
                       .arg(number(l.at("amount"))));
    }
    return out;
}

} // namespace

class TstPosSaving : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    FakeLookup m_lookup;
    std::shared_ptr<void> m_provided;
    QList<SaleModel> m_printed;
    QList<SaleModel> m_messaged;
    QList<SaleSavedEvent> m_announced;
    std::unique_ptr<QObject> m_listener;
    int m_dialogsClosed = 0;
    int m_screensClosed = 0;

    FakeServer &server() { return m_fixture->server(); }
    QStringList told() const { return m_fixture->toasts().texts(); }

    // A sale of the given lines (price with tax, rate), dated, for customer A1, whose dialogs and
    // what follows a save are recorded.
    std::unique_ptr<PosController> saleOf(QList<std::pair<double, double>> lines,
                                          const QString &type = u"LGST"_s,
                                          std::optional<route_args::Pos> arguments = {})
    {
        auto c = newSale(nullptr, std::move(arguments));
        record(*c);
        c->gstType = type;
        c->dateTimeController.setValue(u"05-03-2024 18:45"_s);
        c->handleCustomerSelecion(customer());
        int n = 0;
        for (const auto &[price, rate] : lines) {
            const ProductModel p = product(u"P%1"_s.arg(++n), price, rate, 1, u"HSN%1"_s.arg(rate));
            if (!addLine(*c, p, {.quantity = u"1"_s}))
                return nullptr;
        }
        return c;
    }
    void record(PosController &c)
    {
        c.afterSave.showPrintDialogue = [this](const SaleModel &s) { m_printed.append(s); };
        c.afterSave.sendWhatsApp = [this](const SaleModel &s) { m_messaged.append(s); };
        connect(&c, &PosController::closeDialogRequested, this, [this] { ++m_dialogsClosed; });
        connect(&c, &PosController::closeScreenRequested, this, [this] { ++m_screensClosed; });
    }
    // Saves and gives the body the server received; empty when nothing was sent.
    boost::json::object saved(PosController &c, const QString &method = u"POST"_s)
    {
        const qsizetype before = server().requests().size();
        QCoro::waitFor(c.saveSaleHandler());
        const QList<FakeServer::Request> sent = server().requests();
        if (sent.size() == before || sent.last().path != u"/api/v1/sale" ||
            sent.last().method != method)
            return {};
        return boost::json::parse(sent.last().body.toStdString()).as_object();
    }
    QByteArray lastBody() const { return m_fixture->server().requests().last().body; }
    bool sentSale() const
    {
        for (const FakeServer::Request &r : m_fixture->server().requests()) {
            if (r.path.endsWith(u"/sale"))
                return true;
        }
        return false;
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(startSelling(*m_fixture));
        m_lookup = FakeLookup{};
        m_provided = provideLookup(&m_lookup);
        server().onJson(u"POST"_s, u"sale"_s, 201, stored(savedSale(u"S9"_s)));
        server().onJson(u"PATCH"_s, u"sale"_s, 200, stored(savedSale(u"S1"_s)));
        m_printed.clear();
        m_messaged.clear();
        m_announced.clear();
        m_dialogsClosed = 0;
        m_screensClosed = 0;
        m_listener = std::make_unique<QObject>();
        EventHub::subscribe<SaleSavedEvent>(
            m_listener.get(), [this](const SaleSavedEvent &e) { m_announced.append(e); });
        m_fixture->toasts().clear();
    }
    void cleanup()
    {
        m_listener.reset();
        m_provided.reset();
        m_fixture.reset();
    }

    // Lines of tax 36 at 18 % and 10 at 5 % (prices 236 and 210 with their tax): halves per rate
    // under "LGST", one line a rate under "IGST", none otherwise; the totals carry the tax.
    void taxLinesByType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("summaries");
        QTest::addColumn<QString>("taxMode");
        QTest::addColumn<double>("taxValue");
        QTest::newRow("LGST") << u"LGST"_s
                              << QStringList{u"SGST 9 18"_s, u"CGST 9 18"_s, u"SGST 2.5 5"_s,
                                             u"CGST 2.5 5"_s}
                              << 2 << u"GST"_s << 46.0;
        QTest::newRow("IGST") << u"IGST"_s << QStringList{u"IGST 18 36"_s, u"IGST 5 10"_s} << 2
                              << u"GST"_s << 46.0;
        QTest::newRow("Domestic") << u"Domestic"_s << QStringList() << 0 << u"VAT"_s << 46.0;
        QTest::newRow("no tax type") << QString() << QStringList() << 0 << QString() << 0.0;
    }
    void taxLinesByType()
    {
        QFETCH(QString, type);
        QFETCH(int, summaries);
        QFETCH(QString, taxMode);
        QFETCH(double, taxValue);
        m_fixture->session().businessSettings.update(
            [](BusinessSettings &s) { s.taxSettings.isVATEnabled = true; });
        auto c = saleOf({{236, 18}, {210, 5}}, type);
        QVERIFY(c);
        const boost::json::object body = saved(*c);
        QVERIFY(!body.empty());
        QTEST(taxLines(body), "lines");
        const boost::json::object &tax = body.at("taxData").as_object();
        QCOMPARE(int(tax.at("taxIdSummary").as_array().size()), summaries);
        QCOMPARE(text(tax.at("taxMode")), taxMode);
        QCOMPARE(tax.at("taxTreatment").is_null(), taxMode.isEmpty());
        QVERIFY(qAbs(number(body.at("taxValue")) - taxValue) < 1e-9);
        QVERIFY(qAbs(number(tax.at("totalTaxableAmount")) - (446 - taxValue)) < 1e-9);
        QVERIFY(qAbs(number(body.at("finalTotal")) - 446) < 1e-9);
        if (type.isEmpty()) {
            const boost::json::object &line = body.at("itemLines").as_array()[0].as_object();
            QCOMPARE(number(line.at("item_tax")), 0.0);
            QCOMPARE(number(line.at("unit_price_exc_tax")), number(line.at("unit_price")));
        }
    }

    // The header keys of a new sale: numbered by its series while no invoice number is typed,
    // the documents' three keys null when their fields are empty, the date to the minute.
    void newSaleBody_data()
    {
        QTest::addColumn<QString>("invoiceNo");
        QTest::addColumn<QString>("poNumber");
        QTest::addColumn<QString>("poDate");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("by series")
            << QString() << QString() << QString() << QByteArray(R"("invoiceNo":null,)");
        QTest::newRow("typed number")
            << u"A-7"_s << QString() << QString() << QByteArray(R"("invoiceNo":"A-7",)");
        QTest::newRow("P.O. filled")
            << QString() << u"PO-1"_s << u"01-03-2024 10:30"_s
            << QByteArray(R"("purchaseOrder":{"voucherNo":"PO-1",)"
                          R"("date":"2024-03-01T10:30:00.000","note":null})");
    }
    void newSaleBody()
    {
        QFETCH(QString, invoiceNo);
        QFETCH(QString, poNumber);
        QFETCH(QString, poDate);
        QFETCH(QByteArray, expected);
        auto c = saleOf({{118, 18}});
        QVERIFY(c);
        c->voucherSeriesId = u"VS1"_s;
        c->invoiceNoController.setValue(invoiceNo);
        c->purchaseOrderNoController.setValue(poNumber);
        c->purchaseOrderDateController.setValue(poDate);
        const boost::json::object body = saved(*c);
        QVERIFY(!body.empty());
        const QByteArray raw = lastBody();
        QVERIFY2(raw.contains(expected), raw.constData());
        QCOMPARE(body.at("voucherSeries").is_null(), !invoiceNo.isEmpty());
        QVERIFY(raw.startsWith(R"({"_id":null,)"));
        for (const char *key :
             {R"("draftId":"",)", R"("status":"final",)", R"("paymentStatus":"due",)",
              R"("isPaid":false,)", R"("saleType":"Sales",)",
              R"("saleDate":"2024-03-05T18:45:00.000",)", R"("business":"b1",)",
              R"("financialYear":"fy1",)", R"("location":"L1",)", R"("dueAmount":0.0,)",
              R"("deliveryNote":{"voucherNo":null,"date":null,"note":null})",
              R"("projectId":{"_id":null,)"})
            QVERIFY2(raw.contains(key), key);
        QCOMPARE(text(body.at("dayRegister").at("_id")), u"DR1"_s);
        QCOMPARE(text(body.at("customer").at("_id")), u"A1"_s);
        QCOMPARE(body.at("saleReturnTotal").is_null(), true);
    }

    // What a line sends, with prices typed without tax or with it.
    void lineBody_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("price");
        QTest::newRow("exclusive 100") << u"Exclusive"_s << u"100"_s;
        QTest::newRow("inclusive 118") << u"Inclusive"_s << u"118"_s;
    }
    void lineBody()
    {
        QFETCH(QString, mode);
        QFETCH(QString, price);
        auto c = newSale();
        record(*c);
        c->gstType = u"LGST"_s;
        c->itemPriceTaxType = mode;
        c->dateTimeController.setValue(u"05-03-2024 18:45"_s);
        c->handleCustomerSelecion(customer());
        QVERIFY(addLine(*c, product(u"P1"_s, 118), {.quantity = u"2"_s, .price = price}));
        c->setLineText(0, &PosLine::sellLineNote, u"IMEI 1"_s);
        c->handleHideProduct(0);
        const boost::json::object body = saved(*c);
        QVERIFY(!body.empty());
        const boost::json::object &line = body.at("itemLines").as_array()[0].as_object();
        QCOMPARE(number(line.at("unit_price")), 118.0);
        QCOMPARE(number(line.at("unit_price_inc_tax")), 118.0);
        QVERIFY(qAbs(number(line.at("unit_price_exc_tax")) - 100) < 1e-9);
        QVERIFY(qAbs(number(line.at("item_tax")) - 36) < 1e-9);
        QCOMPARE(number(line.at("quantity")), 2.0);
        QCOMPARE(number(line.at("unit_price_before_discount")), price.toDouble());
        QCOMPARE(text(line.at("sell_line_note")), u"IMEI 1"_s);
        QCOMPARE(line.at("isHidden").as_bool(), true);
        QCOMPARE(number(line.at("unit_purchase_price")), 59.0);
        QCOMPARE(text(line.at("variation_id").at("_id")), u"P1-b0"_s);
        QVERIFY(line.at("_id").is_null());
    }

    // The whole body, byte for byte, as recorded before the entry changed shape: two rates with
    // a discounted line and a cash payment, under each tax type.
    void recordedBodies_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("mode");
        QTest::newRow("pos_classic_lgst") << u"LGST"_s << u"Inclusive"_s;
        QTest::newRow("pos_classic_igst_exclusive") << u"IGST"_s << u"Exclusive"_s;
    }
    void recordedBodies()
    {
        QFETCH(QString, type);
        QFETCH(QString, mode);
        auto c = newSale();
        record(*c);
        c->gstType = type;
        c->itemPriceTaxType = mode;
        c->dateTimeController.setValue(u"05-03-2024 18:45"_s);
        c->handleCustomerSelecion(customer());
        QVERIFY(addLine(*c, product(u"P1"_s, 236, 18, 1, u"HSN18"_s), {.quantity = u"2"_s}));
        QVERIFY(addLine(*c, product(u"P2"_s, 210, 5, 1, u"HSN5"_s),
                        {.quantity = u"3"_s, .price = u"200.5"_s, .discount = u"4"_s}));
        c->setLineText(0, &PosLine::sellLineNote, u"IMEI 1"_s);
        QVERIFY(!saved(*c).empty());
        const QByteArray raw = lastBody();
        QCOMPARE(raw, golden_body::of(QString::fromLatin1(QTest::currentDataTag()), raw));
    }

    // A sale whose answer outlives the deadline may be stored: the cashier is told so and the
    // bill stays; saving it again first looks for it among the latest sales, and opening the one
    // found stores nothing more; a look-up that fails sends nothing again.
    void unansweredSale_data()
    {
        QTest::addColumn<int>("lookUp"); // the look-up's status
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("posts");
        QTest::newRow("found and opened") << 200 << true << 1;
        QTest::newRow("found, saved again") << 200 << false << 2;
        QTest::newRow("look-up fails") << 502 << false << 1;
    }
    void unansweredSale()
    {
        QFETCH(int, lookUp);
        QFETCH(bool, open);
        using namespace std::chrono_literals;
        ApiReq::timeoutDuration = 300ms;
        const auto restore = qScopeGuard([] { ApiReq::timeoutDuration = 120s; });
        server().on(u"POST"_s, u"sale"_s,
                    {201, stored(savedSale(u"S9"_s)), "application/json", 900});
        auto c = saleOf({{118, 18}});
        QVERIFY(c);
        QStringList asked;
        c->askOpenSaved = [&](SaleModel, QString question, QString) -> QCoro::Task<bool> {
            asked.append(question);
            co_return open;
        };
        c->askCheckAgain = [&](QString question, QString) -> QCoro::Task<bool> {
            asked.append(question);
            co_return false;
        };
        QVERIFY(!QCoro::waitFor(c->saveSaleHandler()));
        QCOMPARE(told().value(0), u"The server did not answer in time: the sale may have been "
                                  "saved. Check the sales list before saving it again."_s);
        QCOMPARE(c->saleLines.size(), 1);
        QCOMPARE(m_screensClosed, 0);

        SaleModel kept = savedSale(u"S9"_s);
        kept.invoiceNo = u"INV-0107"_s;
        kept.finalTotal = 118;
        kept.itemLines = QList<sale_model::ItemLine>{sale_model::ItemLine{}};
        if (lookUp == 200)
            server().onJson(u"GET"_s, u"sale"_s, 200,
                            R"({"success":true,"data":{"docs":[)" +
                                QByteArray::fromStdString(saleModelToJson(kept)) + "]}}");
        else
            server().onJson(u"GET"_s, u"sale"_s, lookUp, R"({"response":"Bad gateway"})");
        server().onJson(u"POST"_s, u"sale"_s, 201, stored(savedSale(u"S10"_s)));
        m_fixture->toasts().clear();
        const bool saved = QCoro::waitFor(c->saveSaleHandler());
        int posts = 0;
        for (const FakeServer::Request &r : server().requests())
            posts += r.method == u"POST" && r.path == u"/api/v1/sale" ? 1 : 0;
        QTEST(posts, "posts");
        QCOMPARE(asked.value(0),
                 lookUp == 200 ? u"INV-0107 may be this bill. Open it instead?"_s
                               : u"Could not check whether the bill was saved. Check again?"_s);
        QCOMPARE(saved, lookUp == 200);
        QCOMPARE(m_screensClosed, lookUp == 200 ? 1 : 0);
        if (lookUp == 200)
            QCOMPARE(m_printed.value(0).id, open ? u"S9"_s : u"S10"_s);
        else
            QCOMPARE(told(), QStringList{u"Could not check whether the bill was saved: nothing "
                                         "was sent again."_s});
    }

    // An edit goes back under its own id with the credit of its returns and its delivery as it
    // was stored (every field in its own place); the screen leaves and the print dialog opens,
    // and no message is sent.
    void editBody()
    {
        SaleModel stored = savedSale(u"S1"_s);
        stored.saleReturnTotal = 118;
        stored.gstType = u"LGST"_s;
        sale_model::ShippingAddress delivery;
        delivery.address1 = u"14 Market Rd"_s;
        delivery.address2 = u"Near the ferry"_s;
        delivery.city = u"Kochi"_s;
        delivery.state = u"Kerala"_s;
        delivery.country = u"India"_s;
        delivery.pincode = u"682001"_s;
        delivery.stateCode = u"32"_s;
        stored.shippingAddress = delivery;
        sale_model::ItemLine line;
        line.product = product(u"P1"_s, 118);
        line.variationId = line.product->variationLines->first();
        line.quantity = 1;
        line.unitPriceBeforeDiscount = 118;
        line.unitPriceIncTax = 118;
        line.unitMrp = 138;
        stored.itemLines = QList{line};
        auto c = newSale(nullptr, route_args::Pos{true, stored});
        record(*c);
        QVERIFY(c->isEditMode());
        QCOMPARE(c->saleReturnCredit(), 118.0);
        const boost::json::object body = saved(*c, u"PATCH"_s);
        QVERIFY(!body.empty());
        QCOMPARE(text(body.at("_id")), u"S1"_s);
        QCOMPARE(number(body.at("saleReturnTotal")), 118.0);
        QCOMPARE(number(body.at("amoundPaid")), 118.0);
        QCOMPARE(body.at("shippingAddress"),
                 boost::json::parse(R"({"address1":"14 Market Rd","address2":"Near the ferry",)"
                                    R"("city":"Kochi","state":"Kerala","country":"India",)"
                                    R"("pincode":"682001","stateCode":"32"})"));
        QCOMPARE(m_screensClosed, 1);
        QCOMPARE(m_printed.size(), 1);
        QVERIFY(m_messaged.isEmpty());
        QCOMPARE(m_announced.size(), 1);
        QVERIFY(m_announced.first().edited);
    }

    // A new sale that the server takes: the dialog closed before it goes, the message started,
    // the screen left and the print dialog opened, the sales lists told.
    void newSaleFollowUp()
    {
        auto c = saleOf({{100, 0}});
        QVERIFY(c);
        c->salePayments.append([] {
            TransactionModel paid;
            paid.amount = 100.0;
            paid.from = customer(u"OLD"_s);
            return paid;
        }());
        const boost::json::object body = saved(*c);
        QVERIFY(!body.empty());
        QCOMPARE(text(body.at("paymentLines").as_array()[0].at("from").at("_id")), u"A1"_s);
        QCOMPARE(m_dialogsClosed, 1);
        QCOMPARE(m_screensClosed, 1);
        QCOMPARE(m_messaged.size(), 1);
        QCOMPARE(m_printed.size(), 1);
        QCOMPARE(*m_printed.first().id, u"S9"_s);
        QCOMPARE(m_announced.size(), 1);
        QVERIFY(!c->isLoading());
    }

    // The save's checks in their order, each with nothing sent.
    void refusals_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("dialogsClosed");
        QTest::newRow("empty cart") << 0 << u"Can't continue with empty cart"_s << 0;
        QTest::newRow("loading") << 1 << u"Please wait while loading"_s << 0;
        QTest::newRow("no customer") << 2 << u"Please select a customer"_s << 0;
        QTest::newRow("date without time") << 3 << u"Please enter a date and time"_s << 0;
        QTest::newRow("paid less, no due sales")
            << 4 << u"You can't save with paid amount less than total amount"_s << 1;
        QTest::newRow("a quantity that is no number")
            << 5 << u"Line 1 (Product P1): the quantity is not a number"_s << 1;
        QTest::newRow("a date that is no date") << 6 << u"Please enter a date and time"_s << 1;
    }
    void refusals()
    {
        QFETCH(int, fault);
        QFETCH(QString, message);
        if (fault == 4)
            userWith(*m_fixture, {u"Add Sale"_s});
        auto c = saleOf(fault == 0 ? QList<std::pair<double, double>>{}
                                   : QList<std::pair<double, double>>{{100, 18}});
        QVERIFY(c);
        switch (fault) {
        case 1: c->isLoading = true; break;
        case 2: c->selectedCustomer = PosController::noCustomer(); break;
        case 3: c->dateTimeController.setValue(u"05-03-2024"_s); break;
        case 5: c->setLineText(0, &PosLine::quantity, QString()); break;
        case 6: c->dateTimeController.setValue(u"35-13-2024 18:45"_s); break;
        default: break;
        }
        m_fixture->toasts().clear();
        QVERIFY(!QCoro::waitFor(c->saveSaleHandler()));
        QCOMPARE(told(), QStringList{message});
        QVERIFY(!sentSale());
        QTEST(m_dialogsClosed, "dialogsClosed");
        QCOMPARE(c->isLoading(), fault == 1);
        QCOMPARE(c->saleLines.size(), fault == 0 ? 0 : 1);
    }

    // Payment lines: an account and an amount above 0, the customer's as the payer; an emptied
    // amount is no amount; a voucher's child line stays.
    void paymentLines()
    {
        auto c = saleOf({{500, 0}});
        QVERIFY(c);
        AccountModel cash;
        cash.id = u"CASH"_s;
        cash.name = u"Cash"_s;
        QVERIFY(!c->addPaymentLine());
        QCOMPARE(told().last(), u"Select Payment Account and Enter Amount First"_s);
        c->choosePaymentAccount(cash);
        QVERIFY(!c->addPaymentLine());
        c->setPaymentAmountText(u"50"_s);
        QCOMPARE(c->currentPaymentLine().amount, std::optional(50.0));
        c->setPaymentAmountText(u"."_s);
        QCOMPARE(c->currentPaymentLine().amount, std::optional(50.0));
        c->setPaymentAmountText(QString());
        QCOMPARE(told().last(), u"Enter amount first"_s);
        QCOMPARE(c->currentPaymentLine().amount, std::optional(0.0));
        QVERIFY(!c->addPaymentLine());
        c->setPaymentAmountText(u"500"_s);
        QVERIFY(c->addPaymentLine());
        const TransactionModel &line = c->salePayments.at(0);
        QCOMPARE(line.name, std::optional<QString>(u"Cash"_s));
        QCOMPARE(line.type, std::optional<QString>(u"sale"_s));
        QCOMPARE(line.from->id, std::optional<QString>(u"A1"_s));
        QCOMPARE(line.to->id, std::optional<QString>(u"CASH"_s));
        QVERIFY(!c->currentPaymentLine().from);
        QCOMPARE(c->totalPaid(), 500.0);

        TransactionModel child;
        child.amount = 20.0;
        child.isChild = true;
        c->salePayments.append(child);
        c->removePaymentLine(1);
        QCOMPARE(told().last(), u"Removing ZOZ Voucher Payments are not allowed"_s);
        QCOMPARE(c->salePayments.size(), 2);
        c->removePaymentLine(0);
        QCOMPARE(c->salePayments.size(), 1);
    }

    // The quick sales: refused while a payment is listed, without a customer or a default
    // account; a line of the whole total otherwise, taken back when the save does not go through.
    void quickSales_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("setUp"); // 0 ready, 1 a payment listed, 2 no customer, 3 no
                                        // account, 4 the server refuses, 5 an empty cart
        QTest::addColumn<QString>("told");
        QTest::addColumn<bool>("saved");
        QTest::newRow("cash") << u"Cash Sale"_s << 0 << QString() << true;
        QTest::newRow("bank") << u"Bank Sale"_s << 0 << QString() << true;
        QTest::newRow("payments listed")
            << u"Cash Sale"_s << 1 << u"Payments are not empty"_s << false;
        QTest::newRow("no customer")
            << u"Cash Sale"_s << 2 << u"Please select a customer"_s << false;
        QTest::newRow("no default bank")
            << u"Bank Sale"_s << 3 << u"Defaults are not configured yet"_s << false;
        QTest::newRow("refused by the server")
            << u"Cash Sale"_s << 4 << u"Stock is short"_s << false;
        QTest::newRow("empty cart")
            << u"Cash Sale"_s << 5 << u"Can't continue with empty cart"_s << false;
    }
    void quickSales()
    {
        QFETCH(QString, kind);
        QFETCH(int, setUp);
        QFETCH(QString, told);
        QFETCH(bool, saved);
        auto c = saleOf(setUp == 5 ? QList<std::pair<double, double>>{}
                                   : QList<std::pair<double, double>>{{250, 18}});
        QVERIFY(c);
        c->defaultCashAccountId = u"CASH"_s;
        c->defaultBankAccountId = setUp == 3 ? QString() : u"BANK"_s;
        if (setUp == 1) {
            TransactionModel listed;
            listed.amount = 10.0;
            c->salePayments.append(listed);
        }
        if (setUp == 2)
            c->selectedCustomer = PosController::noCustomer();
        if (setUp == 4)
            server().onJson(u"POST"_s, u"sale"_s, 400, R"({"response":"Stock is short"})");
        m_fixture->toasts().clear();
        QCoro::waitFor(c->quickSaveHandler(kind));
        if (!told.isEmpty())
            QCOMPARE(this->told().value(0), told);
        QCOMPARE(sentSale(), saved || setUp == 4);
        if (saved) {
            const boost::json::object body =
                boost::json::parse(lastBody().toStdString()).as_object();
            const boost::json::object &line = body.at("paymentLines").as_array()[0].as_object();
            QCOMPARE(text(line.at("name")), kind);
            QCOMPARE(number(line.at("amount")), 250.0);
            QCOMPARE(text(line.at("to").at("_id")), kind == u"Cash Sale" ? u"CASH"_s : u"BANK"_s);
            QCOMPARE(text(line.at("addedBy").at("_id")), u"u1"_s);
            QVERIFY(line.at("type").is_null());
        }
        // A quick sale that did not go through takes its line back; one saved keeps it with the
        // sale until the screen, which leaves now, goes.
        QCOMPARE(c->salePayments.size(), setUp == 1 || saved ? 1 : 0);
    }

    // Save step 2: the customer chosen, the default one, or a new one typed (asked first).
    void settleCustomer_data()
    {
        QTest::addColumn<bool>("hasDefault");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pincode");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("customer"); // the selected customer's id afterwards
        QTest::addColumn<QStringList>("toldAll");
        QTest::addColumn<bool>("dialog");
        QTest::newRow("default applied")
            << true << QString() << QString() << QString() << false << u"DEF"_s
            << QStringList{u"Default Customer Applied"_s} << true;
        QTest::newRow("nobody, no dialog setting") << false << QString() << QString() << QString()
                                                   << false << QString() << QStringList() << true;
        QTest::newRow("new, blank pincode")
            << false << u"9895000000"_s << u"Sara"_s << u" "_s << true << u"NEW"_s
            << QStringList{u"Customer added successfully"_s} << true;
        QTest::newRow("new refused, no default")
            << false << u"9895000000"_s << u"Sara"_s << QString() << false << QString()
            << QStringList{u"Please select a customer"_s} << false;
        QTest::newRow("new refused, default")
            << true << u"9895000000"_s << u"Sara"_s << QString() << false << u"DEF"_s
            << QStringList{u"Default Customer Applied"_s} << true;
        QTest::newRow("phone too long")
            << false << u"98950000009895000000"_s << u"Sara"_s << QString() << true << QString()
            << QStringList{u"The Phone No is not a valid number"_s} << false;
    }
    void settleCustomer()
    {
        QFETCH(bool, hasDefault);
        QFETCH(QString, phone);
        QFETCH(QString, name);
        QFETCH(QString, pincode);
        QFETCH(bool, answer);
        QFETCH(QString, customer);
        QFETCH(bool, dialog);
        AccountModel made;
        made.id = u"NEW"_s;
        made.name = name;
        server().onJson(u"POST"_s, u"accounts"_s, 201,
                        "{\"success\":true,\"data\":" +
                            QByteArray::fromStdString(accountModelToJson(made)) + '}');
        auto c = newSale();
        QStringList asked;
        c->confirm = [&asked, answer](QString question) -> QCoro::Task<bool> {
            asked.append(question);
            co_return answer;
        };
        if (hasDefault) {
            AccountModel fallback;
            fallback.id = u"DEF"_s;
            fallback.name = u"Walk-in"_s;
            c->defaultCustomer = fallback;
        }
        c->contact.phoneController.setValue(phone);
        c->contact.customerNameController.setValue(name);
        c->contact.pincodeController.setValue(pincode);
        c->contact.address1Controller.setValue(u"Beach Road"_s);
        int dialogs = 0;
        connect(c.get(), &PosController::quickSaleDialogRequested, this, [&] { ++dialogs; });
        m_fixture->toasts().clear();
        QCoro::waitFor(c->saveStep2Handler());
        QCOMPARE(c->selectedCustomer().id.value_or(QString()), customer);
        QTEST(told(), "toldAll");
        QCOMPARE(dialogs, dialog ? 1 : 0);
        QCOMPARE(asked.isEmpty(), phone.isEmpty() || phone.size() > 19);
        if (customer == u"NEW") {
            const QByteArray body = server().requests().last().body;
            QVERIFY2(body.contains(R"("pinCode":null)"), body.constData());
            QVERIFY2(body.contains(R"("phone":9895000000)"), body.constData());
            QVERIFY2(body.contains(R"("type":"sundry-debtors")"), body.constData());
            QVERIFY2(body.contains(R"("locations":["L1"])"), body.constData());
            QVERIFY(!c->isLoading());
        }
        if (customer == u"DEF")
            QCOMPARE(c->contact.customerNameController(), u"Walk-in"_s);
    }

    // Save step 1 places a bill that has no customer yet: under "LGST" at the default customer's
    // country and state, else at the location's country, state and state code. A chosen
    // customer's place stays as it is.
    void placeOfSupply_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<bool>("hasDefault");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("place"); // country, state and state code afterwards
        QTest::newRow("default customer, LGST")
            << false << true << u"LGST"_s << QStringList{u"Bharat"_s, u"Kerala"_s, u"07"_s};
        QTest::newRow("default customer, IGST")
            << false << true << u"IGST"_s << QStringList{u"India"_s, u"Goa"_s, u"30"_s};
        QTest::newRow("no default customer")
            << false << false << u"LGST"_s << QStringList{u"India"_s, u"Goa"_s, u"30"_s};
        QTest::newRow("customer chosen")
            << true << true << u"LGST"_s << QStringList{u"Oman"_s, u"Muscat"_s, u"07"_s};
    }
    void placeOfSupply()
    {
        QFETCH(bool, chosen);
        QFETCH(bool, hasDefault);
        QFETCH(QString, type);
        LocationModel here;
        here.id = u"L1"_s;
        location_model::Address at;
        at.country = u"India"_s;
        at.state = u"Goa"_s;
        at.stateCode = u"30"_s;
        here.address = at;
        m_fixture->session().selectedLocation = here;
        m_fixture->session().userSettings.update(
            [](UserSettingsModel &u) { u.posSettings.isCustomerDialogEnabled = true; });
        auto c = newSale();
        c->selectedCustomer = chosen ? customer() : PosController::noCustomer();
        if (hasDefault) {
            AccountModel fallback = customer(u"DEF"_s);
            account_model::Address address;
            address.country = u"Bharat"_s;
            address.state = u"Kerala"_s;
            address.stateCode = u"32"_s;
            fallback.address = address;
            c->defaultCustomer = fallback;
        }
        c->gstType = type;
        c->contact.countryController.setValue(u"Oman"_s);
        c->contact.stateController.setValue(u"Muscat"_s);
        c->contact.stateCodeController.setValue(u"07"_s);
        QSignalSpy dialog(c.get(), &PosController::customerDialogRequested);
        QCoro::waitFor(c->saveStep1Handler());
        QCOMPARE(dialog.size(), 1);
        QTEST((QStringList{c->contact.countryController(), c->contact.stateController(),
                           c->contact.stateCodeController()}),
              "place");
    }

    // The start of a visit: a new sale needs the open till; an edit does not; a draft goes on
    // as a new sale of today; the tax type of a business that names it first.
    void startUp_data()
    {
        QTest::addColumn<bool>("registerOpen");
        QTest::addColumn<int>("opened"); // 0 new, 1 edit, 2 draft
        QTest::addColumn<bool>("missing");
        QTest::addColumn<QString>("draftId");
        QTest::addColumn<QString>("gstType");
        QTest::newRow("new, till open") << true << 0 << false << QString() << u"Domestic"_s;
        QTest::newRow("new, till closed") << false << 0 << true << QString() << u"Domestic"_s;
        QTest::newRow("edit, till closed") << false << 1 << false << QString() << u"IGST"_s;
        QTest::newRow("draft") << true << 2 << false << u"D1"_s << u"Domestic"_s;
        QTest::newRow("draft opened to edit") << true << 3 << false << QString() << u"IGST"_s;
    }
    void startUp()
    {
        QFETCH(bool, registerOpen);
        QFETCH(int, opened);
        QFETCH(bool, missing);
        m_fixture->session().businessSettings.update([](BusinessSettings &s) {
            s.taxSettings.isTaxFirstEnabled = true;
            s.taxSettings.isVATEnabled = true;
            s.generalSettings.defaultCountryCode = u"91"_s;
        });
        m_fixture->session().userSettings.update(
            [](UserSettingsModel &u) { u.posSettings.isCustomerDialogEnabled = true; });
        if (!registerOpen)
            DayRegisterStore::instance()->dayRegister = DayRegisterModel{};
        std::optional<route_args::Pos> arguments;
        if (opened > 0) {
            SaleModel sale = savedSale(opened >= 2 ? u"D1"_s : u"S1"_s);
            sale.status = opened >= 2 ? u"draft"_s : u"final"_s;
            sale.gstType = u"IGST"_s;
            sale.discount = 10;
            sale.taxData.reset();
            arguments = route_args::Pos{opened == 1 || opened == 3, sale};
        }
        auto c = std::make_unique<PosController>();
        int leaves = 0;
        connect(c.get(), &PosController::dayRegisterMissing, this, [&] { ++leaves; });
        c->onInit(arguments);
        QCOMPARE(leaves, missing ? 1 : 0);
        QTEST(c->draftId, "draftId");
        QTEST(c->gstType(), "gstType");
        if (opened > 0) {
            QCOMPARE(c->discountController(), u"10.00"_s);
            QCOMPARE(c->freightController(), u"0.00"_s);
            QCOMPARE(c->contact.phoneController(), u"9800000000"_s);
            QCOMPARE(c->customerTreatment(), u"B2C"_s);
            const QString today = QDate::currentDate().toString(u"dd-MM-yyyy"_s);
            QCOMPARE(c->dateTimeController().startsWith(today), opened == 2);
            if (opened != 2)
                QCOMPARE(c->dateTimeController(), u"05-03-2024 18:45"_s);
        } else {
            QCOMPARE(c->contact.phoneController(), u"91"_s);
        }
        if (opened == 0 && registerOpen)
            QCOMPARE(c->saleModel.dayRegister->id, std::optional<QString>(u"DR1"_s));
    }

    // The default customer is looked up once, by id, only when the user names one.
    void defaultCustomerLookup()
    {
        m_fixture->session().userSettings.update(
            [](UserSettingsModel &u) { u.posSettings.defualtCustomer = u"C7"_s; });
        server().onJson(u"GET"_s, u"accounts/search/v2"_s, 200,
                        R"({"success":true,"data":{"docs":[{"_id":"C7","name":"Walk-in"}]}})");
        auto c = newSale();
        QTRY_COMPARE(c->defaultCustomer().id, std::optional<QString>(u"C7"_s));
        const FakeServer::Request &asked = server().requests().last();
        QCOMPARE(asked.rawQuery, u"location=L1&id=C7&type=sundry-debtors%2Csundry-creditors"_s);
    }
};

ORVANE_TEST_MAIN(TstPosSaving)
#include "tst_pos_saving.moc"
