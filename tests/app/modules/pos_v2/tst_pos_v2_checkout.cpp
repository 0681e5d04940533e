#include "app/core/container.h"
#include "app/core/event_hub.h"
#include "app/data/api/base_api.h"
#include "app/helpers/print_invoice/print_invoice_v2_controller.h"
#include "app/helpers/sale_events.h"
#include "app/helpers/template_helper/receipt_test_support.h"
#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/session/print_template_store.h"
#include "app/session/printer_store.h"
#include "platform/printing/capture_listener.h"
#include "pos_v2_test_support.h"
#include "support/golden_body.h"
#include "support/session_fixture.h"
#include "support/test_main.h"
#include "support/user_list_fake.h"

#include <QScopeGuard>
#include <QSignalSpy>

#include <QTest>
#include <boost/json.hpp>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

// A list of another area (the sales list, the drafts list) following what the point of sale
// announces, as the sales feature's controllers do.
template<typename Event>
struct FollowingList
{
    api::PagedList<SaleModel> sales{u"sale"_s};
    QObject context;

    FollowingList()
    {
        EventHub::subscribe<Event>(&context,
                                   [this](const Event &event) { sale_lists::apply(sales, event); });
    }
};

struct Line
{
    Line() = default;
    Line(QString name, double price, double quantity = 1, double rate = 0, QString taxId = {})
        : name(std::move(name))
        , price(price)
        , quantity(quantity)
        , rate(rate)
        , taxId(std::move(taxId))
    {}

    QString name;
    double price = 0;
    double quantity = 1;
    double rate = 0; // the product's tax rate in percent
    QString taxId;
};

ProductModel product(const Line &line, int index)
{
    ProductModel p;
    p.id = u"P%1"_s.arg(index);
    p.name = line.name;
    if (!line.taxId.isEmpty())
        p.taxId = line.taxId;
    TaxSchemeModel scheme;
    scheme.value = line.rate;
    p.taxScheme = scheme;
    return p;
}

AccountModel customer(const QString &id, std::optional<qint64> phone = std::nullopt)
{
    AccountModel a;
    a.id = id;
    a.name = u"Customer "_s + id;
    a.phone = phone;
    account_model::Address address;
    address.country = u"India"_s;
    address.state = u"Kerala"_s;
    a.address = address;
    return a;
}

// A bill of the given lines for customer C1: each line's entries as the cart keeps them, its
// tax (inclusive) worked out of the price.
std::unique_ptr<PosV2Controller> billOf(const QList<Line> &lines)
{
    auto c = std::make_unique<PosV2Controller>();
    for (int i = 0; i < lines.size(); ++i) {
        const Line &line = lines[i];
        ProductVariationModel v;
        v.id = u"V%1"_s.arg(i);
        v.salePriceInc = line.price;
        c->addProductHandler(product(line, i), v);
        const double tax = line.price - line.price * 100 / (100 + line.rate);
        c->setDependency(u"quantity", i, QString::number(line.quantity));
        c->setDependency(u"unitPrice", i, QString::number(line.price));
        c->setDependency(u"itemTax", i, QString::number(tax * line.quantity));
        c->setDependency(u"subTotal", i, QString::number(line.price * line.quantity));
    }
    c->selectedCustomer.set(customer(u"C1"_s));
    c->voucherSeriesId.set(u"VS1"_s);
    return c;
}

TransactionModel cash(double amount, const QString &from = u"SOMEONE"_s)
{
    TransactionModel line;
    line.name = u"Cash"_s;
    line.amount = amount;
    AccountModel payer;
    payer.id = from;
    line.from = payer;
    AccountModel to;
    to.id = u"CASH"_s;
    line.to = to;
    return line;
}

QByteArray stored(const SaleModel &sale)
{
    return "{\"success\":true,\"data\":" + QByteArray::fromStdString(saleModelToJson(sale)) + '}';
}

SaleModel savedSale(const QString &id, const QString &status = u"final"_s)
{
    SaleModel sale;
    sale.id = id;
    sale.status = status;
    sale.invoiceNo = u"INV-1"_s;
    sale.saleDate = DateTimeValue::local(QDateTime(QDate(2024, 3, 5), QTime(18, 45)));
    sale.customer = customer(u"C1"_s);
    return sale;
}

OrderModel savedOrder(const QString &id, QStringList kotNos)
{
    OrderModel order;
    order.id = id;
    order.orderNo = u"ORD-1"_s;
    order.kotNos = kotNos;
    order.table = QList<TableModel>{};
    return order;
}

QByteArray storedOrder(const OrderModel &order)
{
    return "{\"success\":true,\"data\":" + QByteArray::fromStdString(orderModelToJson(order)) + '}';
}

TableModel table(const QString &id, const QString &name)
{
    TableModel t;
    t.id = id;
    t.name = name;
    return t;
}

double number(const boost::json::value &value)
{
    return value.to_number<double>();
}

QString string(const boost::json::value &value)
{
    const boost::json::string &s = value.as_string();
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

QStringList keys(const boost::json::object &object)
{
    QStringList out;
    for (const auto &entry : object)
        out.append(QString::fromUtf8(entry.key().data(), qsizetype(entry.key().size())));
    return out;
}

} // namespace

Q_DECLARE_METATYPE(QList<Line>)

// The end of a bill: a sale, a draft or a kitchen order, as the server receives it.
class TstPosV2Checkout : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    QList<SaleModel> m_printed;
    QList<OrderModel> m_kots;
    QList<SaleModel> m_dialogues;
    QList<SaleModel> m_notices;

    FakeServer &server() { return m_fixture->server(); }
    ToastRecorder &toasts() { return m_fixture->toasts(); }

    // The hooks a save starts, recorded instead of printing.
    void record(PosV2Controller &c)
    {
        c.afterSave.printInvoice = [this](const SaleModel &s) { m_printed.append(s); };
        c.afterSave.printKot = [this](const OrderModel &o) { m_kots.append(o); };
        c.afterSave.showPrintDialogue = [this](const SaleModel &s) { m_dialogues.append(s); };
        c.afterSave.sendWhatsApp = [this](const SaleModel &s) { m_notices.append(s); };
    }

    // The last body sent with METHOD to `path`, read.
    boost::json::object body(const QString &method, const QString &path)
    {
        const FakeServer::Request *request = server().lastRequest(method, path);
        if (!request)
            return {};
        return boost::json::parse(request->body.toStdString()).as_object();
    }

    int count(const QString &method, const QString &path) const
    {
        int n = 0;
        for (const FakeServer::Request &r : m_fixture->server().requests())
            n += r.method == method && r.path.endsWith(u'/' + path) ? 1 : 0;
        return n;
    }

    // A user who is no administrator and holds `permissions`.
    void userWith(const QStringList &permissions)
    {
        m_fixture->session().user.update([&](UserModel &user) {
            user.admin = false;
            UserRoleModel role;
            role.permissions = permissions;
            user.role = role;
        });
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(pos_v2_test::startSelling(*m_fixture));
        m_printed.clear();
        m_kots.clear();
        m_dialogues.clear();
        m_notices.clear();
        server().onJson(u"POST"_s, u"sale"_s, 201, stored(savedSale(u"S9"_s)));
        server().onJson(u"PATCH"_s, u"sale"_s, 200, stored(savedSale(u"S1"_s)));
        server().onJson(u"POST"_s, u"draft/sale"_s, 201, stored(savedSale(u"D9"_s, u"draft"_s)));
        server().onJson(u"DELETE"_s, u"draft/sale"_s, 200, R"({"success":true})");
        server().onJson(u"POST"_s, u"order"_s, 201, storedOrder(savedOrder(u"O9"_s, {u"7"_s})));
        server().onJson(u"PATCH"_s, u"order"_s, 200,
                        storedOrder(savedOrder(u"O1"_s, {u"3"_s, u"4"_s})));
    }
    void cleanup() { m_fixture.reset(); }

    // ---- Sale

    void refusals_data()
    {
        QTest::addColumn<bool>("emptyCart");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<bool>("withCustomer");
        QTest::addColumn<QString>("message");
        // Each check comes before the next: a bill failing all three hears only the first.
        QTest::newRow("empty cart") << true << true << false << u"Can't continue with empty cart"_s;
        QTest::newRow("loading") << false << true << false << u"Please wait while loading"_s;
        QTest::newRow("no customer") << false << false << false << u"Please select a Customer"_s;
    }
    void refusals()
    {
        QFETCH(bool, emptyCart);
        QFETCH(bool, loading);
        QFETCH(bool, withCustomer);
        QFETCH(QString, message);
        auto c = billOf(emptyCart ? QList<Line>{} : QList<Line>{{u"Tea"_s, 100}});
        if (!withCustomer)
            c->selectedCustomer.set(AccountModel{});
        c->isLoading.set(loading);
        QSignalSpy closed(c.get(), &PosV2Controller::closePanelRequested);
        QVERIFY(!QCoro::waitFor(c->saveSaleHandler(true)));
        QCOMPARE(toasts().texts(), QStringList{message});
        QCOMPARE(count(u"POST"_s, u"sale"_s), 0);
        // A refused save leaves the payment panel open.
        QCOMPARE(closed.size(), 0);
        QCOMPARE(c->cartLines.size(), emptyCart ? 0 : 1);
    }

    void dueSales_data()
    {
        QTest::addColumn<double>("paid");
        QTest::addColumn<bool>("mayLeaveDue");
        QTest::addColumn<bool>("saved");
        QTest::newRow("paid the total") << 900.0 << false << true;
        QTest::newRow("due, not allowed") << 800.0 << false << false;
        QTest::newRow("due, allowed") << 800.0 << true << true;
    }
    void dueSales()
    {
        QFETCH(double, paid);
        QFETCH(bool, mayLeaveDue);
        QFETCH(bool, saved);
        userWith(mayLeaveDue ? QStringList{u"Add Sale"_s, u"Add Due Sale"_s}
                             : QStringList{u"Add Sale"_s});
        auto c = billOf({{u"Tea"_s, 1000}});
        c->billDiscountController.setValue(u"100"_s);
        c->paymentLines.append(cash(paid));
        QCOMPARE(QCoro::waitFor(c->saveSaleHandler(true)), saved);
        QCOMPARE(count(u"POST"_s, u"sale"_s), saved ? 1 : 0);
        QVERIFY(!c->isLoading());
        if (!saved) {
            QCOMPARE(toasts().texts(),
                     QStringList{u"You can't save with paid amount less than total amount"_s});
            QCOMPARE(c->cartLines.size(), 1);
            return;
        }
        const boost::json::object sent = body(u"POST"_s, u"sale"_s);
        QCOMPARE(number(sent.at("finalTotal")), 900.0);
        QCOMPARE(number(sent.at("discount")), 100.0);
        QCOMPARE(number(sent.at("amoundPaid")), paid);
    }

    void lineTaxes_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("unitPrice");
        QTest::addColumn<double>("excTax");
        QTest::addColumn<double>("itemTax");
        QTest::newRow("inclusive") << u"Inclusive"_s << 118.0 << 118.0 << 100.0 << 36.0;
        QTest::newRow("exclusive") << u"Exclusive"_s << 100.0 << 118.0 << 100.0 << 36.0;
    }
    void lineTaxes()
    {
        QFETCH(QString, mode);
        QFETCH(double, price);
        auto c = billOf({{u"Tea"_s, price, 2, 18, u"0902"_s}});
        c->taxTreatmentMode.set(mode);
        c->gstType.set(u"IGST"_s);
        QVERIFY(QCoro::waitFor(c->saveSaleHandler(true)));
        const boost::json::object sent = body(u"POST"_s, u"sale"_s);
        const boost::json::object line = sent.at("itemLines").as_array().at(0).as_object();
        QCOMPARE(number(line.at("unit_price_before_discount")), price);
        QTEST(number(line.at("unit_price")), "unitPrice");
        QTEST(number(line.at("unit_price_inc_tax")), "unitPrice");
        QTEST(number(line.at("unit_price_exc_tax")), "excTax");
        QTEST(number(line.at("item_tax")), "itemTax");
        QCOMPARE(number(sent.at("taxValue")), 36.0);
        QCOMPARE(number(sent.at("taxableValue")), 200.0);
        const boost::json::object summary =
            sent.at("taxData").at("taxIdSummary").as_array().at(0).as_object();
        QCOMPARE(number(summary.at("taxableAmount")), 200.0);
        QCOMPARE(number(summary.at("taxAmount")), 36.0);
    }

    void taxBlocks_data()
    {
        QTest::addColumn<QString>("gstType");
        QTest::addColumn<QList<Line>>("lines");
        QTest::addColumn<QStringList>("taxLines"); // "title percentage amount"
        QTest::addColumn<int>("summaryEntries");
        QTest::addColumn<QString>("taxMode"); // empty: none sent
        QTest::addColumn<double>("taxTotal");
        const QList<Line> fiveThenEighteen{{u"Tea"_s, 105, 1, 5, u"0902"_s},
                                           {u"Cake"_s, 118, 1, 18, u"1905"_s}};
        QTest::newRow("LGST, two rates")
            << u"LGST"_s << fiveThenEighteen
            << QStringList{u"SGST 2.5 2.5"_s, u"CGST 2.5 2.5"_s, u"SGST 9 9"_s, u"CGST 9 9"_s} << 2
            << u"GST"_s << 23.0;
        QTest::newRow("LGST, one rate of two ids")
            << u"LGST"_s
            << QList<Line>{{u"Tea"_s, 118, 1, 18, u"0902"_s}, {u"Cake"_s, 118, 1, 18, u"1905"_s}}
            << QStringList{u"SGST 9 18"_s, u"CGST 9 18"_s} << 2 << u"GST"_s << 36.0;
        QTest::newRow("IGST") << u"IGST"_s << QList<Line>{{u"Tea"_s, 112, 1, 12, u"0902"_s}}
                              << QStringList{u"IGST 12 12"_s} << 1 << u"GST"_s << 12.0;
        QTest::newRow("Domestic") << u"Domestic"_s << fiveThenEighteen << QStringList{} << 0
                                  << u"VAT"_s << 23.0;
        QTest::newRow("Intra GCC")
            << u"Intra GCC"_s << fiveThenEighteen << QStringList{} << 0 << QString() << 0.0;
        QTest::newRow("no type") << QString() << fiveThenEighteen << QStringList{} << 0 << QString()
                                 << 0.0;
    }
    void taxBlocks()
    {
        QFETCH(QString, gstType);
        QFETCH(QList<Line>, lines);
        QFETCH(QString, taxMode);
        QFETCH(double, taxTotal);
        auto c = billOf(lines);
        c->gstType.set(gstType);
        QVERIFY(QCoro::waitFor(c->saveSaleHandler(true)));
        const boost::json::object sent = body(u"POST"_s, u"sale"_s);
        const boost::json::object tax = sent.at("taxData").as_object();
        QStringList taxLines;
        for (const boost::json::value &line : tax.at("taxLines").as_array()) {
            taxLines.append(u"%1 %2 %3"_s.arg(string(line.at("title")))
                                .arg(number(line.at("percentage")))
                                .arg(number(line.at("amount"))));
        }
        QTEST(taxLines, "taxLines");
        QTEST(int(tax.at("taxIdSummary").as_array().size()), "summaryEntries");
        QCOMPARE(tax.at("taxMode").is_null() ? QString() : string(tax.at("taxMode")), taxMode);
        QCOMPARE(number(tax.at("totalTaxAmount")), taxTotal);
        double gross = 0;
        for (const Line &line : lines)
            gross += line.price * line.quantity;
        QCOMPARE(number(tax.at("totalTaxableAmount")), gross - taxTotal);
        for (const boost::json::value &line : sent.at("itemLines").as_array()) {
            if (taxTotal == 0)
                QCOMPARE(number(line.at("item_tax")), 0.0);
        }
    }

    void newSale()
    {
        auto c = billOf({{u"Tea"_s, 500, 2}});
        record(*c);
        c->saleReturnTotal.set(150);
        c->paymentLines.append(cash(600));
        c->paymentLines.append(cash(250));
        c->staffNoteController.setValue(u"no sugar"_s);
        c->saleDateController.setValue(u"05-03-2024 18:45"_s);
        QSignalSpy leave(c.get(), &PosV2Controller::closeScreenRequested);
        QSignalSpy panel(c.get(), &PosV2Controller::closePanelRequested);
        FollowingList<SaleSavedEvent> list;
        auto *sales = &list;
        sales->sales.update([](QList<SaleModel> &page) { page.append(savedSale(u"S0"_s)); });

        QVERIFY(QCoro::waitFor(c->saveSaleHandler(true)));
        const boost::json::object sent = body(u"POST"_s, u"sale"_s);
        QCOMPARE(string(sent.at("status")), u"final"_s);
        QCOMPARE(string(sent.at("saleType")), u"Sales"_s);
        QCOMPARE(string(sent.at("paymentStatus")), u"due"_s);
        QCOMPARE(number(sent.at("amoundPaid")), 1000.0);
        QCOMPARE(string(sent.at("business")), u"b1"_s);
        QCOMPARE(string(sent.at("location")), u"L1"_s);
        QCOMPARE(string(sent.at("financialYear")), u"fy1"_s);
        QCOMPARE(string(sent.at("customer").at("_id")), u"C1"_s);
        QCOMPARE(string(sent.at("staffNote")), u"no sugar"_s);
        QCOMPARE(string(sent.at("voucherSeries")), u"VS1"_s);
        QVERIFY(sent.at("invoiceNo").is_null());
        QVERIFY(sent.at("_id").is_null());
        QCOMPARE(number(sent.at("roundOffAmount")), 0.0);
        QCOMPARE(string(sent.at("saleDate")).left(19), u"2024-03-05T18:45:00"_s);
        QCOMPARE(sent.at("projectId").at("isActive").as_bool(), true);
        for (const boost::json::value &line : sent.at("paymentLines").as_array())
            QCOMPARE(string(line.at("from").at("_id")), u"C1"_s);
        // The keys go in the record's order: the server reads some by position in its logs.
        const QStringList order = keys(sent);
        QVERIFY(order.indexOf(u"_id"_s) < order.indexOf(u"business"_s));
        QVERIFY(order.indexOf(u"amoundPaid"_s) < order.indexOf(u"itemLines"_s));

        QCOMPARE(toasts().texts(), QStringList{u"Sale has been saved successfully"_s});
        QCOMPARE(panel.size(), 1);
        QCOMPARE(leave.size(), 0);
        QVERIFY(c->cartLines.isEmpty());
        QVERIFY(c->paymentLines.isEmpty());
        QVERIFY(!c->isLoading());
        QCOMPARE(sales->sales.size(), 2);
        QCOMPARE(sales->sales.at(0).id, u"S9"_s);
        QCOMPARE(m_printed.size(), 1);
        QCOMPARE(m_printed.at(0).id, u"S9"_s);
        // The stored customer has no phone: no notice.
        QVERIFY(m_notices.isEmpty());
    }

    // The whole body, byte for byte, as recorded before the save changed shape: two rates, a
    // returned credit, two payments and a note; and the same bill for a customer picked with an
    // address, whose delivery is then completed by hand (its every field told apart).
    void recordedBody_data()
    {
        QTest::addColumn<QString>("golden");
        QTest::addColumn<bool>("delivered");
        QTest::newRow("two rates, a credit, two payments") << u"pos_v2_sale"_s << false;
        QTest::newRow("a picked customer's delivery") << u"pos_v2_sale_delivered"_s << true;
    }
    void recordedBody()
    {
        QFETCH(QString, golden);
        QFETCH(bool, delivered);
        auto c = billOf({{u"Tea"_s, 500, 2, 18, u"0902"_s}, {u"Cake"_s, 52.5, 3, 5, u"1905"_s}});
        record(*c);
        c->saleReturnTotal.set(150);
        c->paymentLines.append(cash(600));
        c->paymentLines.append(cash(250));
        c->staffNoteController.setValue(u"no sugar"_s);
        c->saleDateController.setValue(u"05-03-2024 18:45"_s);
        if (delivered) {
            AccountModel picked = customer(u"C2"_s, 9876500002);
            picked.address->address = u"14 Market Rd"_s;
            picked.address->stateCode = u"32"_s;
            picked.address->pinCode = 682001;
            c->handleCustomerSelecion(picked);
            c->contact.address2Controller.setValue(u"Near the ferry"_s);
            c->contact.cityController.setValue(u"Kochi"_s);
        }
        QVERIFY(QCoro::waitFor(c->saveSaleHandler(true)));
        const QByteArray raw = server().lastRequest(u"POST"_s, u"sale"_s)->body;
        QCOMPARE(raw, golden_body::of(golden, raw));
    }

    void printAndNotice_data()
    {
        QTest::addColumn<bool>("print");
        QTest::addColumn<bool>("phone");
        QTest::newRow("print, phone") << true << true;
        QTest::newRow("no print, no phone") << false << false;
    }
    void printAndNotice()
    {
        QFETCH(bool, print);
        QFETCH(bool, phone);
        SaleModel reply = savedSale(u"S9"_s);
        reply.customer =
            customer(u"C1"_s, phone ? std::optional<qint64>(9800000000) : std::nullopt);
        server().onJson(u"POST"_s, u"sale"_s, 201, stored(reply));
        auto c = billOf({{u"Tea"_s, 100}});
        record(*c);
        QVERIFY(QCoro::waitFor(c->saveSaleHandler(print)));
        QCOMPARE(m_printed.size(), print ? 1 : 0);
        QCOMPARE(m_notices.size(), phone ? 1 : 0);
    }

    void editedSale()
    {
        auto c = billOf({{u"Tea"_s, 100}});
        record(*c);
        c->isEditMode.set(true);
        c->currentSale.id = u"S1"_s;
        OrderModel order;
        order.id = u"O5"_s;
        c->currentSale.order = order;
        c->invoiceNoController.setValue(u"INV-7"_s);
        c->currentSale.saleReturnTotal = 150;
        FollowingList<SaleSavedEvent> list;
        auto *sales = &list;
        SaleModel before = savedSale(u"S1"_s);
        before.invoiceNo = u"OLD"_s;
        sales->sales.update([&](QList<SaleModel> &page) { page = {savedSale(u"S0"_s), before}; });
        QSignalSpy leave(c.get(), &PosV2Controller::closeScreenRequested);

        QVERIFY(QCoro::waitFor(c->saveSaleHandler(true)));
        QCOMPARE(count(u"POST"_s, u"sale"_s), 0);
        const boost::json::object sent = body(u"PATCH"_s, u"sale"_s);
        QCOMPARE(string(sent.at("_id")), u"S1"_s);
        QCOMPARE(string(sent.at("invoiceNo")), u"INV-7"_s);
        QVERIFY(sent.at("voucherSeries").is_null());
        QCOMPARE(string(sent.at("order").at("_id")), u"O5"_s);
        // The stored return credit goes back as it was, not wiped by a null.
        QCOMPARE(number(sent.at("saleReturnTotal")), 150.0);
        QCOMPARE(toasts().texts(), QStringList{u"Sale has been updated successfully"_s});
        QCOMPARE(leave.size(), 1);
        QCOMPARE(sales->sales.size(), 2);
        QCOMPARE(sales->sales.at(1).invoiceNo, u"INV-1"_s);
        QCOMPARE(m_printed.size(), 1);
        QVERIFY(c->cartLines.isEmpty());
    }

    void refusedByServer()
    {
        server().onJson(u"POST"_s, u"sale"_s, 400, R"({"response":"Stock is short"})");
        auto c = billOf({{u"Tea"_s, 100}});
        record(*c);
        c->paymentLines.append(cash(100));
        QVERIFY(!QCoro::waitFor(c->saveSaleHandler(true)));
        QCOMPARE(toasts().texts(), QStringList{u"Stock is short"_s});
        QCOMPARE(c->cartLines.size(), 1);
        QCOMPARE(c->paymentLines.size(), 1);
        QVERIFY(!c->isLoading());
        QVERIFY(m_printed.isEmpty());
    }

    void badEntries_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("message");
        QTest::newRow("blank quantity")
            << u"quantity"_s << u" "_s << u"Line 2 (Cake): the quantity is not a number"_s;
        QTest::newRow("mistyped price")
            << u"unitPrice"_s << u"12a"_s << u"Line 2 (Cake): the price is not a number"_s;
        QTest::newRow("bad date") << u"date"_s << u"31-02-2024"_s
                                  << u"The date \"31-02-2024\" is not a date of the form "
                                     "dd-MM-yyyy HH:mm"_s;
    }
    // A line or a date that cannot be read stops every kind of save with a message and sends
    // nothing; the bill stays as it was.
    void badEntries()
    {
        QFETCH(QString, key);
        QFETCH(QString, entry);
        QFETCH(QString, message);
        using Save = std::function<void(PosV2Controller &)>;
        const QList<Save> saves{
            [](PosV2Controller &c) { QCoro::waitFor(c.saveSaleHandler(true)); },
            [](PosV2Controller &c) { QCoro::waitFor(c.draftHandler()); },
            [](PosV2Controller &c) { QCoro::waitFor(c.saveOrderHandler(true, false)); }};
        for (const Save &save : saves) {
            toasts().clear();
            auto c = billOf({{u"Tea"_s, 100}, {u"Cake"_s, 50}});
            if (key == u"date")
                c->saleDateController.setValue(entry);
            else
                c->setDependency(key, 1, entry);
            save(*c);
            QCOMPARE(toasts().texts(), QStringList{message});
            QCOMPARE(c->cartLines.size(), 2);
            QVERIFY(!c->isLoading());
        }
        QVERIFY(server().requests().isEmpty());
    }

    void secondPressWhileSaving()
    {
        server().on(u"POST"_s, u"sale"_s,
                    {201, stored(savedSale(u"S9"_s)), "application/json", 200});
        auto c = billOf({{u"Tea"_s, 100}});
        auto first = c->saveSaleHandler(true);
        QVERIFY(c->isLoading());
        QVERIFY(!QCoro::waitFor(c->saveSaleHandler(true)));
        QVERIFY(QCoro::waitFor(std::move(first)));
        QCOMPARE(count(u"POST"_s, u"sale"_s), 1);
        QCOMPARE(toasts().texts(), (QStringList{u"Please wait while loading"_s,
                                                u"Sale has been saved successfully"_s}));
    }

    // The cashier may leave the till while a sale from a held bill is on its way: the lists
    // still hear of the sale the server took, so the sales list shows it and the finished
    // draft leaves the drafts' page instead of staying there to be billed again.
    void saleOfAClosedTill()
    {
        SaleModel billed = savedSale(u"S9"_s);
        billed.draftId = u"D1"_s;
        server().on(u"POST"_s, u"sale"_s, {201, stored(billed), "application/json", 100});
        FollowingList<SaleSavedEvent> sales;
        api::PagedList<SaleModel> drafts{u"draft/sale"_s};
        drafts.update([](QList<SaleModel> &page) {
            page = {savedSale(u"D1"_s, u"draft"_s), savedSale(u"D2"_s, u"draft"_s)};
        });
        QObject context;
        EventHub::subscribe<SaleSavedEvent>(&context, [&drafts](const SaleSavedEvent &event) {
            sale_lists::dropFinishedDraft(drafts, event);
        });
        auto c = billOf({{u"Tea"_s, 100}});
        c->draftId = u"D1"_s;
        QCoro::Task<bool> sale = c->saveSaleHandler(true);
        QVERIFY(c->isLoading());
        c.reset();
        QVERIFY(!QCoro::waitFor(std::move(sale)));
        QCOMPARE(count(u"POST"_s, u"sale"_s), 1);
        QCOMPARE(sales.sales.size(), 1);
        QCOMPARE(sales.sales.at(0).id, u"S9"_s);
        QCOMPARE(drafts.size(), 1);
        QCOMPARE(drafts.at(0).id, u"D2"_s);
        // Nothing of the gone screen's own: no toast of a bill it no longer shows.
        QVERIFY(toasts().texts().isEmpty());
    }

    // The one-touch modes learn from the save whether the bill went through.
    void quickModesHearTheSave()
    {
        auto c = billOf({{u"Tea"_s, 100}});
        c->cashAccountId.set(u"CASH"_s);
        server().onJson(u"POST"_s, u"sale"_s, 500, R"({"response":"Down"})");
        QCoro::waitFor(c->addPaymentLineHandler(QString(), u"Cash Sale"_s, false));
        // The failed sale took its cash line back.
        QVERIFY(c->paymentLines.isEmpty());
        server().onJson(u"POST"_s, u"sale"_s, 201, stored(savedSale(u"S9"_s)));
        QCoro::waitFor(c->addPaymentLineHandler(QString(), u"Cash Sale"_s, false));
        QVERIFY(c->cartLines.isEmpty());
        QCOMPARE(count(u"POST"_s, u"sale"_s), 2);
        // The line names the cashier signed in, as the server books who took the money.
        const boost::json::array lines = body(u"POST"_s, u"sale"_s).at("paymentLines").as_array();
        QCOMPARE(lines.size(), 1u);
        QCOMPARE(string(lines.at(0).at("addedBy").at("_id")), u"u1"_s);
    }

    // A sale whose answer comes after the deadline may be stored: the cashier is told so, the
    // bill stays, and saving the same bill again first looks for the stored sale and offers it.
    void unansweredSale_data()
    {
        QTest::addColumn<bool>("found");    // the stored sale is among the latest
        QTest::addColumn<bool>("open");     // the cashier opens it
        QTest::addColumn<bool>("sameBill"); // the bill is saved again unchanged
        QTest::addColumn<int>("posts");
        QTest::newRow("opened") << true << true << true << 1;
        QTest::newRow("saved again on purpose") << true << false << true << 2;
        QTest::newRow("not stored") << false << false << true << 2;
        QTest::newRow("another bill") << true << false << false << 2;
    }
    void unansweredSale()
    {
        QFETCH(bool, found);
        QFETCH(bool, open);
        QFETCH(bool, sameBill);
        QFETCH(int, posts);
        using namespace std::chrono_literals;
        ApiReq::timeoutDuration = 300ms;
        const auto restore = qScopeGuard([] { ApiReq::timeoutDuration = 120s; });
        server().on(u"POST"_s, u"sale"_s,
                    {201, stored(savedSale(u"S9"_s)), "application/json", 900});
        SaleModel storedSale = savedSale(u"S9"_s);
        storedSale.invoiceNo = u"INV-0107"_s;
        storedSale.finalTotal = 100;
        storedSale.itemLines = QList<sale_model::ItemLine>{sale_model::ItemLine{}};
        SaleModel other = savedSale(u"S8"_s);
        other.finalTotal = 100;
        const QList<SaleModel> latest = found ? QList{other, storedSale} : QList{other};
        QByteArray docs;
        for (const SaleModel &sale : latest)
            docs += (docs.isEmpty() ? "" : ",") + QByteArray::fromStdString(saleModelToJson(sale));
        server().onJson(u"GET"_s, u"sale"_s, 200,
                        R"({"success":true,"data":{"docs":[)" + docs + "]}}");

        auto c = billOf({{u"Tea"_s, 100}});
        record(*c);
        c->cashAccountId.set(u"CASH"_s);
        QList<SaleModel> asked;
        c->confirmOpenSavedSale = [&](const SaleModel &sale) -> QCoro::Task<bool> {
            asked.append(sale);
            co_return open;
        };
        QCoro::waitFor(c->addPaymentLineHandler(QString(), u"Cash Sale"_s, false));
        QVERIFY(toasts().texts().last().startsWith(u"The server did not answer in time"_s));
        QCOMPARE(c->cartLines.size(), 1);
        QVERIFY(c->paymentLines.isEmpty());
        QVERIFY(m_printed.isEmpty());

        server().onJson(u"POST"_s, u"sale"_s, 201, stored(savedSale(u"S10"_s)));
        if (!sameBill)
            c->setDependency(u"quantity", 0, u"2"_s);
        FollowingList<SaleSavedEvent> list;
        auto *sales = &list;
        QCoro::waitFor(c->addPaymentLineHandler(QString(), u"Cash Sale"_s, true));
        QCOMPARE(count(u"GET"_s, u"sale"_s), sameBill ? 1 : 0);
        if (sameBill) {
            const FakeServer::Request *lookup = server().lastRequest(u"GET"_s, u"sale"_s);
            QCOMPARE(lookup->query.queryItemValue(u"location"_s), u"L1"_s);
            QCOMPARE(lookup->query.queryItemValue(u"type"_s), u"Sales"_s);
        }
        QCOMPARE(asked.size(), found && sameBill ? 1 : 0);
        if (!asked.isEmpty())
            QCOMPARE(asked.at(0).invoiceNo, u"INV-0107"_s);
        QCOMPARE(count(u"POST"_s, u"sale"_s), posts);
        // Either way the bill is finished with: cleared, printed, listed.
        QVERIFY(c->cartLines.isEmpty());
        QCOMPARE(m_printed.size(), 1);
        QCOMPARE(m_printed.at(0).id, open ? u"S9"_s : u"S10"_s);
        QCOMPARE(sales->sales.at(0).id, open ? u"S9"_s : u"S10"_s);
    }

    // The look-up before saving such a bill again fails (a 502): nothing is posted a second
    // time, the cashier is told the check failed and may check again; the bill stays.
    void unansweredSaleLookUpFails()
    {
        using namespace std::chrono_literals;
        ApiReq::timeoutDuration = 300ms;
        const auto restore = qScopeGuard([] { ApiReq::timeoutDuration = 120s; });
        server().on(u"POST"_s, u"sale"_s,
                    {201, stored(savedSale(u"S9"_s)), "application/json", 900});
        auto c = billOf({{u"Tea"_s, 100}});
        record(*c);
        c->cashAccountId.set(u"CASH"_s);
        QStringList asked;
        c->askCheckAgain = [&](QString question, QString subtitle) -> QCoro::Task<bool> {
            asked.append(question + u" | "_s + subtitle);
            co_return false;
        };
        QCoro::waitFor(c->addPaymentLineHandler(QString(), u"Cash Sale"_s, false));
        QVERIFY(toasts().texts().last().startsWith(u"The server did not answer in time"_s));
        server().onJson(u"GET"_s, u"sale"_s, 502, R"({"response":"Bad gateway"})");
        server().onJson(u"POST"_s, u"sale"_s, 201, stored(savedSale(u"S10"_s)));
        toasts().clear();
        QCoro::waitFor(c->addPaymentLineHandler(QString(), u"Cash Sale"_s, true));
        QCOMPARE(count(u"GET"_s, u"sale"_s), 1);
        QCOMPARE(count(u"POST"_s, u"sale"_s), 1);
        QCOMPARE(asked, QStringList{u"Could not check whether the bill was saved. Check again? | "
                                    "Nothing is sent again until the check answers; No keeps the "
                                    "bill here."_s});
        QCOMPARE(toasts().texts(), QStringList{u"Could not check whether the bill was saved: "
                                               "nothing was sent again."_s});
        QCOMPARE(c->cartLines.size(), 1);
        QVERIFY(m_printed.isEmpty());
    }

    // At no decimals the rounded line texts add up to 14 while the bill is 13.65: a one-touch
    // sale pays the bill, so that nothing stays due on a bill paid in full.
    void cashSalePaysTheBill()
    {
        userWith({u"Add Sale"_s});
        m_fixture->session().businessSettings.update([](BusinessSettings &s) {
            s.generalSettings.decimalPoints = 0;
            s.taxSettings.isGSTEnabled = true;
        });
        auto c = std::make_unique<PosV2Controller>();
        c->gstType.set(u"IGST"_s);
        c->taxTreatmentMode.set(u"Exclusive"_s);
        ProductModel p = product({u"Tea"_s, 13, 1, 5, u"0902"_s}, 0);
        p.salePriceTaxType = u"Exclusive"_s;
        ProductVariationModel v;
        v.id = u"V0"_s;
        v.salePriceInc = 13;
        c->addProductHandler(p, v);
        c->selectedCustomer.set(customer(u"C1"_s));
        c->cashAccountId.set(u"CASH"_s);
        QCOMPARE(c->grandTotal(), 14.0);
        QCoro::waitFor(c->addPaymentLineHandler(QString(), u"Cash Sale"_s, false));
        QCOMPARE(count(u"POST"_s, u"sale"_s), 1);
        const boost::json::object sent = body(u"POST"_s, u"sale"_s);
        QCOMPARE(number(sent.at("finalTotal")), 13.65);
        QCOMPARE(number(sent.at("amoundPaid")), 13.65);
        QCOMPARE(number(sent.at("paymentLines").at(0).at("amount")), 13.65);
        QVERIFY(c->cartLines.isEmpty());
    }

    // A bill of 10.5105 shows as 10.51: paying what it shows leaves nothing due.
    void paidAsShown()
    {
        userWith({u"Add Sale"_s});
        m_fixture->session().businessSettings.update(
            [](BusinessSettings &s) { s.taxSettings.isGSTEnabled = true; });
        auto c = std::make_unique<PosV2Controller>();
        c->gstType.set(u"IGST"_s);
        c->taxTreatmentMode.set(u"Exclusive"_s);
        ProductModel p = product({u"Tea"_s, 10.01, 1, 5, u"0902"_s}, 0);
        p.salePriceTaxType = u"Exclusive"_s;
        ProductVariationModel v;
        v.id = u"V0"_s;
        v.salePriceInc = 10.01;
        c->addProductHandler(p, v);
        c->selectedCustomer.set(customer(u"C1"_s));
        c->paymentLines.append(cash(10.51));
        QVERIFY(QCoro::waitFor(c->saveSaleHandler(false)));
        QCOMPARE(number(body(u"POST"_s, u"sale"_s).at("finalTotal")), 10.01 + 10.01 * 5 / 100);
    }

    // A business with GST and VAT bills a "Domestic" bill under VAT: the cart shows the tax the
    // body carries.
    void bothRegimes()
    {
        m_fixture->session().businessSettings.update([](BusinessSettings &s) {
            s.taxSettings.isGSTEnabled = true;
            s.taxSettings.isVATEnabled = true;
        });
        auto c = std::make_unique<PosV2Controller>();
        c->gstType.set(u"Domestic"_s);
        ProductVariationModel v;
        v.id = u"V0"_s;
        v.salePriceInc = 110;
        c->addProductHandler(product({u"Tea"_s, 110, 1, 10}, 0), v);
        c->selectedCustomer.set(customer(u"C1"_s));
        QCOMPARE(c->totalTax(), 10.0);
        QVERIFY(QCoro::waitFor(c->saveSaleHandler(false)));
        const boost::json::object sent = body(u"POST"_s, u"sale"_s);
        QCOMPARE(number(sent.at("taxValue")), 10.0);
        QCOMPARE(string(sent.at("taxData").at("taxMode")), u"VAT"_s);
    }

    // A customer whose price group came as its bare id is sent with no price group (the bill's
    // readers refuse an id there); one that came as a record is sent as it came.
    void customerPriceGroup_data()
    {
        QTest::addColumn<bool>("asRecord");
        QTest::newRow("id text") << false;
        QTest::newRow("record") << true;
    }
    void customerPriceGroup()
    {
        QFETCH(bool, asRecord);
        AccountModel walkIn = customer(u"C1"_s);
        if (asRecord) {
            PriceGroupModel group;
            group.id = u"PG1"_s;
            walkIn.inventoryPriceGroup = codec::Link<PriceGroupModel>(group);
        } else {
            walkIn.inventoryPriceGroup = codec::Link<PriceGroupModel>(u"PG1"_s);
        }
        const QList<std::function<void(PosV2Controller &)>> saves{
            [](PosV2Controller &c) { QCoro::waitFor(c.saveSaleHandler(false)); },
            [](PosV2Controller &c) { QCoro::waitFor(c.draftHandler()); },
            [](PosV2Controller &c) { QCoro::waitFor(c.saveOrderHandler(false, false)); }};
        for (const auto &save : saves) {
            auto c = billOf({{u"Tea"_s, 100}});
            record(*c);
            c->selectedCustomer.set(walkIn);
            save(*c);
        }
        for (const auto &[method, path] : {std::pair{u"POST"_s, u"sale"_s},
                                           {u"POST"_s, u"draft/sale"_s},
                                           {u"POST"_s, u"order"_s}}) {
            const boost::json::object sent = body(method, path);
            const boost::json::value &group = sent.at("customer").at("inventoryPriceGroup");
            if (asRecord)
                QCOMPARE(string(group.at("_id")), u"PG1"_s);
            else
                QVERIFY2(group.is_null(), qPrintable(path));
        }
    }

    // ---- Draft

    void draft()
    {
        auto c = billOf({{u"Tea"_s, 100, 2}});
        record(*c);
        c->paymentLines.append(cash(50));
        c->cartLines.update([](QList<sale_model::ItemLine> &lines) { lines[0].staff = u"U7"_s; });
        c->selectedStaff.update([](UserModel &u) { u.id = u"U2"_s; });
        FollowingList<DraftSavedEvent> list;
        auto *drafts = &list;
        QSignalSpy leave(c.get(), &PosV2Controller::closeScreenRequested);

        QCoro::waitFor(c->draftHandler());
        const boost::json::object sent = body(u"POST"_s, u"draft/sale"_s);
        QCOMPARE(string(sent.at("status")), u"draft"_s);
        QCOMPARE(number(sent.at("amoundPaid")), 0.0);
        QVERIFY(sent.at("paymentLines").as_array().empty());
        QVERIFY(sent.at("_id").is_null());
        QVERIFY(sent.at("voucherSeries").is_null());
        QVERIFY(sent.at("dayRegister").is_null());
        QVERIFY(sent.at("itemLines").at(0).at("staff").is_null());
        QCOMPARE(string(sent.at("staff").at("_id")), u"U2"_s);
        QCOMPARE(toasts().texts(), QStringList{u"Sale has been drafted successfully"_s});
        QCOMPARE(leave.size(), 1);
        QCOMPARE(m_dialogues.size(), 1);
        QCOMPARE(m_dialogues.at(0).id, u"D9"_s);
        QCOMPARE(drafts->sales.size(), 1);
        QVERIFY(c->cartLines.isEmpty());
        QCOMPARE(count(u"DELETE"_s, u"draft/sale"_s), 0);
    }

    // A bill opened from a draft and drafted again replaces that draft.
    void redraft()
    {
        auto c = billOf({{u"Tea"_s, 100}});
        record(*c);
        c->draftId = u"D1"_s;
        FollowingList<DraftSavedEvent> list;
        auto *drafts = &list;
        drafts->sales.update([](QList<SaleModel> &page) {
            page = {savedSale(u"D1"_s, u"draft"_s), savedSale(u"D2"_s, u"draft"_s)};
        });
        QCoro::waitFor(c->draftHandler());
        QCOMPARE(server().lastRequest(u"DELETE"_s, u"draft/sale"_s)->body,
                 QByteArray(R"({"_id":"D1"})"));
        QVERIFY(body(u"POST"_s, u"draft/sale"_s).at("draftId").is_null());
        QCOMPARE(drafts->sales.size(), 2);
        QCOMPARE(drafts->sales.at(0).id, u"D9"_s);
        QCOMPARE(drafts->sales.at(1).id, u"D2"_s);
    }

    void draftRefusals()
    {
        auto c = billOf({{u"Tea"_s, 100}});
        c->selectedCustomer.set(AccountModel{});
        QCoro::waitFor(c->draftHandler());
        QCOMPARE(toasts().texts(), QStringList{u"Please select a Customer"_s});
        server().onJson(u"POST"_s, u"draft/sale"_s, 400, R"({"response":"No"})");
        c->selectedCustomer.set(customer(u"C1"_s));
        QSignalSpy leave(c.get(), &PosV2Controller::closeScreenRequested);
        QCoro::waitFor(c->draftHandler());
        QCOMPARE(toasts().texts().last(), u"No"_s);
        QCOMPARE(leave.size(), 0);
        QCOMPARE(c->cartLines.size(), 1);
    }

    // ---- Tables

    void tableNames()
    {
        PosV2Controller c;
        c.selectTableHandler(table(u"t1"_s, u"T1"_s));
        c.selectTableHandler(table(u"t2"_s, u"T2"_s));
        QCOMPARE(c.tableNamesController.value(), u"T1, T2"_s);
        // Records of the same tables loaded elsewhere count as the same tables.
        QVERIFY(c.isTableSelected(table(u"t2"_s, u"other copy"_s)));
        c.selectTableHandler(table(u"t1"_s, u"T1"_s));
        c.selectTableHandler(table(u"t2"_s, u"T2"_s));
        QCOMPARE(c.tableNamesController.value(), QString());

        c.currentOrder.table.reset();
        c.selectTableHandler(table(u"t1"_s, u"T1"_s));
        QCOMPARE(c.tableNamesController.value(), u"N/A"_s);
        c.tableSelectHandler(table(u"t1"_s, u"T1"_s));
        QVERIFY(!c.isTableSelected(table(u"t1"_s, u"T1"_s)));
        QVERIFY(!c.currentOrder.table);
    }

    void tableToggles()
    {
        PosV2Controller c;
        c.currentOrder.table = QList<TableModel>{table(u"t4"_s, u"T4"_s)};
        QSignalSpy refreshed(&c.viewRefresh, &RxBase::changed);
        c.tableSelectHandler(table(u"t4"_s, u"T4"_s));
        QVERIFY(c.currentOrder.table->isEmpty());
        c.tableSelectHandler(table(u"t4"_s, u"T4"_s));
        c.tableSelectHandler(table(u"t5"_s, u"T5"_s));
        QCOMPARE(c.currentOrder.table->size(), 2);
        QCOMPARE(c.currentOrder.table->last().name, u"T5"_s);
        QCOMPARE(refreshed.size(), 3);
    }

    void groupTiles()
    {
        PosV2Controller c;
        c.generateExpantionKeys(3);
        QCOMPARE(c.tableExpansionControllers.get(), (QList<bool>{false, false, false}));
        c.collapseOtherTiles(0);
        c.collapseOtherTiles(1);
        QCOMPARE(c.tableExpansionControllers.get(), (QList<bool>{false, true, false}));
        c.generateExpantionKeys(2);
        QCOMPARE(c.tableExpansionControllers.get(), (QList<bool>{false, false}));
    }

    void activeUsers()
    {
        user_list::FakeUsers users;
        const auto user = [](const QString &name, std::optional<bool> blocked, bool admin,
                             const QString &location) {
            UserModel u;
            u.name = name;
            u.isBlocked = blocked;
            u.admin = admin;
            if (!location.isEmpty()) {
                LocationModel l;
                l.id = location;
                u.locations = QList<LocationModel>{l};
            }
            return u;
        };
        users.assign({user(u"here"_s, false, false, u"L1"_s),
                      user(u"blocked"_s, true, false, u"L1"_s),
                      user(u"no flag"_s, std::nullopt, false, u"L1"_s),
                      user(u"elsewhere"_s, false, false, u"L2"_s),
                      user(u"admin elsewhere"_s, false, true, u"L2"_s)});
        QStringList names;
        for (const UserModel &u : users.activeUsers())
            names.append(*u.name);
        QCOMPARE(names, (QStringList{u"here"_s, u"admin elsewhere"_s}));
    }

    // ---- Orders

    void newOrder()
    {
        auto c = billOf({{u"Tea"_s, 118, 2, 18}});
        record(*c);
        c->isOrderMode.set(true);
        c->currentOrder.table = QList<TableModel>{table(u"t1"_s, u"T1"_s)};
        c->orderType.set(u"Take Away"_s);
        c->saleDateController.setValue(u"05-03-2024 18:45"_s);
        c->staffNoteController.setValue(u"hot"_s);
        QCoro::waitFor(c->saveOrderHandler(true, false));

        const boost::json::object sent = body(u"POST"_s, u"order"_s);
        QCOMPARE(keys(sent).first(4),
                 (QStringList{u"_id"_s, u"business"_s, u"invoiceId"_s, u"location"_s}));
        QVERIFY(sent.at("_id").is_null());
        QCOMPARE(string(sent.at("status")), u"Pending With Kitchen"_s);
        QCOMPARE(sent.at("isPaid").as_bool(), false);
        QVERIFY(sent.at("kotNos").as_array().empty());
        QCOMPARE(string(sent.at("orderType")), u"Take Away"_s);
        QCOMPARE(string(sent.at("staffNote")), u"hot"_s);
        QCOMPARE(string(sent.at("date")).left(19), u"2024-03-05T18:45:00"_s);
        QCOMPARE(string(sent.at("table").at(0).at("name")), u"T1"_s);
        QCOMPARE(number(sent.at("finalTotal")), 236.0);
        QCOMPARE(number(sent.at("taxValue")), 36.0);
        QCOMPARE(number(sent.at("taxableValue")), 200.0);
        const boost::json::object line = sent.at("itemLines").at(0).as_object();
        QCOMPARE(number(line.at("unit_price")), 118.0);
        QCOMPARE(number(line.at("unit_price_inc_tax")), 118.0);
        QCOMPARE(number(line.at("unit_price_exc_tax")), 100.0);
        QCOMPARE(number(line.at("item_tax")), 36.0);
        QVERIFY(line.at("staff").is_null());

        QCOMPARE(toasts().texts(), QStringList{u"Order has been saved successfully"_s});
        QCOMPARE(m_kots.size(), 1);
        QCOMPARE(m_kots.at(0).kotNos, QStringList{u"7"_s});
        QCOMPARE(count(u"POST"_s, u"sale"_s), 0);
        QVERIFY(c->cartLines.isEmpty());
        // The visit's order stays: the next order goes to the same tables.
        QCOMPARE(c->currentOrder.table->size(), 1);
        QCOMPARE(c->orderType(), u"Take Away"_s);
    }

    // An exclusive entry is the price before tax: the line's price without tax is that entry,
    // not the entry less its tax once more.
    void exclusiveOrderLine()
    {
        auto c = billOf({{u"Tea"_s, 200, 2, 5}});
        c->taxTreatmentMode.set(u"Exclusive"_s);
        c->setDependency(u"itemTax", 0, u"20"_s);
        c->setDependency(u"subTotal", 0, u"420"_s);
        QCoro::waitFor(c->saveOrderHandler(false, false));
        const boost::json::object line =
            body(u"POST"_s, u"order"_s).at("itemLines").at(0).as_object();
        QCOMPARE(number(line.at("unit_price_exc_tax")), 200.0);
        QCOMPARE(number(line.at("unit_price_inc_tax")), 210.0);
        QCOMPARE(number(line.at("unit_price")), 210.0);
        QCOMPARE(number(line.at("unit_price_before_discount")), 200.0);
        QCOMPARE(number(line.at("item_tax")), 20.0);
    }

    void orderRefusals_data()
    {
        QTest::addColumn<bool>("defaultCustomer");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<int>("status"); // of the order request
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("sent");
        QTest::newRow("no customer at all")
            << false << QString() << 201 << QStringList{u"Please select a Customer"_s} << false;
        QTest::newRow("default customer") << true << QString() << 201
                                          << QStringList{u"Default customer has been applied"_s,
                                                         u"Order has been saved successfully"_s}
                                          << true;
        QTest::newRow("below zero") << true << u"300"_s << 201
                                    << QStringList{u"Default customer has been applied"_s,
                                                   u"Total amount can't be less than 0"_s}
                                    << false;
        QTest::newRow("failed create")
            << true << QString() << 500
            << QStringList{u"Default customer has been applied"_s, u"Kitchen is closed"_s,
                           u"Order Creating Failed"_s}
            << true;
    }
    void orderRefusals()
    {
        QFETCH(bool, defaultCustomer);
        QFETCH(QString, discount);
        QFETCH(int, status);
        QFETCH(bool, sent);
        if (status != 201)
            server().onJson(u"POST"_s, u"order"_s, status, R"({"response":"Kitchen is closed"})");
        auto c = billOf({{u"Tea"_s, 100, 2}});
        record(*c);
        c->selectedCustomer.set(AccountModel{});
        if (defaultCustomer)
            c->defaultCustomer.set(customer(u"D1"_s));
        c->billDiscountController.setValue(discount);
        QCoro::waitFor(c->saveOrderHandler(true, false));
        QTEST(toasts().texts(), "messages");
        QCOMPARE(count(u"POST"_s, u"order"_s), sent ? 1 : 0);
        QCOMPARE(count(u"POST"_s, u"sale"_s), 0);
        if (status == 201 && sent) {
            QCOMPARE(string(body(u"POST"_s, u"order"_s).at("customer").at("_id")), u"D1"_s);
            return;
        }
        // A default customer applied before the refusal stays applied.
        if (defaultCustomer) {
            QCOMPARE(c->selectedCustomer().id, u"D1"_s);
            QCOMPARE(c->contact.stateController.value(), u"Kerala"_s);
        }
        QVERIFY(m_kots.isEmpty());
        QCOMPARE(c->cartLines.size(), 1);
    }

    // "& Bill" settles the order the server returned, and the bill is cleared once the sale is
    // saved; a refused sale keeps it.
    void orderAndBill_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::addColumn<bool>("paid");
        QTest::addColumn<QString>("billedOrder");
        QTest::newRow("new order") << false << true << u"O9"_s;
        QTest::newRow("edited order") << true << true << u"O1"_s;
        QTest::newRow("sale refused") << false << false << u""_s;
    }
    void orderAndBill()
    {
        QFETCH(bool, editing);
        QFETCH(bool, paid);
        QFETCH(QString, billedOrder);
        userWith({u"Add Sale"_s, u"Add Order"_s});
        auto c = billOf({{u"Tea"_s, 100}});
        record(*c);
        c->isOrderMode.set(true);
        c->isEditOrder.set(editing);
        if (editing)
            c->currentOrder.id = u"O1"_s;
        if (paid)
            c->paymentLines.append(cash(100));
        QSignalSpy panel(c.get(), &PosV2Controller::closePanelRequested);
        QCoro::waitFor(c->saveOrderHandler(true, true));
        QCOMPARE(count(editing ? u"PATCH"_s : u"POST"_s, u"order"_s), 1);
        QCOMPARE(body(editing ? u"PATCH"_s : u"POST"_s, u"order"_s).at("_id").is_null(), !editing);
        QCOMPARE(m_kots.size(), 1);
        QCOMPARE(m_kots.at(0).id, editing ? u"O1"_s : u"O9"_s);
        QCOMPARE(toasts().texts().first(), editing ? u"Order has been updated successfully"_s
                                                   : u"Order has been saved successfully"_s);
        if (!paid) {
            QCOMPARE(toasts().texts().last(),
                     u"You can't save with paid amount less than total amount"_s);
            QCOMPARE(count(u"POST"_s, u"sale"_s), 0);
            QCOMPARE(c->cartLines.size(), 1);
            return;
        }
        QCOMPARE(string(body(u"POST"_s, u"sale"_s).at("order").at("_id")), billedOrder);
        QCOMPARE(m_printed.size(), 1);
        QCOMPARE(panel.size(), 1);
        QVERIFY(c->cartLines.isEmpty());
        QCOMPARE(c->isEditOrder(), editing);
    }

    // A "KOT & Bill" whose sale was refused has its order on the server and its KOT printed:
    // the retry bills that order, updating it only when the cart changed since.
    void retriedOrderBill_data()
    {
        QTest::addColumn<bool>("cartChanged");
        QTest::newRow("same cart") << false;
        QTest::newRow("cart changed") << true;
    }
    void retriedOrderBill()
    {
        QFETCH(bool, cartChanged);
        userWith({u"Add Sale"_s, u"Add Order"_s});
        server().onJson(u"PATCH"_s, u"order"_s, 200, storedOrder(savedOrder(u"O9"_s, {u"7"_s})));
        auto c = billOf({{u"Tea"_s, 100}});
        record(*c);
        c->isOrderMode.set(true);
        QCoro::waitFor(c->saveOrderHandler(true, true));
        QCOMPARE(count(u"POST"_s, u"sale"_s), 0);
        QCOMPARE(c->cartLines.size(), 1);

        if (cartChanged)
            c->setDependency(u"quantity", 0, u"2"_s);
        c->paymentLines.append(cash(cartChanged ? 200 : 100));
        QCoro::waitFor(c->saveOrderHandler(true, true));
        QCOMPARE(count(u"POST"_s, u"order"_s), 1);
        QCOMPARE(count(u"PATCH"_s, u"order"_s), cartChanged ? 1 : 0);
        if (cartChanged) {
            const boost::json::object update = body(u"PATCH"_s, u"order"_s);
            QCOMPARE(string(update.at("_id")), u"O9"_s);
            QCOMPARE(number(update.at("itemLines").at(0).at("quantity")), 2.0);
        }
        // The kitchen hears of a changed order once more, of an unchanged one never again.
        QCOMPARE(m_kots.size(), cartChanged ? 2 : 1);
        QCOMPARE(count(u"POST"_s, u"sale"_s), 1);
        QCOMPARE(string(body(u"POST"_s, u"sale"_s).at("order").at("_id")), u"O9"_s);
        QVERIFY(c->cartLines.isEmpty());

        // The next bill of the visit is a new order again.
        c->addProductHandler(product({u"Cake"_s, 50}, 1), ProductVariationModel{});
        c->selectedCustomer.set(customer(u"C1"_s));
        QCoro::waitFor(c->saveOrderHandler(false, false));
        QCOMPARE(count(u"POST"_s, u"order"_s), 2);
    }

    // "Save" in the order dialog closes it; the emptied cart is no order.
    void orderSavedTwice()
    {
        auto c = billOf({{u"Tea"_s, 100}});
        record(*c);
        QSignalSpy panel(c.get(), &PosV2Controller::closePanelRequested);
        QCoro::waitFor(c->saveOrderHandler(false, false));
        QCOMPARE(panel.size(), 1);
        QCoro::waitFor(c->saveOrderHandler(false, false));
        QCOMPARE(count(u"POST"_s, u"order"_s), 1);
        QCOMPARE(toasts().texts(), (QStringList{u"Order has been saved successfully"_s,
                                                u"Can't continue with empty cart"_s}));
    }

    // The kitchen prints what the server gave the order: its KOT number and its lines.
    void kotAtThePrinter()
    {
        using namespace receipt_test;
        CaptureListener kitchen;
        QVERIFY(kitchen.listen());
        PrinterConnectionManager::Options options;
        options.networkPort = kitchen.port();
        options.networkTimeout = std::chrono::milliseconds(2000);
        PrinterConnectionManager manager(options);
        PrintInvoiceControllerV2 printer;
        printer.onInit(&manager);
        printOnPosPrintersOnly(m_fixture->session());
        PrinterModel kot = loopbackPrinter(u"Kitchen"_s);
        kot.isForKot = true;
        PrinterStore::instance()->printers.assign({kot});
        TemplateModel ticket = v1Template(
            u"KotPos"_s, {v1Node(u"text"_s,
                                 [](TemplateWidgetModel &n) {
                                     n.title = QString();
                                     n.value = u"KOT $kotNumber"_s;
                                 }),
                          v1Node(u"table"_s, [](TemplateWidgetModel &t) {
                              const auto column = [](const QString &value, qint64 flex) {
                                  return v1Node(u"tbHead"_s, [&](TemplateWidgetModel &c) {
                                      c.title = QString();
                                      c.value = value;
                                      c.flex = flex;
                                  });
                              };
                              t.children = {column(u"$itemName"_s, 8), column(u"$qty"_s, 4)};
                              t.tableStyles = {v1Node(u"headerStyle"_s), v1Node(u"itemStyle"_s)};
                          })});
        ticket.id = u"kp1"_s;
        ticket.isDefault = true;
        PrintTemplateStore::instance()->kotPOSTemplateList.assign({ticket});
        PrintTemplateStore::instance()->getDefaultTemplate();

        OrderModel reply = savedOrder(u"O9"_s, {u"KOT-0107"_s});
        sale_model::ItemLine line;
        ProductModel tea;
        tea.name = u"Masala Tea"_s;
        line.product = tea;
        line.quantity = 2;
        reply.itemLines = {line};
        server().onJson(u"POST"_s, u"order"_s, 201, storedOrder(reply));
        auto c = billOf({{u"Masala Tea"_s, 30, 2}});
        c->afterSave.printKot = [&printer](const OrderModel &order) {
            QCoro::connect(printer.printKotFromOrder(order), &printer, [](const auto &) {});
        };
        QSignalSpy finished(&printer, &PrintInvoiceControllerV2::jobFinished);
        QCoro::waitFor(c->saveOrderHandler(true, false));
        QVERIFY(finished.wait(5000));
        QTRY_VERIFY(!kitchen.received.isEmpty() && !kitchen.received.join().isEmpty());
        const Printed printed(kitchen.received.join());
        QVERIFY2(printed.ok, qPrintable(printed.error));
        const QStringList lines = printed.lines();
        QVERIFY2(lines.contains(u"KOT KOT-0107"_s), qPrintable(lines.join(u'|')));
        QList<QStringList> rows;
        for (const EscPosPrinter::Output &row : printed.textLines())
            rows.append(Printed::cells(row));
        QVERIFY2(rows.contains(QStringList{u"Masala Tea"_s, u"2.0"_s}),
                 qPrintable(lines.join(u'|')));
        PrinterStore::instance()->printers.clear();
    }

    void orderUpdateFails()
    {
        server().onJson(u"PATCH"_s, u"order"_s, 500, R"({"response":"Gone"})");
        auto c = billOf({{u"Tea"_s, 100}});
        record(*c);
        c->isEditOrder.set(true);
        c->currentOrder.id = u"O1"_s;
        QCoro::waitFor(c->saveOrderHandler(false, false));
        QCOMPARE(toasts().texts(), (QStringList{u"Gone"_s, u"Order Update Failed"_s}));
        QCOMPARE(c->cartLines.size(), 1);
    }

    void orderSecondPress()
    {
        server().on(u"POST"_s, u"order"_s,
                    {201, storedOrder(savedOrder(u"O9"_s, {})), "application/json", 200});
        auto c = billOf({{u"Tea"_s, 100}});
        record(*c);
        auto first = c->saveOrderHandler(false, false);
        QCoro::waitFor(c->saveOrderHandler(false, false));
        QCoro::waitFor(std::move(first));
        QCOMPARE(count(u"POST"_s, u"order"_s), 1);
        QCOMPARE(toasts().texts(), (QStringList{u"Please wait while loading"_s,
                                                u"Order has been saved successfully"_s}));
    }
};

ORVANE_TEST_MAIN(TstPosV2Checkout)
#include "tst_pos_v2_checkout.moc"
