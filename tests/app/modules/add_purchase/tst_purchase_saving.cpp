// A purchase as the server receives it: the record's keys in the writer's order, each line's
// batch settled from its texts, the tax block per code and rate, the figures and payments, the
// refusals before anything is sent, an edit, the one-touch payments, and what the screen does
// with the server's answer.
#include "app/modules/add_purchase/controllers/add_purchase_controller.h"
#include "purchase_test_support.h"
#include "support/golden_body.h"
#include "support/product_lookup_fake.h"
#include "support/test_main.h"
#include "support/unanswered_save.h"
#include "support/voucher_series_fake.h"

#include <QTest>
#include <boost/json.hpp>

#include <QCoroTask>

using namespace Qt::StringLiterals;
using namespace purchase_test;

namespace {

// A line the entry row adds: a product, its quantity and cost before tax.
struct Line
{
    QString productId;
    QString quantity = u"2"_s;
    QString cost = u"100"_s;
    double rate = 18;
    QString taxId = u"1001"_s;
    QString method = u"Normal"_s;
};

} // namespace

class TstPurchaseSaving : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    product_lookup::FakeLookup m_lookup;
    std::shared_ptr<void> m_provided;

    std::unique_ptr<AddPurchaseController> ready(const QList<Line> &lines,
                                                 const QString &type = u"LGST"_s,
                                                 std::optional<route_args::AddPurchase> from = {})
    {
        auto c = std::make_unique<AddPurchaseController>();
        c->onInit(from);
        c->gstType = type;
        if (!from)
            c->supplier.setValue(supplier());
        c->purchaseDateController.setValue(QDate(2025, 3, 5));
        for (const Line &line : lines) {
            ProductModel p = product(line.productId, 100, line.rate, line.taxId);
            p.stockManagementMethod = line.method;
            if (!c->selectProductHandler(p))
                return nullptr;
            c->setLineText(true, -1, &PurchaseLine::quantity, line.quantity);
            c->setLineText(true, -1, &PurchaseLine::unitCostBeforeTax, line.cost);
            if (!QCoro::waitFor(c->confirmAddProductHandler(true, -1)))
                return nullptr;
        }
        return c;
    }
    // Saves and gives the body the server received (empty when nothing was sent).
    boost::json::object saved(AddPurchaseController &c, const QString &method = u"POST"_s)
    {
        return savedBody(*m_fixture, c, u"purchase"_s, method);
    }
    void seedSeries()
    {
        // The business's purchase series, the second one its default.
        VoucherSeriesModel first;
        first.id = u"VS0"_s;
        first.type = u"Purchase Voucher"_s;
        first.location = u"L1"_s;
        VoucherSeriesModel main = first;
        main.id = u"VS1"_s;
        main.isDefault = true;
        m_series.series.assign({first, main});
    }

    voucher_series::FakeSeries m_series;
    std::shared_ptr<void> m_seriesProvided;

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(startPurchasing(*m_fixture));
        m_lookup = {};
        m_provided = product_lookup::provideLookup(&m_lookup);
        seedSeries();
        m_seriesProvided = voucher_series::provideSeries(&m_series);
    }
    void cleanup()
    {
        m_seriesProvided.reset();
        m_provided.reset();
        m_fixture.reset();
    }

    // Two units at 100 under LGST at 18: the writer's keys in order, the purchase's marks and
    // figures, the line's batch, the summary and its halves; the screen closes and says so.
    void lgstPurchase()
    {
        bool closed = false;
        auto c = ready({{u"P1"_s}}, u"LGST"_s,
                       route_args::AddPurchase{false, std::nullopt, [&closed] { closed = true; }});
        QVERIFY(c);
        c->supplier.setValue(supplier());
        c->payments.paymentLines.append([] {
            TransactionModel paid;
            paid.name = u"Cash"_s;
            paid.amount = 100;
            return paid;
        }());
        const boost::json::object body = saved(*c);
        QCOMPARE(bodyKeys(body), documentKeys);
        const QByteArray raw = m_fixture->server().requests().last().body;
        for (const char *expected :
             {"\"_id\":null,", "\"status\":\"final\"", "\"type\":\"Purchase\"",
              "\"paymentStatus\":\"due\"", "\"isPaid\":false", "\"isPurchaseReturn\":false",
              "\"taxableValue\":200.0,", "\"taxValue\":36.0,", "\"finalTotal\":236.0,",
              "\"dueAmount\":0.0,", "\"amoundPaid\":100.0,", "\"voucherSeries\":\"VS1\"",
              "\"projectLines\":[]", "\"subTotal\":null"})
            QVERIFY2(raw.contains(expected), expected);
        QCOMPARE(jsonText(body.at("business")), u"b1"_s);
        QCOMPARE(jsonText(body.at("location")), u"L1"_s);
        QCOMPARE(jsonText(body.at("financialYear")), u"fy1"_s);
        QCOMPARE(jsonText(body.at("supplier").as_object().at("_id")), u"S1"_s);
        QCOMPARE(jsonText(body.at("purchaseDate")),
                 QDateTime(QDate(2025, 3, 5),
                           QTime(c->openedAt.time().hour(), c->openedAt.time().minute()))
                     .toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s));
        QVERIFY(body.at("refDate").is_null());

        const boost::json::object &line = body.at("itemLines").as_array().at(0).as_object();
        QCOMPARE(bodyKeys(line),
                 (QStringList{u"product"_s, u"variations"_s, u"_id"_s, u"qty"_s, u"unit_price"_s,
                              u"unitMrp"_s, u"unit_price_inc_tax"_s, u"unit_price_exc_tax"_s,
                              u"item_tax"_s, u"variationLines"_s}));
        QVERIFY(line.at("qty").is_null());
        QCOMPARE(jsonNumber(line.at("unit_price_inc_tax")), 118.0);
        QCOMPARE(jsonNumber(line.at("unit_price_exc_tax")), 100.0);
        QCOMPARE(jsonNumber(line.at("item_tax")), 18.0);
        QCOMPARE(jsonNumber(line.at("unitMrp")), 150.0);
        QCOMPARE(jsonNumber(line.at("unit_price")), 130.0);
        const boost::json::array &batches = line.at("variations").as_array();
        QCOMPARE(batches.size(), 1u);
        const boost::json::object &batch = batches.at(0).as_object();
        QCOMPARE(jsonNumber(batch.at("purchaseQty")), 2.0);
        QCOMPARE(jsonNumber(batch.at("inStock")), 2.0);
        QCOMPARE(jsonNumber(batch.at("purchasePriceTax")), 18.0);
        QCOMPARE(jsonText(batch.at("_id")), u"P1-v"_s);
        QCOMPARE(jsonText(batch.at("location")), u"L1"_s);
        QCOMPARE(jsonText(batch.at("product")), u"P1"_s);

        const boost::json::object &tax = body.at("taxData").as_object();
        QCOMPARE(jsonText(tax.at("taxMode")), u"GST"_s);
        QCOMPARE(jsonText(tax.at("taxTreatment")), u"LGST"_s);
        QCOMPARE(jsonNumber(tax.at("totalTaxAmount")), 36.0);
        QCOMPARE(jsonNumber(tax.at("totalTaxableAmount")), 200.0);
        const boost::json::array &summary = tax.at("taxIdSummary").as_array();
        QCOMPARE(summary.size(), 1u);
        QCOMPARE(jsonNumber(summary.at(0).as_object().at("taxPercentage")), 18.0);
        QCOMPARE(jsonNumber(summary.at(0).as_object().at("taxableAmount")), 200.0);
        QCOMPARE(jsonNumber(summary.at(0).as_object().at("taxAmount")), 36.0);
        QVERIFY(raw.contains(R"("taxLines":[{"title":"SGST","amount":18.0,"percentage":9.0},)"
                             R"({"title":"CGST","amount":18.0,"percentage":9.0}])"));

        QCOMPARE(m_fixture->toasts().texts().last(), u"Purchase added successfully"_s);
        QVERIFY(!c->isLoading());
        QVERIFY(!closed);
        c.reset();
        QVERIFY(closed);
    }

    // The tax block under each kind of tax type.
    void taxTypes_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<double>("totalTax");
        QTest::addColumn<double>("totalTaxable");
        QTest::addColumn<int>("summaries");
        QTest::addColumn<QStringList>("taxLines");
        QTest::newRow("IGST") << u"IGST"_s << u"GST"_s << 36.0 << 200.0 << 1
                              << QStringList{u"IGST 36 at 18"_s};
        // The business under VAT: its tax lands in the totals, with no summary.
        QTest::newRow("Domestic") << u"Domestic"_s << u"VAT"_s << 36.0 << 200.0 << 0
                                  << QStringList();
        // No tax: the whole bill, freight and round-off included, is taxable.
        QTest::newRow("Intra GCC")
            << u"Intra GCC"_s << QString() << 0.0 << 214.5 << 0 << QStringList();
    }
    void taxTypes()
    {
        QFETCH(QString, type);
        QFETCH(QString, mode);
        QFETCH(double, totalTax);
        QFETCH(double, totalTaxable);
        QFETCH(int, summaries);
        QFETCH(QStringList, taxLines);
        if (type == u"Domestic") {
            m_fixture->session().businessSettings.update([](BusinessSettings &settings) {
                settings.taxSettings.isGSTEnabled = false;
                settings.taxSettings.isVATEnabled = true;
            });
        }
        auto c = ready({{u"P1"_s}}, type);
        QVERIFY(c);
        c->freightChargesController.setValue(u"15"_s);
        c->roundOffController.setValue(u"-0.5"_s);
        const boost::json::object body = saved(*c);
        QVERIFY(!body.empty());
        const boost::json::object &tax = body.at("taxData").as_object();
        QCOMPARE(jsonText(tax.at("taxMode")), mode);
        QCOMPARE(jsonNumber(tax.at("totalTaxAmount")), totalTax);
        QCOMPARE(jsonNumber(tax.at("totalTaxableAmount")), totalTaxable);
        QCOMPARE(jsonNumber(body.at("taxableValue")), 200.0);
        QCOMPARE(int(tax.at("taxIdSummary").as_array().size()), summaries);
        QStringList shown;
        for (const boost::json::value &line : tax.at("taxLines").as_array())
            shown << u"%1 %2 at %3"_s.arg(jsonText(line.at("title")))
                         .arg(jsonNumber(line.at("amount")))
                         .arg(jsonNumber(line.at("percentage")));
        QCOMPARE(shown, taxLines);
    }

    // The summary is one entry per code and rate; the tax lines one group per rate.
    void summaryByCodeAndRate_data()
    {
        QTest::addColumn<QList<Line>>("lines");
        QTest::addColumn<QStringList>("summary"); // code/rate: taxable, tax
        QTest::addColumn<QStringList>("taxLines");
        QTest::newRow("one code, one rate")
            << QList<Line>{{u"P1"_s}, {u"P2"_s}} << QStringList{u"1001/18: 400, 72"_s}
            << QStringList{u"SGST 36 at 9"_s, u"CGST 36 at 9"_s};
        QTest::newRow("one code, two rates")
            << QList<Line>{{u"P1"_s}, {u"P2"_s, u"2"_s, u"100"_s, 5}}
            << QStringList{u"1001/18: 200, 36"_s, u"1001/5: 200, 10"_s}
            << QStringList{u"SGST 18 at 9"_s, u"CGST 18 at 9"_s, u"SGST 5 at 2.5"_s,
                           u"CGST 5 at 2.5"_s};
        QTest::newRow("two codes, one rate")
            << QList<Line>{{u"P1"_s}, {u"P2"_s, u"2"_s, u"100"_s, 18, u"2002"_s}}
            << QStringList{u"1001/18: 200, 36"_s, u"2002/18: 200, 36"_s}
            << QStringList{u"SGST 36 at 9"_s, u"CGST 36 at 9"_s};
    }
    void summaryByCodeAndRate()
    {
        QFETCH(QList<Line>, lines);
        QFETCH(QStringList, summary);
        QFETCH(QStringList, taxLines);
        auto c = ready(lines);
        QVERIFY(c);
        const boost::json::object body = saved(*c);
        QVERIFY(!body.empty());
        const boost::json::object &tax = body.at("taxData").as_object();
        QStringList entries;
        for (const boost::json::value &entry : tax.at("taxIdSummary").as_array())
            entries << u"%1/%2: %3, %4"_s.arg(jsonText(entry.at("taxId")))
                           .arg(jsonNumber(entry.at("taxPercentage")))
                           .arg(jsonNumber(entry.at("taxableAmount")))
                           .arg(jsonNumber(entry.at("taxAmount")));
        QCOMPARE(entries, summary);
        QStringList shown;
        for (const boost::json::value &line : tax.at("taxLines").as_array())
            shown << u"%1 %2 at %3"_s.arg(jsonText(line.at("title")))
                         .arg(jsonNumber(line.at("amount")))
                         .arg(jsonNumber(line.at("percentage")));
        QCOMPARE(shown, taxLines);
    }

    // Discount, freight and round-off make the final total; what is paid may reach it rounded
    // up to the rupee, not beyond.
    void figuresAndPayments_data()
    {
        QTest::addColumn<double>("paid");
        QTest::addColumn<bool>("sent");
        QTest::newRow("195 pays 194.6") << 195.0 << true;
        QTest::newRow("195.01 is too much") << 195.01 << false;
    }
    void figuresAndPayments()
    {
        QFETCH(double, paid);
        QFETCH(bool, sent);
        auto c = ready({{u"P1"_s}}, QString());
        QVERIFY(c);
        c->discountController.setValue(u"10"_s);
        c->freightChargesController.setValue(u"5"_s);
        c->roundOffController.setValue(u"-0.4"_s);
        TransactionModel line;
        line.amount = paid;
        c->payments.paymentLines.append(line);
        m_fixture->toasts().clear();
        const boost::json::object body = saved(*c);
        QCOMPARE(!body.empty(), sent);
        if (!sent) {
            QCOMPARE(m_fixture->toasts().texts(),
                     QStringList{u"Total Paid amount cannot be greater than total amount"_s});
            QCOMPARE(c->itemLines.size(), 1);
            return;
        }
        QCOMPARE(jsonNumber(body.at("finalTotal")), 194.6);
        QCOMPARE(jsonNumber(body.at("discount")), 10.0);
        QCOMPARE(jsonNumber(body.at("freightCharges")), 5.0);
        QCOMPARE(jsonNumber(body.at("roundOffAmount")), -0.4);
        QCOMPARE(jsonNumber(body.at("amoundPaid")), 195.0);
    }

    // What is refused before anything is sent, with what the user is told; nothing entered is
    // lost.
    void refusals_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty cart") << u"empty"_s << u"Can't continue with empty cart"_s;
        QTest::newRow("no supplier") << u"supplier"_s << u"Please select a supplier first"_s;
        QTest::newRow("quantity 0") << u"qty 0"_s << u"Enter a quantity above 0 in line 1"_s;
        QTest::newRow("negative quantity")
            << u"qty -2"_s << u"Enter a quantity above 0 in line 1"_s;
        QTest::newRow("a lone point in the quantity")
            << u"qty ."_s << u"Enter a valid number in Qty of line 1"_s;
        QTest::newRow("a lone minus in the quantity")
            << u"qty -"_s << u"Enter a valid number in Qty of line 1"_s;
        QTest::newRow("an exponent in the quantity")
            << u"qty 1e5"_s << u"Enter a valid number in Qty of line 1"_s;
        QTest::newRow("an exponent in the cost")
            << u"cost 1e5"_s << u"Enter a valid number in Unit Cost (Before Tax) of line 1"_s;
        QTest::newRow("a lone point in the freight")
            << u"freight"_s << u"Enter a valid number in Freight Charges"_s;
        QTest::newRow("round-off of two points")
            << u"round"_s << u"Enter a valid number in Round Off"_s;
        QTest::newRow("a day that does not exist") << u"date"_s << u"Enter a valid date in Date"_s;
        QTest::newRow("no batch") << u"batches"_s << u"Please select a variation for Product P1"_s;
        QTest::newRow("variations short of the quantity")
            << u"variable"_s
            << u"Product purchase quantity in not equal to their variation quanity for SKU: SKU-P1:"_s;
        QTest::newRow("another product's batch")
            << u"foreign"_s << u"Product and their variations are not same for SKU: SKU-P1:"_s;
        QTest::newRow("a save already running") << u"busy"_s << u"Please wait while loading"_s;
    }
    void refusals()
    {
        QFETCH(QString, change);
        QFETCH(QString, message);
        auto c = ready({{u"P1"_s}});
        QVERIFY(c);
        const auto lineOf = [&c](const std::function<void(PurchaseLine &)> &edit) {
            c->itemLines.update([&](QList<PurchaseLine> &lines) { edit(lines[0]); });
        };
        if (change == u"empty")
            c->itemLines.assign({});
        else if (change == u"supplier")
            c->supplier.setValue(std::nullopt);
        else if (change.startsWith(u"qty "))
            c->setLineText(false, 0, &PurchaseLine::quantity, change.mid(4));
        else if (change.startsWith(u"cost "))
            c->setLineText(false, 0, &PurchaseLine::unitCostBeforeTax, change.mid(5));
        else if (change == u"freight")
            c->freightChargesController.setValue(u"."_s);
        else if (change == u"round")
            c->roundOffController.setValue(u"1.2.3"_s);
        else if (change == u"date")
            c->purchaseDateController.setEntryInvalid(true, u"31-02-2024"_s);
        else if (change == u"batches")
            lineOf([](PurchaseLine &line) { line.variations.clear(); });
        else if (change == u"variable")
            lineOf([](PurchaseLine &line) {
                line.product->isVariable = true;
                line.variations.first().purchaseQty = 1;
            });
        else if (change == u"foreign")
            lineOf([](PurchaseLine &line) {
                line.product->isVariable = true;
                line.variations.first().purchaseQty = 2;
                line.variations.first().product = u"P9"_s;
            });
        else if (change == u"busy")
            c->isLoading = true;
        m_fixture->toasts().clear();
        QVERIFY(saved(*c).empty());
        QVERIFY(m_fixture->server().requests().isEmpty());
        QCOMPARE(m_fixture->toasts().texts(), QStringList{message});
        if (change != u"busy")
            QVERIFY(!c->isLoading());
        if (change != u"empty")
            QCOMPARE(c->itemLines.size(), 1);
        // The figure stays as typed, to be mended.
        if (change.startsWith(u"qty "))
            QCOMPARE(c->itemLines.at(0).quantity.text, change.mid(4));
        if (change.startsWith(u"cost "))
            QCOMPARE(c->itemLines.at(0).unitCostBeforeTax.text, change.mid(5));
    }

    // An edit: PATCH with the stored id, location and time of day, the batch it bought kept, and
    // the words of an update. A line read back without its quantity (the purchase as it was
    // sent carries it in its batches only) opens with the quantity its batches bought.
    void edit_data()
    {
        QTest::addColumn<bool>("qtyStored");
        QTest::newRow("quantity stored") << true;
        QTest::newRow("quantity in the batches only") << false;
    }
    void edit()
    {
        QFETCH(bool, qtyStored);
        PurchaseModel stored;
        stored.id = u"p1"_s;
        stored.location = u"L2"_s;
        stored.voucherNo = u"PUR-0001"_s;
        stored.supplier = supplier();
        stored.gstType = u"IGST"_s;
        stored.purchaseDate = DateTimeValue::local(QDateTime(QDate(2025, 1, 9), QTime(9, 41)));
        stored.voucherSeries = u"VS0"_s;
        purchase_model::ItemLine line;
        ProductModel p = product(u"P1"_s);
        p.stockManagementMethod = u"Batch"_s;
        line.product = p;
        ProductVariationModel bought = p.variationLines->first();
        bought.id = u"B7"_s;
        bought.purchaseQty = 2;
        line.variations = QList<ProductVariationModel>{bought};
        if (qtyStored)
            line.qty = 2;
        line.unitPriceExcTax = 100;
        line.itemTax = 18;
        line.unitMrp = 150;
        line.unitPrice = 130;
        stored.itemLines = QList<purchase_model::ItemLine>{line};
        auto c = std::make_unique<AddPurchaseController>();
        c->onInit(route_args::AddPurchase{true, stored, {}});
        QCOMPARE(c->title(), u"Edit Purchase #PUR-0001"_s);
        QCOMPARE(c->itemLines.at(0).quantity.text, u"2"_s);
        QCOMPARE(c->itemLines.at(0).lineTotal.text, u"236"_s);
        c->location = m_fixture->session().selectedLocation();
        const boost::json::object body = saved(*c, u"PATCH"_s);
        QVERIFY(!body.empty());
        QCOMPARE(jsonText(body.at("_id")), u"p1"_s);
        QCOMPARE(jsonText(body.at("location")), u"L2"_s);
        QCOMPARE(jsonText(body.at("voucherNo")), u"PUR-0001"_s);
        QCOMPARE(jsonText(body.at("voucherSeries")), u"VS0"_s);
        QCOMPARE(jsonText(body.at("purchaseDate")), u"2025-01-09T09:41:00.000"_s);
        const boost::json::object &batch = body.at("itemLines")
                                               .as_array()
                                               .at(0)
                                               .as_object()
                                               .at("variations")
                                               .as_array()
                                               .at(0)
                                               .as_object();
        QCOMPARE(jsonText(batch.at("_id")), u"B7"_s);
        QCOMPARE(jsonText(batch.at("location")), u"L2"_s);
        QCOMPARE(m_fixture->toasts().texts().last(), u"Purchase Updated successfully"_s);
    }

    // The whole body, byte for byte, as recorded before the entry changed shape: two rates with
    // a discount, freight, a round-off and a payment; an untaxed one of a new batch; an IGST edit
    // of a stored purchase.
    void recordedBodies_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("edit");
        QTest::newRow("purchase_lgst") << u"LGST"_s << false;
        QTest::newRow("purchase_untaxed_batch") << QString() << false;
        QTest::newRow("purchase_igst_edit") << u"IGST"_s << true;
    }
    void recordedBodies()
    {
        QFETCH(QString, type);
        QFETCH(bool, edit);
        std::unique_ptr<AddPurchaseController> c;
        if (edit) {
            PurchaseModel stored = storedAt(u"p1"_s, u"PUR-0001"_s, type,
                                            QDateTime(QDate(2025, 1, 9), QTime(9, 41)), {});
            stored.voucherSeries = u"VS0"_s;
            stored.refNo = u"INV/3"_s;
            purchase_model::ItemLine line;
            const ProductModel p = product(u"P1"_s);
            line.product = p;
            ProductVariationModel bought = p.variationLines->first();
            bought.purchaseQty = 2;
            line.variations = QList<ProductVariationModel>{bought};
            line.qty = 2;
            line.unitPriceExcTax = 100;
            line.itemTax = 18;
            line.unitMrp = 150;
            line.unitPrice = 130;
            stored.itemLines = QList<purchase_model::ItemLine>{line};
            c = std::make_unique<AddPurchaseController>();
            c->onInit(route_args::AddPurchase{true, stored, {}});
            c->location = m_fixture->session().selectedLocation();
            c->setLineText(false, 0, &PurchaseLine::quantity, u"3"_s);
            c->subTotalAmountHandler(false, 0);
        } else {
            c = ready({{u"P1"_s, u"2"_s, u"100"_s, 18, u"1001"_s,
                        type.isEmpty() ? u"Batch"_s : u"Normal"_s},
                       {u"P2"_s, u"3"_s, u"40.5"_s, 5, u"2002"_s}},
                      type);
            QVERIFY(c);
            c->refNoController.setValue(u"INV/9"_s);
            c->discountController.setValue(u"2.5"_s);
            c->freightChargesController.setValue(u"5"_s);
            c->roundOffController.setValue(u"0.1"_s);
            TransactionModel paid;
            paid.name = u"Cash"_s;
            paid.amount = 100;
            c->payments.paymentLines.append(paid);
        }
        QVERIFY(c);
        QVERIFY(!saved(*c, edit ? u"PATCH"_s : u"POST"_s).empty());
        // An edit keeps its stored time of day; a new one is dated at the opening's minute.
        QByteArray raw = m_fixture->server().requests().last().body;
        if (!edit)
            raw = golden_body::maskedMinute(raw, u"purchaseDate"_s);
        QCOMPARE(raw, golden_body::of(QString::fromLatin1(QTest::currentDataTag()), raw));
    }

    // A new purchase of a batch product buys into a new batch: no id goes with it.
    void newBatchHasNoId()
    {
        auto c = ready({{u"P1"_s, u"2"_s, u"100"_s, 18, u"1001"_s, u"Batch"_s}});
        QVERIFY(c);
        const boost::json::object body = saved(*c);
        const boost::json::object &batch = body.at("itemLines")
                                               .as_array()
                                               .at(0)
                                               .as_object()
                                               .at("variations")
                                               .as_array()
                                               .at(0)
                                               .as_object();
        QVERIFY(batch.at("_id").is_null());
    }

    // Opened without arguments or with them, a new purchase goes in the default series.
    void defaultSeries_data()
    {
        QTest::addColumn<bool>("withArguments");
        QTest::newRow("without arguments") << false;
        QTest::newRow("with arguments") << true;
    }
    void defaultSeries()
    {
        QFETCH(bool, withArguments);
        auto c = std::make_unique<AddPurchaseController>();
        c->onInit(withArguments ? std::optional(route_args::AddPurchase{}) : std::nullopt);
        QCOMPARE(c->voucherSeriesId(), u"VS1"_s);
    }

    // A purchase whose answer never came is kept and looked for among the supplier's latest
    // purchases before it is sent again, so that it is never booked twice.
    void unansweredPurchase_data() { unanswered_save::rows(); }
    void unansweredPurchase()
    {
        QFETCH(bool, open);
        auto c = ready({{u"P1"_s}});
        QVERIFY(c);
        unanswered_save::Answers answers{open};
        c->askOpenSaved = unanswered_save::openHook<PurchaseModel>(answers);
        c->askCheckAgain = unanswered_save::againHook(answers);
        unanswered_save::check(
            *m_fixture,
            {.post = u"purchase"_s,
             .lookUp = u"purchase/search"_s,
             .timedOut = u"The server did not answer in time: the purchase may have been saved. "
                         u"Check the purchases list before saving it again."_s,
             .found = u"NO-0107 may be this purchase. Open it instead?"_s,
             .checkFailed = u"Could not check whether the purchase was saved. Check again?"_s,
             .save = [&] { return c->saveSaleHandler(); },
             .narrowedBy = {{u"type"_s, u"Purchase"_s}, {u"supplier"_s, u"S1"_s}}},
            answers, [&] { return c->itemLines.size() == 1; });
    }

    // The server refuses: its text, then the purchase's own; the screen stays with every line.
    void serverRefusal()
    {
        auto c = ready({{u"P1"_s}});
        QVERIFY(c);
        m_fixture->server().onJson(u"POST"_s, u"purchase"_s, 500, R"({"response":"Try later"})");
        m_fixture->toasts().clear();
        QVERIFY(!QCoro::waitFor(c->saveSaleHandler()));
        QCOMPARE(m_fixture->toasts().texts(),
                 (QStringList{u"Try later"_s, u"New Purchase Failed"_s}));
        QVERIFY(!c->isLoading());
        QCOMPARE(c->itemLines.size(), 1);
    }

    // Paying everything at one touch: the final total, round-off included, from the default
    // account; refused beside lines already entered, without defaults, and taken back when the
    // save does not go through.
    void quickSave_data()
    {
        QTest::addColumn<bool>("cash");
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("message"); // empty: saved
        QTest::newRow("cash") << true << QString() << QString();
        QTest::newRow("bank") << false << QString() << QString();
        QTest::newRow("beside a line")
            << true << u"line"_s << u"Payment Lines Should Be Empty To Continue"_s;
        QTest::newRow("no default")
            << true << u"no default"_s << u"Defaults are not configured yet"_s;
        QTest::newRow("no supplier")
            << true << u"no supplier"_s << u"Please select a supplier first"_s;
        QTest::newRow("the server refuses") << false << u"refused"_s << u"New Purchase Failed"_s;
    }
    void quickSave()
    {
        QFETCH(bool, cash);
        QFETCH(QString, setUp);
        QFETCH(QString, message);
        m_fixture->session().userSettings.update([&](UserSettingsModel &settings) {
            settings.posSettings.defaultCashAcc = setUp == u"no default" ? QString() : u"CASH"_s;
            settings.posSettings.defaultBankAcc = u"BANK"_s;
        });
        auto c = ready({{u"P1"_s}});
        QVERIFY(c);
        c->roundOffController.setValue(u"0.4"_s);
        if (setUp == u"line")
            c->payments.paymentLines.append(TransactionModel{});
        if (setUp == u"no supplier")
            c->supplier.setValue(std::nullopt);
        const qsizetype before = c->payments.paymentLines.size();
        m_fixture->server().onJson(u"POST"_s, u"purchase"_s, setUp == u"refused" ? 500 : 200,
                                   setUp == u"refused" ? R"({"response":"No"})"
                                                       : R"({"success":true})");
        m_fixture->server().clearRequests();
        m_fixture->toasts().clear();
        const bool saved = QCoro::waitFor(c->payments.quickSaveButtonHandler(cash, !cash));
        QCOMPARE(saved, message.isEmpty());
        if (!message.isEmpty()) {
            QCOMPARE(m_fixture->toasts().texts().last(), message);
            QCOMPARE(c->payments.paymentLines.size(), before);
            return;
        }
        const boost::json::object body = lastBody(*m_fixture);
        const boost::json::object &line = body.at("paymentLines").as_array().at(0).as_object();
        QCOMPARE(jsonText(line.at("name")), cash ? u"Cash Purchase"_s : u"Bank Purchase"_s);
        QCOMPARE(jsonText(line.at("type")), u"expensePurchase"_s);
        QCOMPARE(jsonNumber(line.at("amount")), 236.4);
        QCOMPARE(jsonText(line.at("from").as_object().at("_id")), cash ? u"CASH"_s : u"BANK"_s);
        QCOMPARE(jsonText(line.at("to").as_object().at("_id")), u"S1"_s);
        QCOMPARE(jsonNumber(body.at("amoundPaid")), 236.4);
    }
};

ORVANE_TEST_MAIN(TstPurchaseSaving)
#include "tst_purchase_saving.moc"
