// The quotation entry as the user works it and as the server receives it: the entry line's
// figures under each price type and treatment, the look-up by code, adding and removing lines,
// the save's refusals in order, the body of a new quotation and of an edit, the set-up from the
// route's arguments (a job sheet's estimate), and what follows a save.
#include "app/core/event_hub.h"
#include "app/core/provided.h"
#include "app/data/api/base_api.h"
#include "app/helpers/picker_sources.h"
#include "app/modules/add_quotation/controllers/add_quotation_controller.h"
#include "app/modules/add_quotation/views/add_quotation_large_screen_view.h"
#include "app/modules/quotations/controllers/quotations_controller.h"
#include "app/modules/quotations/quotation_events.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_view.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/switch_to_desktop_mod_view.h"
#include "support/entry_screen_visit.h"
#include "support/golden_body.h"
#include "support/product_lookup_fake.h"
#include "support/shop_session.h"
#include "support/test_main.h"
#include "support/voucher_series_fake.h"

#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <boost/json.hpp>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

TaxSchemeModel rateScheme(double rate)
{
    TaxSchemeModel s;
    s.id = u"ts%1"_s.arg(rate);
    s.name = u"GST %1%"_s.arg(rate);
    s.value = rate;
    return s;
}

ProductModel quotedProduct(const QString &id, double rate, const QString &taxId = u"1001"_s)
{
    ProductModel p;
    p.id = id;
    p.name = u"Product "_s + id;
    p.sku = u"SKU-"_s + id;
    p.taxId = taxId;
    p.taxScheme = rateScheme(rate);
    p.salePriceTaxType = u"Inclusive"_s;
    ProductVariationModel line;
    line.id = id + u"-v"_s;
    line.location = u"L1"_s;
    line.salePriceInc = 118;
    line.mrpInc = 150;
    line.purchasePriceExc = 80;
    p.variationLines = QList<ProductVariationModel>{line};
    return p;
}

AccountModel quoteCustomer()
{
    AccountModel a;
    a.id = u"c1"_s;
    a.name = u"Rahul Nair"_s;
    return a;
}

double jsonNumber(const boost::json::value &value)
{
    return value.is_double() ? value.as_double() : double(value.as_int64());
}

QString jsonText(const boost::json::value &value)
{
    return value.is_string() ? QString::fromStdString(std::string(value.as_string())) : QString();
}

// The server's copy of a saved quotation.
QByteArray quoteSavedReply(const QString &id)
{
    QuotationModel q;
    q.id = id;
    q.voucherNo = u"QT-0131"_s;
    q.date = DateTimeValue::local(QDateTime(QDate(2026, 12, 19), QTime(10, 0)));
    return "{\"success\":true,\"data\":" + QByteArray::fromStdString(quotationModelToJson(q)) + '}';
}

struct Typed
{
    QString name;
    QString price;
    QString discount = u"0"_s;
    QString quantity = u"1"_s;
    double rate = 0;
    QString productId = {}; // none: a line typed by name only
    QString taxId = u"1001"_s;
};

} // namespace

class TstQuotationEntry : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    product_lookup::FakeLookup m_lookup;
    std::shared_ptr<void> m_provided;
    voucher_series::FakeSeries m_series;
    std::shared_ptr<void> m_seriesProvided;

    QStringList toasts() const { return m_fixture->toasts().texts(); }

    // The screen shown as the active window, so that its keys and shortcuts reach it.
    static bool showActive(QWidget &view)
    {
        view.resize(1366, 768);
        view.show();
        QApplication::setActiveWindow(&view);
        return QTest::qWaitForWindowActive(&view);
    }
    // The title bar's price type: the one form there that holds it.
    static QWidget *priceTypeInput(const QWidget &view, const AddQuotationController &c)
    {
        for (const FormView *form : view.findChildren<FormView *>())
            if (QWidget *input = form->inputOf(&c.priceTypeChoice))
                return input;
        return nullptr;
    }

    // The entry line typed as the user types it, then added as "Add Product" adds it.
    static bool add(AddQuotationController &c, const Typed &line)
    {
        if (!line.productId.isEmpty()) {
            c.addProductHandler(quotedProduct(line.productId, line.rate, line.taxId),
                                quotedProduct(line.productId, line.rate).variationLines->first());
        } else {
            c.productNameController.setValue(line.name);
            c.taxScheme = line.rate > 0 ? std::optional(rateScheme(line.rate)) : std::nullopt;
        }
        c.productNameController.setValue(line.name);
        c.unitPrice.setValue(line.price);
        c.lineDiscountAmount.setValue(line.discount);
        c.quantity.setValue(line.quantity);
        return c.subTotalAmountHandler(true) && c.confirmAddProductHandler();
    }
    std::unique_ptr<AddQuotationController> ready(const QString &priceType,
                                                  const QString &treatment,
                                                  const QList<Typed> &lines,
                                                  std::optional<route_args::AddQuotation> from = {})
    {
        auto c = std::make_unique<AddQuotationController>();
        c->onInit(from);
        c->handleItemPriceTaxTypeChange(priceType);
        c->gstType = treatment;
        if (!from || !from->quotation || !from->quotation->customer)
            c->customer.setValue(quoteCustomer());
        for (const Typed &line : lines) {
            if (!add(*c, line))
                return nullptr;
        }
        return c;
    }
    // Saves and gives the body the server received (empty when nothing was sent).
    boost::json::object saved(AddQuotationController &c, const QString &method = u"POST"_s,
                              const QString &path = u"quotation/create"_s,
                              const QString &replyId = u"q-new"_s)
    {
        m_fixture->server().onJson(method, path, 200, quoteSavedReply(replyId));
        m_fixture->server().clearRequests();
        (void)QCoro::waitFor(c.saveSaleHandler());
        const FakeServer::Request *sent = m_fixture->server().lastRequest(method, path);
        if (!sent)
            return {};
        return boost::json::parse(sent->body.toStdString()).as_object();
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(shop_session::start(*m_fixture));
        m_fixture->server().onJson(u"GET"_s, u"tax"_s, 200, R"({"success":true,"data":[]})");
        m_lookup = {};
        m_provided = product_lookup::provideLookup(&m_lookup);
        VoucherSeriesModel sales;
        sales.id = u"VS-S"_s;
        sales.type = u"Sale Voucher"_s;
        sales.location = u"L1"_s;
        sales.isDefault = true;
        VoucherSeriesModel other = sales;
        other.id = u"VS-Q0"_s;
        other.type = u"Quotation"_s;
        other.isDefault = false;
        VoucherSeriesModel quotation = other;
        quotation.id = u"VS-Q1"_s;
        quotation.isDefault = true;
        m_series.series.assign({sales, other, quotation});
        m_seriesProvided = voucher_series::provideSeries(&m_series);
        m_fixture->toasts().clear();
    }
    void cleanup()
    {
        m_seriesProvided.reset();
        m_provided.reset();
        m_fixture.reset();
    }

    void entryLine_data()
    {
        QTest::addColumn<QString>("priceType");
        QTest::addColumn<QString>("treatment");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("tax");
        QTest::addColumn<QString>("total");
        QTest::newRow("inclusive, LGST") << u"Inclusive"_s << u"LGST"_s << u"118"_s << u"0"_s
                                         << u"2"_s << 18.0 << u"36"_s << u"236"_s;
        QTest::newRow("exclusive, IGST, discounted")
            << u"Exclusive"_s << u"IGST"_s << u"100"_s << u"10"_s << u"3"_s << 5.0 << u"13.5"_s
            << u"283.5"_s;
        QTest::newRow("no treatment") << u"Exclusive"_s << QString() << u"100"_s << u"10"_s
                                      << u"3"_s << 5.0 << u"0"_s << u"270"_s;
        QTest::newRow("quantity left empty counts as one")
            << u"Inclusive"_s << u"LGST"_s << u"118"_s << u"0"_s << QString() << 18.0 << u"18"_s
            << u"118"_s;
    }
    void entryLine()
    {
        QFETCH(QString, priceType);
        QFETCH(QString, treatment);
        QFETCH(QString, price);
        QFETCH(QString, discount);
        QFETCH(QString, quantity);
        QFETCH(double, rate);
        QFETCH(QString, tax);
        QFETCH(QString, total);
        AddQuotationController c;
        c.onInit(std::nullopt);
        c.handleItemPriceTaxTypeChange(priceType);
        c.gstType = treatment;
        c.taxScheme = rateScheme(rate);
        c.unitPrice.setValue(price);
        c.lineDiscountAmount.setValue(discount);
        c.quantity.setValue(quantity);
        QVERIFY(c.subTotalAmountHandler(true));
        QCOMPARE(c.itemTax(), tax);
        QCOMPARE(c.subTotal(), total);
    }

    // A product in the entry line, then the treatment or the price type changed: the entry
    // line shows at once the tax and total "Add Product" will add, not those of before.
    void entryLineFollowsTheTaxType_data()
    {
        QTest::addColumn<QString>("treatment");
        QTest::addColumn<QString>("priceType");
        QTest::addColumn<QString>("tax");
        QTest::addColumn<QString>("total");
        QTest::newRow("no treatment, then LGST")
            << u"LGST"_s << u"Inclusive"_s << u"54"_s << u"354"_s;
        QTest::newRow("LGST and exclusive prices")
            << u"LGST"_s << u"Exclusive"_s << u"63.72"_s << u"417.72"_s;
    }
    void entryLineFollowsTheTaxType()
    {
        QFETCH(QString, treatment);
        QFETCH(QString, priceType);
        AddQuotationController c;
        c.onInit(std::nullopt);
        c.handleItemPriceTaxTypeChange(u"Inclusive"_s);
        c.gstType = QString();
        const ProductModel a = quotedProduct(u"A"_s, 18);
        c.addProductHandler(a, a.variationLines->first());
        c.quantity.setValue(u"3"_s);
        QVERIFY(c.subTotalAmountHandler(true));
        QCOMPARE(c.itemTax(), u"0"_s);
        QCOMPARE(c.subTotal(), u"354"_s);
        c.gstType = treatment;
        c.handleItemPriceTaxTypeChange(priceType);
        QTEST(c.itemTax(), "tax");
        QTEST(c.subTotal(), "total");
        // What the line shows is what it adds.
        const QString shown = c.subTotal();
        QVERIFY(c.subTotalAmountHandler(true) && c.confirmAddProductHandler());
        QCOMPARE(c.shownOf(c.itemLines.at(0)).total, shown);
    }

    void lookUp_data()
    {
        QTest::addColumn<int>("found");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("no reply") << 0 << false << QStringList{u"Product Not Found"_s};
        QTest::newRow("none") << 0 << true << QStringList{u"Product Not Found"_s};
        QTest::newRow("one") << 1 << true << QStringList();
        QTest::newRow("two") << 2 << true
                             << QStringList{
                                    u"Contact Support, Multiple Products Found For PEP-1"_s};
    }
    // By code: the first product found fills the entry line with its price and tax.
    void lookUp()
    {
        QFETCH(int, found);
        QFETCH(bool, answered);
        QFETCH(QStringList, told);
        if (answered) {
            QList<ProductModel> products;
            for (int i = 0; i < found; ++i)
                products.append(quotedProduct(u"P%1"_s.arg(i + 1), 18));
            m_lookup.skuReply = products;
        }
        AddQuotationController c;
        c.onInit(std::nullopt);
        c.gstType = u"LGST"_s;
        const bool result = QCoro::waitFor(c.searchProductWithSku(u"PEP-1"_s));
        QCOMPARE(result, found > 0);
        QCOMPARE(toasts(), told);
        QCOMPARE(m_lookup.skusAsked, QStringList{u"PEP-1"_s});
        QVERIFY(!c.isLoading());
        if (found > 0) {
            QCOMPARE(c.productNameController(), u"Product P1"_s);
            QCOMPARE(c.unitPrice(), u"118"_s);
            QCOMPARE(c.itemTax(), u"18"_s);
            QCOMPARE(c.unitMrp(), u"150"_s);
            QVERIFY(c.quantity().isEmpty());
        }
    }

    // A product of several variations asks which; closing the picker takes the product alone.
    void variations()
    {
        ProductModel p = quotedProduct(u"P1"_s, 18);
        p.isStockManaged = true;
        QList<ProductVariationModel> lines = *p.variationLines;
        ProductVariationModel empty = lines.first();
        empty.id = u"v-empty"_s;
        empty.inStock = 0;
        ProductVariationModel elsewhere = lines.first();
        elsewhere.id = u"v-away"_s;
        elsewhere.inStock = 3;
        elsewhere.location = u"L2"_s;
        ProductVariationModel stocked = lines.first();
        stocked.id = u"v-here"_s;
        stocked.inStock = 2;
        p.variationLines = QList<ProductVariationModel>{empty, elsewhere, stocked};
        AddQuotationController c;
        c.onInit(std::nullopt);
        QStringList offered;
        c.variationPicker = [&offered](ProductModel, QList<ProductVariationModel> candidates)
            -> QCoro::Task<std::optional<ProductVariationModel>> {
            for (const ProductVariationModel &v : candidates)
                offered.append(v.id.value_or(QString()));
            co_return std::nullopt;
        };
        c.unitPrice.setValue(u"77"_s);
        QCoro::waitFor(c.selectProductHandler(p));
        QCOMPARE(offered, QStringList{u"v-here"_s});
        QCOMPARE(c.productNameController(), u"Product P1"_s);
        QVERIFY(!c.variation);
        QCOMPARE(c.unitMrp(), u"0"_s);
        QCOMPARE(c.itemTax(), u"0"_s);
        QCOMPARE(c.unitPrice(), u"77"_s);
    }

    // What "Add Product" refuses, and what it makes of a quantity left at 0.
    void addingLines()
    {
        AddQuotationController c;
        c.onInit(std::nullopt);
        QVERIFY(!c.confirmAddProductHandler());
        QCOMPARE(toasts(), QStringList{u"Please select a product or enter a product name"_s});
        QVERIFY(c.itemLines.isEmpty());

        m_fixture->toasts().clear();
        c.productNameController.setValue(u"Site visit"_s);
        c.unitPrice.setValue(u"."_s);
        QVERIFY(!c.subTotalAmountHandler(true));
        QCOMPARE(toasts(), QStringList{u"Some Error Occured"_s});
        QVERIFY(c.itemLines.isEmpty());
        QCOMPARE(c.productNameController(), u"Site visit"_s);

        for (const QString &name : {u"A"_s, u"B"_s, u"C"_s}) {
            c.productNameController.setValue(name);
            c.unitPrice.setValue(u"100"_s);
            c.quantity.setValue(u"0"_s);
            QVERIFY(c.subTotalAmountHandler(true) && c.confirmAddProductHandler());
        }
        QCOMPARE(c.itemLines.size(), 3);
        QCOMPARE(c.itemLines.at(0).quantity.text, u"1"_s);
        QVERIFY(!c.itemLines.at(0).product);
        QVERIFY(c.productNameController().isEmpty());
        QCOMPARE(c.footerText(), u"Total Value: 300 From 3 Items"_s);
        m_fixture->toasts().clear();
        c.removeProduct(1);
        QCOMPARE(toasts(), QStringList{u"Item Removed"_s});
        QCOMPARE(c.itemLines.at(0).productName, u"A"_s);
        QCOMPARE(c.itemLines.at(1).productName, u"C"_s);
    }

    void refusals_data()
    {
        QTest::addColumn<bool>("lines");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<bool>("withCustomer");
        QTest::addColumn<QString>("told");
        QTest::newRow("empty cart, whatever else")
            << false << true << false << u"Can't continue with empty cart"_s;
        QTest::newRow("loading") << true << true << false << u"Please wait while loading"_s;
        QTest::newRow("no customer") << true << false << false << u"Please select a customer"_s;
    }
    // In this order, each sending nothing.
    void refusals()
    {
        QFETCH(bool, lines);
        QFETCH(bool, loading);
        QFETCH(bool, withCustomer);
        QFETCH(QString, told);
        auto c = ready(u"Inclusive"_s, u"LGST"_s,
                       lines ? QList<Typed>{{u"A"_s, u"100"_s}} : QList<Typed>{});
        QVERIFY(c);
        if (!withCustomer)
            c->customer.setValue(std::nullopt);
        c->isLoading = loading;
        m_fixture->toasts().clear();
        QVERIFY(saved(*c).empty());
        QCOMPARE(toasts(), QStringList{told});
    }

    // Two lines under "Inclusive" and LGST: each line worked out again, the totals, the
    // summary and its halves per rate, in the writer's order; the list shows it first.
    void newQuotation()
    {
        QuotationsController list;
        QuotationModel older;
        older.id = u"q-old"_s;
        list.quotations.update([&](QList<QuotationModel> &shown) { shown.append(older); });
        auto c = ready(u"Inclusive"_s, u"LGST"_s,
                       {{u"Product A"_s, u"118"_s, u"0"_s, u"2"_s, 18, u"A"_s, u"1001"_s},
                        {u"Product B"_s, u"110"_s, u"5"_s, u"1"_s, 5, u"B"_s, u"2002"_s}});
        QVERIFY(c);
        QCOMPARE(c->voucherSeries(), u"VS-Q1"_s);
        const boost::json::object body = saved(*c);
        QVERIFY(!body.empty());
        const QByteArray raw =
            m_fixture->server().lastRequest(u"POST"_s, u"quotation/create"_s)->body;
        const boost::json::array &lines = body.at("itemLines").as_array();
        QCOMPARE(lines.size(), 2u);
        const boost::json::object &a = lines.at(0).as_object();
        QCOMPARE(jsonNumber(a.at("unit_price")), 118.0);
        QCOMPARE(jsonNumber(a.at("unit_price_before_discount")), 118.0);
        QCOMPARE(jsonNumber(a.at("unit_price_exc_tax")), 100.0);
        QCOMPARE(jsonNumber(a.at("item_tax")), 36.0);
        QCOMPARE(jsonNumber(a.at("quantity")), 2.0);
        QCOMPARE(jsonNumber(a.at("unit_purchase_price")), 80.0);
        QCOMPARE(jsonText(a.at("product_Name")), u"Product A"_s);
        QCOMPARE(jsonText(a.at("line_discount_type")), u"fixed"_s);
        const boost::json::object &b = lines.at(1).as_object();
        QCOMPARE(jsonNumber(b.at("unit_price")), 105.0);
        QCOMPARE(jsonNumber(b.at("unit_price_before_discount")), 110.0);
        QCOMPARE(jsonNumber(b.at("unit_price_exc_tax")), 100.0);
        QCOMPARE(jsonNumber(b.at("line_discount_amount")), 5.0);
        QCOMPARE(jsonNumber(b.at("item_tax")), 5.0);
        QCOMPARE(jsonNumber(body.at("finalTotal")), 341.0);
        QCOMPARE(jsonNumber(body.at("taxValue")), 41.0);
        QCOMPARE(jsonNumber(body.at("taxableValue")), 300.0);
        QVERIFY(body.at("_id").is_null());
        QCOMPARE(jsonText(body.at("location")), u"L1"_s);
        QCOMPARE(jsonText(body.at("business")), u"b1"_s);
        QCOMPARE(jsonText(body.at("status")), u"final"_s);
        QCOMPARE(jsonText(body.at("voucherSeries")), u"VS-Q1"_s);
        QVERIFY(body.at("voucherNo").is_null());
        // No custom fields were filled: the key goes as null, as every key the save leaves.
        QVERIFY(body.at("dataLines").is_null());
        QCOMPARE(jsonText(body.at("customer").as_object().at("_id")), u"c1"_s);
        const boost::json::object &tax = body.at("taxData").as_object();
        QCOMPARE(jsonText(tax.at("taxMode")), u"GST"_s);
        QCOMPARE(jsonText(tax.at("taxTreatment")), u"LGST"_s);
        QCOMPARE(jsonText(tax.at("customerTreatment")), u"B2C"_s);
        QVERIFY(raw.contains(R"("taxLines":[{"title":"SGST","amount":18.0,"percentage":9.0},)"
                             R"({"title":"CGST","amount":18.0,"percentage":9.0},)"
                             R"({"title":"SGST","amount":2.5,"percentage":2.5},)"
                             R"({"title":"CGST","amount":2.5,"percentage":2.5}])"));
        QVERIFY(raw.startsWith(R"({"_id":null,"addedBy":null,"business":"b1","order":null,)"));
        // Contained, not last: the tax schemes an earlier case's entry asked its server for can
        // fail to arrive once that server is gone, and say so while this case runs.
        QVERIFY2(toasts().contains(u"Quotation has been saved successfully"_s),
                 qPrintable(toasts().join(u"; "_s)));
        QCOMPARE(list.quotations.size(), 2);
        QCOMPARE(list.quotations.at(0).id, std::optional<QString>(u"q-new"_s));
        QVERIFY(!c->isLoading());
    }

    // A quotation whose answer outlives the deadline may be stored: the user is told so and
    // the entry stays; saving it again first looks among the latest quotations, and opening the
    // one found stores nothing more; a look-up that fails sends nothing again.
    void unansweredQuotation_data()
    {
        QTest::addColumn<int>("lookUp");
        QTest::addColumn<int>("posts");
        QTest::newRow("found and opened") << 200 << 1;
        QTest::newRow("look-up fails") << 502 << 1;
    }
    void unansweredQuotation()
    {
        QFETCH(int, lookUp);
        using namespace std::chrono_literals;
        ApiReq::timeoutDuration = 300ms;
        const auto restore = qScopeGuard([] { ApiReq::timeoutDuration = 120s; });
        auto c = ready(u"Inclusive"_s, u"LGST"_s,
                       {{u"Product A"_s, u"118"_s, u"0"_s, u"2"_s, 18, u"A"_s, u"1001"_s}});
        QVERIFY(c);
        QStringList asked;
        c->askOpenSaved = [&](QuotationModel, QString question, QString) -> QCoro::Task<bool> {
            asked.append(question);
            co_return true;
        };
        c->askCheckAgain = [&](QString question, QString) -> QCoro::Task<bool> {
            asked.append(question);
            co_return false;
        };
        m_fixture->server().on(u"POST"_s, u"quotation/create"_s,
                               {200, quoteSavedReply(u"q-new"_s), "application/json", 900});
        QVERIFY(!QCoro::waitFor(c->saveSaleHandler()));
        QVERIFY2(toasts().contains(u"The server did not answer in time: the quotation may have "
                                   "been saved. Check the quotations list before saving it "
                                   "again."_s),
                 qPrintable(toasts().join(u"; "_s)));
        QCOMPARE(c->itemLines.size(), 1);

        QuotationModel kept;
        kept.id = u"q-kept"_s;
        kept.voucherNo = u"QT-0107"_s;
        kept.customer = quoteCustomer();
        kept.finalTotal = 236;
        kept.itemLines = QList<quotation_model::ItemLine>{quotation_model::ItemLine{}};
        kept.date = DateTimeValue::local(QDateTime(QDate(2026, 12, 19), QTime(10, 0)));
        if (lookUp == 200)
            m_fixture->server().onJson(u"GET"_s, u"quotation/get/all"_s, 200,
                                       R"({"success":true,"data":{"docs":[)" +
                                           QByteArray::fromStdString(quotationModelToJson(kept)) +
                                           "]}}");
        else
            m_fixture->server().onJson(u"GET"_s, u"quotation/get/all"_s, 502,
                                       R"({"response":"Bad gateway"})");
        m_fixture->server().onJson(u"POST"_s, u"quotation/create"_s, 200,
                                   quoteSavedReply(u"q-new"_s));
        const bool saved = QCoro::waitFor(c->saveSaleHandler());
        int posts = 0;
        for (const FakeServer::Request &r : m_fixture->server().requests())
            posts += r.method == u"POST" && r.path.endsWith(u"quotation/create") ? 1 : 0;
        QTEST(posts, "posts");
        QCOMPARE(saved, lookUp == 200);
        QCOMPARE(asked.value(0), lookUp == 200
                                     ? u"QT-0107 may be this quotation. Open it instead?"_s
                                     : u"Could not check whether the quotation was saved. Check "
                                       "again?"_s);
    }

    // The whole body, byte for byte, as recorded before the entry changed shape: a new
    // quotation of two rates, one line typed by name only, and an exclusive IGST one.
    void recordedBodies_data()
    {
        QTest::addColumn<QString>("priceType");
        QTest::addColumn<QString>("treatment");
        QTest::newRow("quotation_lgst") << u"Inclusive"_s << u"LGST"_s;
        QTest::newRow("quotation_igst_exclusive") << u"Exclusive"_s << u"IGST"_s;
    }
    void recordedBodies()
    {
        QFETCH(QString, priceType);
        QFETCH(QString, treatment);
        auto c = ready(priceType, treatment,
                       {{u"Product A"_s, u"118"_s, u"0"_s, u"2"_s, 18, u"A"_s, u"1001"_s},
                        {u"Product B"_s, u"110.5"_s, u"5"_s, u"3"_s, 5, u"B"_s, u"2002"_s},
                        {u"Fitting"_s, u"40"_s, u"0"_s, u"1"_s, 12}});
        QVERIFY(c);
        c->dateController.setValue(u"19-12-2026 10:00"_s);
        QVERIFY(!saved(*c).empty());
        // The hour and minute are the moment of the save's, which no test fixes.
        QByteArray raw = m_fixture->server().lastRequest(u"POST"_s, u"quotation/create"_s)->body;
        const QString moment = QRegularExpression(u"\"date\":\"2026-12-19T\\d\\d:\\d\\d"_s)
                                   .match(QString::fromUtf8(raw))
                                   .captured();
        raw.replace(moment.toUtf8(), "\"date\":\"2026-12-19T--:--");
        QCOMPARE(raw, golden_body::of(QString::fromLatin1(QTest::currentDataTag()), raw));
    }

    // Two rates under one tax code stay apart in the summary; a line without a scheme under
    // LGST is a rate of 0.
    void summaryByCodeAndRate()
    {
        auto c = ready(u"Inclusive"_s, u"LGST"_s,
                       {{u"A"_s, u"118"_s, u"0"_s, u"1"_s, 18, u"A"_s, u"1001"_s},
                        {u"B"_s, u"105"_s, u"0"_s, u"1"_s, 5, u"B"_s, u"1001"_s},
                        {u"Typed"_s, u"50"_s}});
        QVERIFY(c);
        const boost::json::object body = saved(*c);
        const boost::json::array &summary =
            body.at("taxData").as_object().at("taxIdSummary").as_array();
        QCOMPARE(summary.size(), 3u);
        QCOMPARE(jsonNumber(summary.at(0).as_object().at("taxPercentage")), 18.0);
        QCOMPARE(jsonNumber(summary.at(1).as_object().at("taxPercentage")), 5.0);
        QVERIFY(summary.at(2).as_object().at("taxId").is_null());
        QCOMPARE(jsonNumber(summary.at(2).as_object().at("taxAmount")), 0.0);
    }

    void treatments_data()
    {
        QTest::addColumn<QString>("priceType");
        QTest::addColumn<QString>("treatment");
        QTest::addColumn<double>("unitPrice");
        QTest::addColumn<double>("exclusiveOfTax");
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("taxable");
        QTest::addColumn<QByteArray>("taxLines");
        QTest::addColumn<QByteArray>("mode");
        QTest::newRow("exclusive, IGST")
            << u"Exclusive"_s << u"IGST"_s << 94.5 << 90.0 << 283.5 << 270.0
            << QByteArray(R"("taxLines":[{"title":"IGST","amount":13.5,"percentage":5.0}])")
            << QByteArray(R"("taxMode":"GST")");
        QTest::newRow("Domestic: taxed without lines")
            << u"Exclusive"_s << u"Domestic"_s << 94.5 << 90.0 << 283.5 << 270.0
            << QByteArray(R"("taxIdSummary":[],"taxLines":[])") << QByteArray(R"("taxMode":"VAT")");
        QTest::newRow("Outside GCC: no tax")
            << u"Exclusive"_s << u"Outside GCC"_s << 90.0 << 90.0 << 270.0 << 270.0
            << QByteArray(R"("taxIdSummary":[],"taxLines":[])")
            << QByteArray(R"("taxTreatment":null,"taxMode":null)");
    }
    void treatments()
    {
        QFETCH(QString, priceType);
        QFETCH(QString, treatment);
        QFETCH(double, unitPrice);
        QFETCH(double, exclusiveOfTax);
        QFETCH(double, total);
        QFETCH(double, taxable);
        QFETCH(QByteArray, taxLines);
        QFETCH(QByteArray, mode);
        m_fixture->session().businessSettings.update(
            [](BusinessSettings &s) { s.taxSettings.isVATEnabled = true; });
        auto c = ready(priceType, treatment,
                       {{u"A"_s, u"100"_s, u"10"_s, u"3"_s, 5, u"A"_s, u"1001"_s}});
        QVERIFY(c);
        const boost::json::object body = saved(*c);
        const QByteArray raw =
            m_fixture->server().lastRequest(u"POST"_s, u"quotation/create"_s)->body;
        const boost::json::object &line = body.at("itemLines").as_array().at(0).as_object();
        QCOMPARE(jsonNumber(line.at("unit_price")), unitPrice);
        QCOMPARE(jsonNumber(line.at("unit_price_inc_tax")), unitPrice);
        QCOMPARE(jsonNumber(line.at("unit_price_before_discount")), unitPrice + 10);
        QCOMPARE(jsonNumber(line.at("unit_price_exc_tax")), exclusiveOfTax);
        QCOMPARE(jsonNumber(body.at("finalTotal")), total);
        QCOMPARE(jsonNumber(body.at("taxableValue")), taxable);
        QVERIFY2(raw.contains(taxLines), raw.constData());
        QVERIFY2(raw.contains(mode), raw.constData());
    }

    // A price type changed after the lines were added: the lines show what the save sends.
    void priceTypeChanged()
    {
        auto c = ready(u"Inclusive"_s, u"LGST"_s,
                       {{u"A"_s, u"118"_s, u"0"_s, u"2"_s, 18, u"A"_s, u"1001"_s}});
        QVERIFY(c);
        QCOMPARE(c->shownOf(c->itemLines.at(0)).total, u"236"_s);
        c->priceTypeChoice.setValue(u"Exclusive"_s);
        QCOMPARE(c->itemPriceTaxType(), u"Exclusive"_s);
        QCOMPARE(c->shownOf(c->itemLines.at(0)).tax, u"42.48"_s);
        QCOMPARE(c->shownOf(c->itemLines.at(0)).total, u"278.48"_s);
        const boost::json::object body = saved(*c);
        QCOMPARE(jsonNumber(body.at("finalTotal")), c->grandTotal());
    }

    // An unreadable date or figure names its field, and nothing is sent.
    void unreadable_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("told");
        QTest::newRow("no such day")
            << u"31-02-2024"_s << u"0"_s << u"Enter a valid date in Date"_s;
        QTest::newRow("a point for a discount")
            << u"19-12-2026"_s << u"."_s << u"Enter a valid number in Discount"_s;
    }
    void unreadable()
    {
        QFETCH(QString, date);
        QFETCH(QString, discount);
        QFETCH(QString, told);
        auto c = ready(u"Inclusive"_s, u"LGST"_s, {{u"A"_s, u"100"_s}});
        QVERIFY(c);
        c->dateController.setValue(date);
        c->discountController.setValue(discount);
        m_fixture->toasts().clear();
        QVERIFY(saved(*c).empty());
        QCOMPARE(toasts(), QStringList{told});
        QVERIFY(!c->isLoading());
    }

    // An edit: its title, PATCH on its id, its own location and the keys no control shows kept,
    // its lines loaded so that an untouched save sends back what was stored; the list's card
    // replaced.
    void edit()
    {
        QuotationModel stored;
        stored.id = u"q9"_s;
        stored.voucherNo = u"QT-0109"_s;
        stored.location = u"L2"_s;
        stored.customer = quoteCustomer();
        stored.gstType = u"LGST"_s;
        stored.isForProject = true;
        stored.saleReturnTotal = 40;
        stored.voucherSeries = u"VS-Q0"_s;
        stored.date = DateTimeValue::local(QDateTime(QDate(2026, 12, 1), QTime(9, 45)));
        quotation_model::ItemLine line;
        line.product_Name = u"Shelf fitting"_s;
        line.quantity = 2;
        line.unit_price = 105;
        line.unit_price_inc_tax = 105;
        line.line_discount_amount = 5;
        line.item_tax = 10;
        line.taxScheme = rateScheme(5);
        stored.itemLines = QList<quotation_model::ItemLine>{line};
        QuotationsController list;
        list.quotations.update([&](QList<QuotationModel> &shown) { shown.append(stored); });

        auto c = ready(u"Inclusive"_s, u"LGST"_s, {}, route_args::AddQuotation{true, stored, {}});
        QVERIFY(c);
        QCOMPARE(c->title(), u"Edit Quotation"_s);
        QCOMPARE(c->dateController(), u"01-12-2026 09:45"_s);
        QCOMPARE(c->voucherSeries(), u"VS-Q0"_s);
        QCOMPARE(c->itemLines.at(0).unitPrice.text, u"110"_s);
        QCOMPARE(c->shownOf(c->itemLines.at(0)).total, u"210"_s);
        const boost::json::object body = saved(*c, u"PATCH"_s, u"quotation/update/q9"_s, u"q9"_s);
        QVERIFY(!body.empty());
        QCOMPARE(jsonText(body.at("_id")), u"q9"_s);
        QCOMPARE(jsonText(body.at("location")), u"L2"_s);
        QCOMPARE(jsonText(body.at("voucherNo")), u"QT-0109"_s);
        QVERIFY(body.at("isForProject").as_bool());
        QCOMPARE(jsonNumber(body.at("saleReturnTotal")), 40.0);
        const boost::json::object &sent = body.at("itemLines").as_array().at(0).as_object();
        QCOMPARE(jsonNumber(sent.at("unit_price")), 105.0);
        QCOMPARE(jsonNumber(sent.at("unit_price_before_discount")), 110.0);
        QCOMPARE(jsonNumber(sent.at("item_tax")), 10.0);
        QVERIFY2(toasts().contains(u"Quotation has been updated successfully"_s),
                 qPrintable(toasts().join(u"; "_s)));
        QCOMPARE(list.quotations.size(), 1);
        QCOMPARE(list.quotations.at(0).voucherNo, std::optional<QString>(u"QT-0131"_s));
    }

    // An edit of a record without id tells so and sends nothing.
    void editWithoutId()
    {
        QuotationModel stored;
        stored.customer = quoteCustomer();
        auto c = ready(u"Inclusive"_s, u"LGST"_s, {{u"A"_s, u"100"_s}},
                       route_args::AddQuotation{true, stored, {}});
        QVERIFY(c);
        m_fixture->toasts().clear();
        m_fixture->server().clearRequests();
        QVERIFY(!QCoro::waitFor(c->saveSaleHandler()));
        QCOMPARE(toasts(),
                 QStringList{u"Something went wrong, Update Id not found with the payload"_s});
        for (const FakeServer::Request &sent : m_fixture->server().requests())
            QVERIFY2(!sent.path.contains(u"quotation/"_s), qPrintable(sent.path));
        QVERIFY(!c->isLoading());
    }

    // A job sheet's estimate: a new quotation with its customer and lines, numbered in the
    // default series, that keeps the job sheet it came from.
    void prefilled()
    {
        QuotationModel estimate;
        estimate.customer = quoteCustomer();
        estimate.jobSheetId = u"js1"_s;
        estimate.isForRepair = true;
        estimate.voucherSeries = u"VS-Q0"_s;
        quotation_model::ItemLine spare;
        spare.product_Name = u"Charging port"_s;
        spare.quantity = 1;
        spare.unit_price_inc_tax = 2299;
        spare.unit_price = 2299;
        estimate.itemLines = QList<quotation_model::ItemLine>{spare};
        auto c =
            ready(u"Inclusive"_s, QString(), {}, route_args::AddQuotation{false, estimate, {}});
        QVERIFY(c);
        QVERIFY(!c->isEdit());
        QCOMPARE(c->customer()->name, std::optional<QString>(u"Rahul Nair"_s));
        QCOMPARE(c->itemLines.size(), 1);
        QCOMPARE(c->voucherSeries(), u"VS-Q1"_s);
        const boost::json::object body = saved(*c);
        QVERIFY(!body.empty());
        QCOMPARE(jsonText(body.at("jobSheetId")), u"js1"_s);
        QVERIFY(body.at("isForRepair").as_bool());
        QVERIFY(body.at("_id").is_null());
        QCOMPARE(jsonNumber(body.at("finalTotal")), 2299.0);
    }

    // The entry line's quantity retyped and left by Tab, Enter or a click elsewhere shows the
    // line's tax and total at once; added, the lines and the footer show them, and the body the
    // save sends (Alt+Enter) carries what they show.
    void entryFiguresOnLeaving_data()
    {
        QTest::addColumn<int>("leave");
        QTest::newRow("Tab") << int(Qt::Key_Tab);
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("a click elsewhere") << 0;
    }
    void entryFiguresOnLeaving()
    {
        QFETCH(int, leave);
        auto c = ready(u"Inclusive"_s, u"LGST"_s, {});
        QVERIFY(c);
        const ProductModel a = quotedProduct(u"A"_s, 18);
        c->addProductHandler(a, a.variationLines->first());
        AddQuotationLargeScreenView view(*c);
        QVERIFY(showActive(view));
        const auto input = [&](const FieldBase &field) {
            return qobject_cast<QLineEdit *>(view.entryLine()->inputOf(&field));
        };
        QLineEdit *quantity = input(c->quantity);
        QVERIFY(quantity && input(c->itemTax) && input(c->subTotal));
        // With no line yet the entry line's fields keep their height: the lines give the room.
        for (const FieldBase *field : {static_cast<const FieldBase *>(&c->skuController),
                                       static_cast<const FieldBase *>(&c->quantity),
                                       static_cast<const FieldBase *>(&c->subTotal)}) {
            QWidget *shown = view.entryLine()->inputOf(field);
            QVERIFY2(
                shown->height() >= shown->sizeHint().height(),
                qPrintable(u"%1 of %2"_s.arg(shown->height()).arg(shown->sizeHint().height())));
        }
        quantity->setFocus();
        QTRY_VERIFY(quantity->hasFocus());
        QTest::keyClick(quantity, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(quantity, u"3"_s);
        if (leave) {
            QTest::keyClick(quantity, Qt::Key(leave));
        } else {
            QLineEdit *note = input(c->sellLineNote);
            QVERIFY(note);
            QTest::mouseClick(note, Qt::LeftButton);
            QTRY_VERIFY(note->hasFocus());
        }
        QCOMPARE(input(c->itemTax)->text(), u"54"_s);
        QCOMPARE(input(c->subTotal)->text(), u"354"_s);

        QTest::mouseClick(view.addProductButton(), Qt::LeftButton);
        QTRY_COMPARE(c->itemLines.size(), 1);
        QCOMPARE(view.footer()->text(), u"Total Value: 354 From 1 Items"_s);
        const auto shownInLine = [&](const QString &title) {
            const QList<EntryColumn> columns = view.lines()->columns();
            for (qsizetype at = 0; at < columns.size(); ++at)
                if (columns.at(at).title == title)
                    return entry_screen::shownIn(view.lines(), 0, int(at));
            return QString();
        };
        QTRY_COMPARE(shownInLine(u"Tax"_s), u"54"_s);
        QCOMPARE(shownInLine(u"SubTotal"_s), u"354"_s);

        m_fixture->server().onJson(u"POST"_s, u"quotation/create"_s, 200,
                                   quoteSavedReply(u"q-new"_s));
        m_fixture->server().clearRequests();
        QWidget *sku = view.entryLine()->inputOf(&c->skuController);
        sku->setFocus();
        QTRY_VERIFY(sku->hasFocus());
        entry_screen::pressSaveKeys();
        QTRY_VERIFY(m_fixture->server().lastRequest(u"POST"_s, u"quotation/create"_s));
        const boost::json::object body =
            boost::json::parse(m_fixture->server()
                                   .lastRequest(u"POST"_s, u"quotation/create"_s)
                                   ->body.toStdString())
                .as_object();
        entry_screen::closeDialogues();
        QCOMPARE(jsonNumber(body.at("finalTotal")), 354.0);
        QCOMPARE(jsonNumber(body.at("taxValue")), 54.0);
        const boost::json::object &line = body.at("itemLines").as_array().at(0).as_object();
        QCOMPARE(jsonNumber(line.at("item_tax")), 54.0);
        QCOMPARE(jsonNumber(line.at("quantity")), 3.0);
    }

    // Alt+Enter, with either Enter key, saves the quotation from every kind of field: the
    // header's date, customer and tax type, the title bar's price type, the entry line's code
    // and a figure being typed.
    void saveKeysFromEveryField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("keypad");
        for (const char *field :
             {"date", "customer", "tax type", "price type", "entry code", "entry quantity"})
            QTest::newRow(field) << QString::fromLatin1(field) << false;
        QTest::newRow("entry quantity, keypad Enter") << u"entry quantity"_s << true;
    }
    void saveKeysFromEveryField()
    {
        QFETCH(QString, field);
        QFETCH(bool, keypad);
        auto c = ready(u"Inclusive"_s, u"LGST"_s,
                       {{u"Product A"_s, u"118"_s, u"0"_s, u"2"_s, 18, u"A"_s, u"1001"_s}});
        QVERIFY(c);
        AddQuotationLargeScreenView view(*c);
        QVERIFY(showActive(view));
        QWidget *input = nullptr;
        if (field == u"date")
            input = view.dateForm()->inputOf(&c->dateController);
        else if (field == u"customer")
            input = view.header()->inputOf(&c->customer);
        else if (field == u"tax type")
            input = view.taxForm() ? view.taxForm()->firstInput() : nullptr;
        else if (field == u"price type")
            input = priceTypeInput(view, *c);
        else if (field == u"entry code")
            input = view.entryLine()->inputOf(&c->skuController);
        else
            input = view.entryLine()->inputOf(&c->quantity);
        QVERIFY(input);
        input->setFocus();
        QTRY_VERIFY(QApplication::focusWidget() &&
                    (QApplication::focusWidget() == input ||
                     input->isAncestorOf(QApplication::focusWidget())));
        if (field == u"entry quantity")
            QTest::keyClicks(QApplication::focusWidget(), u"4"_s);
        m_fixture->server().onJson(u"POST"_s, u"quotation/create"_s, 200,
                                   quoteSavedReply(u"q-new"_s));
        m_fixture->server().clearRequests();
        entry_screen::pressSaveKeys(keypad);
        QTRY_COMPARE(m_fixture->requestsTo(u"POST"_s, u"quotation/create"_s).size(), 1);
        entry_screen::closeDialogues();
    }

    // Saved, the quotation is told to the lists and its print offered. When the entry closes
    // while the save is on its way, the lists still hear of it, but no print offer opens over
    // the screen the user has gone on to.
    void printOfferedOnlyWhileTheEntryStands_data()
    {
        QTest::addColumn<bool>("closedBeforeTheAnswer");
        QTest::newRow("entry open") << false;
        QTest::newRow("entry closed before the answer") << true;
    }
    void printOfferedOnlyWhileTheEntryStands()
    {
        QFETCH(bool, closedBeforeTheAnswer);
        entry_screen::closeDialogues();
        int told = 0;
        QObject context;
        EventHub::subscribe<QuotationSavedEvent>(&context,
                                                 [&](const QuotationSavedEvent &) { ++told; });
        auto c = ready(u"Inclusive"_s, u"LGST"_s,
                       {{u"Product A"_s, u"118"_s, u"0"_s, u"2"_s, 18, u"A"_s, u"1001"_s}});
        QVERIFY(c);
        auto view = std::make_unique<AddQuotationLargeScreenView>(*c);
        QVERIFY(showActive(*view));
        m_fixture->server().onJson(u"POST"_s, u"quotation/create"_s, 200,
                                   quoteSavedReply(u"q-new"_s), 300);
        m_fixture->server().clearRequests();
        QCoro::Task<bool> saving = c->saveSaleHandler();
        QTRY_COMPARE(m_fixture->requestsTo(u"POST"_s, u"quotation/create"_s).size(), 1);
        if (closedBeforeTheAnswer) {
            view.reset();
            c.reset();
        }
        QTRY_COMPARE(told, 1);
        if (closedBeforeTheAnswer) {
            QTest::qWait(100);
            QCOMPARE(CustomDialogue::topmost(), nullptr);
        } else {
            QTRY_VERIFY(CustomDialogue::topmost() != nullptr);
            QVERIFY(QCoro::waitFor(saving));
        }
        entry_screen::closeDialogues();
    }

    // The large layout with two lines, one typed by name only; below 768 the page that asks for
    // a larger window.
    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        look_test::useTheme(1, dark);
        auto c = ready(u"Inclusive"_s, u"LGST"_s,
                       {{u"Product A"_s, u"118"_s, u"0"_s, u"2"_s, 18, u"A"_s, u"1001"_s},
                        {u"Shelf fitting"_s, u"1180"_s, u"0"_s, u"1"_s, 18}});
        QVERIFY(c);
        QWidget *shown = nullptr;
        std::unique_ptr<QWidget> page;
        if (size.width() >= 768) {
            auto *view = new AddQuotationLargeScreenView(*c);
            QCOMPARE(view->footer()->text(), u"Total Value: 1416 From 2 Items"_s);
            page.reset(view);
        } else {
            page = std::make_unique<SwitchToDesktopModView>();
        }
        shown = page.get();
        shown->resize(size);
        shown->show();
        QTest::qWait(50);
        look_test::saveScreenshot(shown,
                                  u"add_quotation_%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                                      .arg(size.width())
                                      .arg(size.height()));
    }
};

ORVANE_TEST_MAIN(TstQuotationEntry)
#include "tst_quotation_entry.moc"
