// A sales return as the server receives it: the record's keys in the writer's order, each line's
// tax worked out again from its texts, the tax block, the numbering, the returned sale, the
// refusals before anything is sent, and what the screen does with the server's answer.
#include "app/core/container.h"
#include "app/core/event_hub.h"
#include "app/data/api/base_api.h"
#include "app/helpers/sale_events.h"
#include "app/modules/add_sales_return/controllers/add_sales_return_controller.h"
#include "sales_return_test_support.h"
#include "support/golden_body.h"
#include "support/test_main.h"

#include <QScopeGuard>
#include <QTest>
#include <boost/json.hpp>

#include <QCoroTask>

using namespace Qt::StringLiterals;
using namespace sales_return_test;

namespace {

// The writer's keys of a sale, in its order.
const QStringList saleKeys{u"_id"_s,
                           u"addedBy"_s,
                           u"business"_s,
                           u"order"_s,
                           u"draftId"_s,
                           u"location"_s,
                           u"financialYear"_s,
                           u"customer"_s,
                           u"isForOrder"_s,
                           u"isSaleReturn"_s,
                           u"status"_s,
                           u"isQuotation"_s,
                           u"paymentStatus"_s,
                           u"isPaid"_s,
                           u"invoiceNo"_s,
                           u"gstType"_s,
                           u"taxType"_s,
                           u"refNo"_s,
                           u"saleType"_s,
                           u"taxableValue"_s,
                           u"taxValue"_s,
                           u"saleReturnTotal"_s,
                           u"jobSheetNo"_s,
                           u"discount"_s,
                           u"finalTotal"_s,
                           u"subTotal"_s,
                           u"dueAmount"_s,
                           u"roundOffAmount"_s,
                           u"freightCharges"_s,
                           u"staffNote"_s,
                           u"amoundPaid"_s,
                           u"itemLines"_s,
                           u"paymentLines"_s,
                           u"createdAt"_s,
                           u"updatedAt"_s,
                           u"saleDate"_s,
                           u"ogSaleId"_s,
                           u"dayRegister"_s,
                           u"jobSheetId"_s,
                           u"isForRepair"_s,
                           u"staff"_s,
                           u"isForProject"_s,
                           u"projectId"_s,
                           u"taxData"_s,
                           u"shippingAddress"_s,
                           u"voucherSeries"_s,
                           u"saleReturnLines"_s,
                           u"purchaseOrder"_s,
                           u"deliveryNote"_s,
                           u"profitData"_s,
                           u"jobSheetData"_s};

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

QString text(const boost::json::value &value)
{
    return value.is_string() ? QString::fromStdString(std::string(value.as_string())) : QString();
}

// A cart line of `product` as the entry row adds it.
struct Line
{
    QString productId;
    double rate = 18;
    QString quantity = u"2"_s;
    QString price = u"100"_s;
    QString discount = u"0"_s;
    QString taxId = u"1001"_s;
};

} // namespace

class TstSalesReturnSaving : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    QList<SaleReturnSavedEvent> m_announced;
    std::unique_ptr<QObject> m_listener;

    std::unique_ptr<AddSalesReturnController>
    ready(const QList<Line> &lines, const QString &type = u"LGST"_s,
          const QString &mode = u"Inclusive"_s, std::optional<route_args::AddSalesReturn> from = {})
    {
        auto c = std::make_unique<AddSalesReturnController>();
        c->onInit(from);
        c->gstType = type;
        c->taxTreatmentMode = mode;
        AccountModel customer;
        customer.id = u"A1"_s;
        customer.name = u"Anu"_s;
        c->customer.setValue(customer);
        c->dateController.setValue(QDateTime(QDate(2025, 3, 5), QTime(14, 30)));
        for (const Line &line : lines) {
            const ProductModel p = product(line.productId, 100, line.rate, 1, line.taxId);
            c->addProductHandler(p, p.variationLines->first());
            c->setEntryText(&ReturnLine::quantity, line.quantity);
            c->setEntryText(&ReturnLine::unitPrice, line.price);
            c->setEntryText(&ReturnLine::lineDiscountAmount, line.discount);
            c->subTotalAmountHandler(true);
            if (!c->confirmAddProductHandler())
                return nullptr;
        }
        return c;
    }
    // Saves and gives the body the server received.
    boost::json::object saved(AddSalesReturnController &c, const QString &method = u"POST"_s)
    {
        m_fixture->server().onJson(method, u"sale/return"_s, 200, R"({"success":true})");
        if (!QCoro::waitFor(c.saveSaleHandler()))
            return {};
        const QList<FakeServer::Request> sent = m_fixture->server().requests();
        if (sent.isEmpty() || sent.last().method != method)
            return {};
        return boost::json::parse(sent.last().body.toStdString()).as_object();
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(startReturning(*m_fixture, true, true));
        m_announced.clear();
        m_listener = std::make_unique<QObject>();
        EventHub::subscribe<SaleReturnSavedEvent>(
            m_listener.get(), [this](const SaleReturnSavedEvent &e) { m_announced.append(e); });
    }
    void cleanup()
    {
        m_listener.reset();
        m_fixture.reset();
    }

    // Two units of 100 under LGST at 18, with the price including the tax: the writer's keys in
    // order, the return's marks, and the tax taken out of the price, in halves per rate.
    void inclusiveReturn()
    {
        auto c = ready({{u"P1"_s}});
        QVERIFY(c);
        const boost::json::object body = saved(*c);
        QCOMPARE(keysOf(body), saleKeys);
        const QByteArray raw = m_fixture->server().requests().last().body;
        for (const char *expected :
             {"\"isSaleReturn\":true", "\"status\":\"final\"", "\"paymentStatus\":\"paid\"",
              "\"saleType\":\"Return\"", "\"finalTotal\":200.0,", "\"isPaid\":true",
              "\"isQuotation\":false", "\"_id\":null,",
              // A line of the entry row has no hidden flag of its own.
              "\"itemLines\":[{\"isHidden\":null,"})
            QVERIFY2(raw.contains(expected), raw.constData());
        QCOMPARE(text(body.at("business")), u"b1"_s);
        QCOMPARE(text(body.at("location")), u"L1"_s);
        QCOMPARE(text(body.at("financialYear")), u"fy1"_s);
        QCOMPARE(text(body.at("saleDate")), u"2025-03-05T14:30:00.000"_s);
        QVERIFY(qAbs(number(body.at("taxableValue")) - 169.4915) < 1e-3);
        QVERIFY(qAbs(number(body.at("taxValue")) - 30.5085) < 1e-3);
        const boost::json::object &line = body.at("itemLines").as_array().at(0).as_object();
        QCOMPARE(number(line.at("quantity")), 2.0);
        QCOMPARE(number(line.at("unit_price")), 100.0);
        QCOMPARE(number(line.at("unit_price_inc_tax")), 100.0);
        QVERIFY(qAbs(number(line.at("unit_price_exc_tax")) - 84.7458) < 1e-3);
        QVERIFY(qAbs(number(line.at("item_tax")) - 30.5085) < 1e-3);
        QCOMPARE(text(line.at("line_discount_type")), u"fixed"_s);
        QCOMPARE(number(line.at("unit_purchase_price")), 50.0);
        const boost::json::object &tax = body.at("taxData").as_object();
        QCOMPARE(text(tax.at("taxMode")), u"GST"_s);
        QCOMPARE(text(tax.at("taxTreatment")), u"LGST"_s);
        QCOMPARE(text(tax.at("customerTreatment")), u"B2C"_s);
        const boost::json::array &lines = tax.at("taxLines").as_array();
        QCOMPARE(lines.size(), 2u);
        QCOMPARE(text(lines.at(0).at("title")), u"SGST"_s);
        QCOMPARE(text(lines.at(1).at("title")), u"CGST"_s);
        for (const auto &l : lines) {
            QVERIFY(qAbs(number(l.at("amount")) - 15.2542) < 1e-3);
            QCOMPARE(number(l.at("percentage")), 9.0);
        }
        QCOMPARE(m_fixture->toasts().texts(),
                 QStringList{u"Sale return has been saved successfully"_s});
        QCOMPARE(m_announced.size(), 1);
        QVERIFY(!m_announced.first().edited);
        QVERIFY(!c->isLoading());
    }

    // The same line with the price before tax: the tax goes on top of it.
    void exclusiveReturn()
    {
        auto c = ready({{u"P1"_s}}, u"LGST"_s, u"Exclusive"_s);
        QVERIFY(c);
        const boost::json::object body = saved(*c);
        const boost::json::object &line = body.at("itemLines").as_array().at(0).as_object();
        QCOMPARE(number(line.at("unit_price")), 118.0);
        QCOMPARE(number(line.at("unit_price_inc_tax")), 118.0);
        QCOMPARE(number(line.at("unit_price_exc_tax")), 100.0);
        QCOMPARE(number(body.at("finalTotal")), 236.0);
        QCOMPARE(number(body.at("taxableValue")), 200.0);
        QCOMPARE(number(body.at("taxValue")), 36.0);
    }

    // The tax block of each tax type: VAT is worked out but has no summary or lines; without a
    // type nothing is taxed; IGST has one line per rate, in the order the rates first come; one
    // code at two rates is two entries, each with its own rate.
    void taxBlocks_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QList<Line>>("lines");
        QTest::addColumn<QString>("mode");         // null in the body: ""
        QTest::addColumn<QStringList>("taxLines"); // "title rate"
        QTest::addColumn<int>("summaries");
        QTest::newRow("domestic") << u"Domestic"_s << QList<Line>{{u"P1"_s}} << u"VAT"_s
                                  << QStringList{} << 0;
        QTest::newRow("no tax type")
            << QString() << QList<Line>{{u"P1"_s}} << QString() << QStringList{} << 0;
        QTest::newRow("igst, two rates")
            << u"IGST"_s
            << QList<Line>{{u"P1"_s, 18, u"1"_s, u"100"_s, u"0"_s, u"A"_s},
                           {u"P2"_s, 5, u"1"_s, u"100"_s, u"0"_s, u"B"_s},
                           {u"P3"_s, 18, u"1"_s, u"100"_s, u"0"_s, u"C"_s}}
            << u"GST"_s << QStringList{u"IGST 18"_s, u"IGST 5"_s} << 3;
        QTest::newRow("one code at two rates")
            << u"LGST"_s
            << QList<Line>{{u"P1"_s, 5, u"1"_s, u"100"_s, u"0"_s, u"0401"_s},
                           {u"P2"_s, 12, u"1"_s, u"100"_s, u"0"_s, u"0401"_s},
                           {u"P3"_s, 5, u"1"_s, u"100"_s, u"0"_s, u"0401"_s}}
            << u"GST"_s << QStringList{u"SGST 2.5"_s, u"CGST 2.5"_s, u"SGST 6"_s, u"CGST 6"_s} << 2;
    }
    void taxBlocks()
    {
        QFETCH(QString, type);
        QFETCH(QList<Line>, lines);
        auto c = ready(lines, type);
        QVERIFY(c);
        const boost::json::object body = saved(*c);
        const boost::json::object &tax = body.at("taxData").as_object();
        QTEST(text(tax.at("taxMode")), "mode");
        QStringList shown;
        for (const auto &line : tax.at("taxLines").as_array())
            shown.append(text(line.at("title")) + u' ' +
                         QString::number(number(line.at("percentage"))));
        QTEST(shown, "taxLines");
        QTEST(int(tax.at("taxIdSummary").as_array().size()), "summaries");
        const double total = number(body.at("finalTotal"));
        if (type.isEmpty()) {
            QCOMPARE(number(tax.at("totalTaxableAmount")), total);
            QCOMPARE(number(tax.at("totalTaxAmount")), 0.0);
            QVERIFY(tax.at("taxTreatment").is_null());
            const boost::json::object &line = body.at("itemLines").as_array().at(0).as_object();
            QCOMPARE(number(line.at("item_tax")), 0.0);
            QCOMPARE(number(line.at("unit_price_exc_tax")), number(line.at("unit_price")));
        } else {
            QCOMPARE(text(tax.at("taxTreatment")), type);
            QVERIFY(number(body.at("taxValue")) > 0);
        }
        if (QTest::currentDataTag() == QByteArray("one code at two rates")) {
            const boost::json::array &summary = tax.at("taxIdSummary").as_array();
            QCOMPARE(number(summary.at(0).at("taxPercentage")), 5.0);
            QCOMPARE(number(summary.at(1).at("taxPercentage")), 12.0);
            QVERIFY(qAbs(number(summary.at(0).at("taxAmount")) - 2 * (100 - 10000.0 / 105)) < 1e-6);
        }
    }

    // Numbering and the returned sale: a typed number goes as the invoice number without a
    // series; without one the default return series numbers it. A return made from a sale names
    // it; an edit sends its own id with PATCH and names the sale it returns.
    void numberingAndReturnedSale_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("typedNo");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("id");       // "" for null
        QTest::addColumn<QString>("returned"); // the ogSaleId's id
        QTest::addColumn<QString>("invoiceNo");
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("message");
        QTest::newRow("from a sale, series")
            << false << QString() << u"POST"_s << QString() << u"S1"_s << QString() << u"VS-R"_s
            << u"Sale return has been saved successfully"_s;
        QTest::newRow("from a sale, typed number")
            << false << u"77"_s << u"POST"_s << QString() << u"S1"_s << u"77"_s << QString()
            << u"Sale return has been saved successfully"_s;
        QTest::newRow("edit") << true << u"SR-3"_s << u"PATCH"_s << u"S1"_s << u"S0"_s << u"SR-3"_s
                              << QString() << u"Sale return has been updated successfully"_s;
    }
    void numberingAndReturnedSale()
    {
        QFETCH(bool, edit);
        QFETCH(QString, typedNo);
        QFETCH(QString, method);
        RxList<VoucherSeriesModel> list;
        struct Source : VoucherSeriesListSource
        {
            RxList<VoucherSeriesModel> *list;
            const RxList<VoucherSeriesModel> &voucherSeriesList() const override { return *list; }
        } source;
        source.list = &list;
        VoucherSeriesModel series;
        series.id = u"VS-R"_s;
        series.type = u"Sale Return Voucher"_s;
        series.location = u"L1"_s;
        list.assign({series});
        provided::provide<VoucherSeriesListSource>([&source] { return &source; });
        const auto withdraw = qScopeGuard([] { provided::provide<VoucherSeriesListSource>({}); });

        SaleModel sale;
        sale.id = u"S1"_s;
        sale.invoiceNo = edit ? u"SR-3"_s : u"INV-9"_s;
        SaleModel returned;
        returned.id = u"S0"_s;
        sale.ogSaleId = returned;
        auto c =
            ready({{u"P1"_s}}, u"LGST"_s, u"Inclusive"_s, route_args::AddSalesReturn{edit, sale});
        QVERIFY(c);
        c->invoiceNoController.setValue(typedNo);
        const boost::json::object body = saved(*c, method);
        QVERIFY(!body.empty());
        QTEST(text(body.at("_id")), "id");
        QTEST(text(body.at("ogSaleId").at("_id")), "returned");
        QTEST(text(body.at("invoiceNo")), "invoiceNo");
        QTEST(text(body.at("voucherSeries")), "series");
        QCOMPARE(text(body.at("refNo")), sale.invoiceNo.value());
        const boost::json::object &og = body.at("ogSaleId").as_object();
        QCOMPARE(keysOf(og), saleKeys);
        QCOMPARE(og.at("isSaleReturn").as_bool(), false);
        QCOMPARE(text(og.at("status")), QString());
        QCOMPARE(text(og.at("saleDate")), u"0001-01-01T00:00:00.000"_s);
        QVERIFY(og.at("itemLines").is_null());
        QTEST(m_fixture->toasts().texts().value(0), "message");
        QCOMPARE(m_announced.size(), 1);
        QCOMPARE(m_announced.first().edited, edit);
    }

    // The checks before anything is sent, each in its turn, and nothing goes to the server.
    void refusals_data()
    {
        QTest::addColumn<QString>("spoil");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty cart") << u"cart"_s << u"Can't continue with empty cart"_s;
        QTest::newRow("loading") << u"loading"_s << u"Please wait while loading"_s;
        QTest::newRow("no customer") << u"customer"_s << u"Please select a customer"_s;
        QTest::newRow("date only") << u"05-03-2024"_s << u"Please enter a date and time"_s;
        QTest::newRow("no date") << QString() << u"Please enter a date and time"_s;
        QTest::newRow("no real date")
            << u"31-02-2024 10:00"_s << u"Enter a valid date and time in Date"_s;
        QTest::newRow("no goods") << u"quantity 0"_s << u"Enter a quantity above 0 in line 2"_s;
        // Refused at its cell, where the user sees it: the save says only that it failed.
        QTest::newRow("lone point") << u"price ."_s << u"Some Error Occured"_s;
    }
    void refusals()
    {
        QFETCH(QString, spoil);
        auto c = ready({{u"P1"_s}, {u"P2"_s}});
        QVERIFY(c);
        if (spoil == u"cart") {
            c->itemLines.clear();
            c->customer.setValue(std::nullopt); // the first check still wins
        } else if (spoil == u"loading") {
            c->isLoading = true;
        } else if (spoil == u"customer") {
            c->customer.setValue(AccountModel{});
        } else if (spoil == u"quantity 0") {
            c->setLineText(1, &ReturnLine::quantity, u"0"_s);
        } else if (spoil == u"price .") {
            c->setLineText(1, &ReturnLine::unitPrice, u"."_s);
        } else {
            // What the date field leaves when its text makes no moment.
            c->dateController.setEntryInvalid(!spoil.isEmpty(), spoil);
            c->dateController.setValue(QDateTime());
        }
        m_fixture->server().onJson(u"POST"_s, u"sale/return"_s, 200, R"({"success":true})");
        QVERIFY(!QCoro::waitFor(c->saveSaleHandler()));
        QFETCH(QString, message);
        QCOMPARE(m_fixture->toasts().texts(), QStringList{message});
        QVERIFY(m_fixture->server().requests().isEmpty());
        QVERIFY(m_announced.isEmpty());
    }

    // A return saved without a typed date is of the moment the screen opened, to the minute:
    // no seconds nor milliseconds go out.
    void undatedReturnAtTheMinute()
    {
        auto c = ready({{u"P1"_s}});
        QVERIFY(c);
        auto fresh = std::make_unique<AddSalesReturnController>();
        fresh->onInit(std::nullopt);
        fresh->gstType = u"LGST"_s;
        fresh->customer.setValue(c->customer());
        fresh->itemLines.assign(c->itemLines.get());
        const QDateTime opened = fresh->dateController();
        const boost::json::object body = saved(*fresh);
        QVERIFY(!body.empty());
        const QString sent = text(body.at("saleDate"));
        QVERIFY2(sent.endsWith(u":00.000"_s), qPrintable(sent));
        QCOMPARE(sent.left(16), opened.toString(u"yyyy-MM-ddTHH:mm"_s));
    }

    // A line made in the entry row carries no hidden flag of its own: the record's key is null.
    void entryRowLineHasNoHiddenFlag()
    {
        auto c = ready({{u"P1"_s}});
        QVERIFY(c);
        const boost::json::object body = saved(*c);
        QVERIFY(!body.empty());
        QVERIFY(body.at("itemLines").as_array().at(0).as_object().at("isHidden").is_null());
    }

    // A return of an LGST sale of two rates whose lines' products came without their tax
    // schemes (1548 with 148 of tax): the catalogue's schemes are taken before the lines show,
    // so the return saves the tax its lines carry, per rate, and the stored figures add up.
    void returnOfASaleTakesTheCatalogueSchemes()
    {
        product_lookup::FakeLookup catalogue;
        const auto provided = provideLookup(&catalogue);
        SaleModel sale;
        sale.id = u"S7"_s;
        sale.invoiceNo = u"INV-7"_s;
        sale.gstType = u"LGST"_s;
        QList<sale_model::ItemLine> lines;
        for (const auto &[id, price, rate] :
             {std::tuple{u"P5"_s, 840.0, 5.0}, std::tuple{u"P18"_s, 708.0, 18.0}}) {
            ProductModel full = product(id, price, rate, 1, u"10"_s + id);
            catalogue.searchReply.append(full);
            ProductModel trimmed;
            trimmed.id = full.id;
            trimmed.name = full.name;
            sale_model::ItemLine line;
            line.product = trimmed;
            line.variationId = full.variationLines->first();
            line.quantity = 1;
            line.unitPriceBeforeDiscount = price;
            line.unitPrice = price;
            line.unitPriceIncTax = price;
            line.itemTax = price - price * 100 / (100 + rate);
            line.lineDiscountType = u"fixed"_s;
            lines.append(line);
        }
        sale.itemLines = lines;
        auto c = ready({}, u"LGST"_s, u"Inclusive"_s, route_args::AddSalesReturn{false, sale});
        QVERIFY(c);
        QTRY_VERIFY(c->itemLines.size() == 2 && !c->isLoading());
        const boost::json::object body = saved(*c);
        QVERIFY(!body.empty());
        const boost::json::array &sent = body.at("itemLines").as_array();
        QVERIFY(qAbs(number(sent.at(0).at("item_tax")) - 40) < 1e-9);
        QVERIFY(qAbs(number(sent.at(1).at("item_tax")) - 108) < 1e-9);
        QVERIFY(qAbs(number(body.at("taxValue")) - 148) < 1e-9);
        QVERIFY(qAbs(number(body.at("taxableValue")) - 1400) < 1e-9);
        QVERIFY(qAbs(number(body.at("finalTotal")) - 1548) < 1e-9);
        const boost::json::object &tax = body.at("taxData").as_object();
        QVERIFY(qAbs(number(tax.at("totalTaxAmount")) - 148) < 1e-9);
        QCOMPARE(tax.at("taxLines").as_array().size(), 4u);
    }

    // The whole body, byte for byte, as recorded before the entry changed shape: two rates with
    // a line discount and a bill discount, an exclusive IGST return made from a sale, an edit.
    void recordedBodies_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("from"); // 0 new, 1 from a sale, 2 an edit
        QTest::newRow("sale_return_lgst") << u"LGST"_s << u"Inclusive"_s << 0;
        QTest::newRow("sale_return_igst_from_sale") << u"IGST"_s << u"Exclusive"_s << 1;
        QTest::newRow("sale_return_edit") << u"LGST"_s << u"Inclusive"_s << 2;
    }
    void recordedBodies()
    {
        QFETCH(QString, type);
        QFETCH(QString, mode);
        QFETCH(int, from);
        std::optional<route_args::AddSalesReturn> arguments;
        if (from > 0) {
            SaleModel sale;
            sale.id = u"S1"_s;
            sale.invoiceNo = from == 2 ? u"SR-3"_s : u"INV-9"_s;
            SaleModel returned;
            returned.id = u"S0"_s;
            sale.ogSaleId = returned;
            arguments = route_args::AddSalesReturn{from == 2, sale};
        }
        auto c = ready({{u"P1"_s, 18, u"2"_s, u"100"_s, u"4"_s},
                        {u"P2"_s, 5, u"3"_s, u"40.5"_s, u"0"_s, u"1002"_s}},
                       type, mode, arguments);
        QVERIFY(c);
        c->discountController.setValue(u"2.5"_s);
        const QString method = from == 2 ? u"PATCH"_s : u"POST"_s;
        QVERIFY(!saved(*c, method).empty());
        const QByteArray raw = m_fixture->server().requests().last().body;
        QCOMPARE(raw, golden_body::of(QString::fromLatin1(QTest::currentDataTag()), raw));
    }

    // A return whose answer outlives the deadline may be stored: the clerk is told so and the
    // return stays; saving it again first looks among the latest returns, and opening the one
    // found stores nothing more; a look-up that fails sends nothing again.
    void unansweredReturn_data()
    {
        QTest::addColumn<int>("lookUp");
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("posts");
        QTest::newRow("found and opened") << 200 << true << 1;
        QTest::newRow("found, saved again") << 200 << false << 2;
        QTest::newRow("look-up fails") << 502 << false << 1;
    }
    void unansweredReturn()
    {
        QFETCH(int, lookUp);
        QFETCH(bool, open);
        using namespace std::chrono_literals;
        ApiReq::timeoutDuration = 300ms;
        const auto restore = qScopeGuard([] { ApiReq::timeoutDuration = 120s; });
        auto c = ready({{u"P1"_s}});
        QVERIFY(c);
        QStringList asked;
        c->askOpenSaved = [&](SaleModel, QString question, QString subtitle) -> QCoro::Task<bool> {
            asked.append(question + u" | "_s + subtitle);
            co_return open;
        };
        c->askCheckAgain = [&](QString question, QString) -> QCoro::Task<bool> {
            asked.append(question);
            co_return false;
        };
        m_fixture->server().on(u"POST"_s, u"sale/return"_s,
                               {200, R"({"success":true})", "application/json", 900});
        QVERIFY(!QCoro::waitFor(c->saveSaleHandler()));
        QCOMPARE(m_fixture->toasts().texts(),
                 QStringList{u"The server did not answer in time: the sale return may have been "
                             "saved. Check the sales returns list before saving it again."_s});
        QCOMPARE(c->itemLines.size(), 1);
        QVERIFY(m_announced.isEmpty());

        SaleModel kept;
        kept.saleDate = DateTimeValue::local(QDateTime(QDate(2025, 3, 5), QTime(14, 30)));
        kept.id = u"R9"_s;
        kept.invoiceNo = u"SR-0107"_s;
        kept.customer = c->customer();
        kept.finalTotal = 200;
        kept.itemLines = QList<sale_model::ItemLine>{sale_model::ItemLine{}};
        if (lookUp == 200)
            m_fixture->server().onJson(u"GET"_s, u"sale"_s, 200,
                                       R"({"success":true,"data":{"docs":[)" +
                                           QByteArray::fromStdString(saleModelToJson(kept)) +
                                           "]}}");
        else
            m_fixture->server().onJson(u"GET"_s, u"sale"_s, 502, R"({"response":"Bad gateway"})");
        m_fixture->server().onJson(u"POST"_s, u"sale/return"_s, 200, R"({"success":true})");
        m_fixture->toasts().clear();
        const bool saved = QCoro::waitFor(c->saveSaleHandler());
        int posts = 0;
        for (const FakeServer::Request &r : m_fixture->server().requests())
            posts += r.method == u"POST" && r.path == u"/api/v1/sale/return" ? 1 : 0;
        QTEST(posts, "posts");
        const FakeServer::Request *lookUpSent =
            m_fixture->server().lastRequest(u"GET"_s, u"sale"_s);
        QVERIFY(lookUpSent);
        QCOMPARE(lookUpSent->query.queryItemValue(u"type"_s), u"Return"_s);
        QCOMPARE(asked.value(0),
                 lookUp == 200 ? u"SR-0107 may be this return. Open it instead? | No saves the "
                                 "return again as a new sale return."_s
                               : u"Could not check whether the return was saved. Check again?"_s);
        QCOMPARE(saved, lookUp == 200);
        QCOMPARE(m_announced.size(), lookUp == 200 ? 1 : 0);
        if (lookUp == 200)
            QCOMPARE(m_announced.first().saleReturn.id,
                     open ? std::optional<QString>(u"R9"_s) : std::nullopt);
    }

    // A refusal of the server is shown with its own text; the screen keeps what was entered.
    void serverRefuses_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("refused") << 400 << QByteArray(R"({"response":"Stock locked"})")
                                 << QStringList{u"Stock locked"_s};
        QTest::newRow("not a success")
            << 200 << QByteArray(R"({"success":false})") << QStringList{};
    }
    void serverRefuses()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        auto c = ready({{u"P1"_s}});
        QVERIFY(c);
        m_fixture->server().onJson(u"POST"_s, u"sale/return"_s, status, reply);
        QVERIFY(!QCoro::waitFor(c->saveSaleHandler()));
        QTEST(m_fixture->toasts().texts(), "messages");
        QCOMPARE(c->itemLines.size(), 1);
        QVERIFY(!c->isLoading());
        QVERIFY(m_announced.isEmpty());
    }
};

ORVANE_TEST_MAIN(TstSalesReturnSaving)
#include "tst_sales_return_saving.moc"
