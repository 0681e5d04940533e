// The sales return's lines as its controller keeps them: the entry row filled from a product and
// its batch, worked out and added, the cart's steps, the look-ups by code and by text, and the
// start of the three kinds of visit.
#include "app/core/container.h"
#include "app/helpers/picker_sources.h"
#include "app/modules/add_sales_return/controllers/add_sales_return_controller.h"
#include "sales_return_test_support.h"
#include "support/test_main.h"

#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;
using namespace sales_return_test;

namespace {

class SeriesList : public VoucherSeriesListSource
{
public:
    RxList<VoucherSeriesModel> series;
    const RxList<VoucherSeriesModel> &voucherSeriesList() const override { return series; }
};

VoucherSeriesModel series(const QString &id, const QString &type, bool isDefault)
{
    VoucherSeriesModel s;
    s.id = id;
    s.name = u"Series "_s + id;
    s.type = type;
    s.location = u"L1"_s;
    s.isDefault = isDefault;
    return s;
}

} // namespace

class TstSalesReturnLines : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    FakeLookup m_lookup;
    std::shared_ptr<void> m_provided;
    SeriesList m_series;

    // A controller started as a new return, with the product's first batch in its entry row.
    std::unique_ptr<AddSalesReturnController> started(const QString &mode = u"Inclusive"_s)
    {
        auto c = std::make_unique<AddSalesReturnController>();
        c->onInit(std::nullopt);
        c->taxTreatmentMode = mode;
        c->gstType = u"LGST"_s;
        return c;
    }
    void fillEntry(AddSalesReturnController &c, const ProductModel &p)
    {
        c.addProductHandler(p, p.variationLines->first());
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(startReturning(*m_fixture));
        m_lookup = FakeLookup{};
        m_provided = provideLookup(&m_lookup);
        provided::provide<VoucherSeriesListSource>([this] { return &m_series; });
        m_series.series.assign({series(u"VS-SALE"_s, u"Sale Voucher"_s, true),
                                series(u"VS-R1"_s, u"Sale Return Voucher"_s, false),
                                series(u"VS-R2"_s, u"Sale Return Voucher"_s, true)});
    }
    void cleanup()
    {
        provided::provide<VoucherSeriesListSource>({});
        m_provided.reset();
        m_fixture.reset();
    }

    // The entry row of rate 18, price 100, quantity 1 at two decimals, worked out in each tax
    // treatment; adding it puts the row's texts into the cart and leaves the entry quantity "0".
    void entryRowFigures_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("tax");
        QTest::addColumn<QString>("subTotal");
        QTest::newRow("exclusive") << u"Exclusive"_s << u"18.00"_s << u"118.00"_s;
        QTest::newRow("inclusive") << u"Inclusive"_s << u"15.25"_s << u"100.00"_s;
    }
    void entryRowFigures()
    {
        QFETCH(QString, mode);
        auto c = started(mode);
        const ProductModel p = product(u"P1"_s);
        fillEntry(*c, p);
        c->setEntryText(&ReturnLine::unitPrice, u"100"_s);
        QVERIFY(c->subTotalAmountHandler(true));
        QTEST(c->itemTaxText(c->staticProductLine()), "tax");
        QTEST(c->subTotalText(c->staticProductLine()), "subTotal");
        QVERIFY(c->confirmAddProductHandler());
        QCOMPARE(c->itemLines.size(), 1);
        QTEST(c->itemTaxText(c->itemLines.at(0)), "tax");
        QTEST(c->subTotalText(c->itemLines.at(0)), "subTotal");
        QCOMPARE(c->itemLines.at(0).unitPurchasePrice, 50.0);
        QCOMPARE(c->staticProductLine().quantity.text, u"0"_s);
        QCOMPARE(c->staticProductLine().productName, QString());
        QVERIFY(!c->staticProductLine().product);
        QVERIFY(m_fixture->toasts().texts().isEmpty());
    }

    // What the entry row starts with: the batch's price as the tax treatment and the product's
    // own price type say, its MRP, and the tax of one unit.
    void entryRowFromBatch_data()
    {
        QTest::addColumn<QString>("priceType");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("unitPrice");
        QTest::addColumn<QString>("subTotal");
        QTest::addColumn<QString>("tax");
        QTest::newRow("inclusive price, inclusive entry")
            << u"Inclusive"_s << u"Inclusive"_s << u"118.00"_s << u"118.00"_s << u"18.00"_s;
        QTest::newRow("inclusive price, exclusive entry")
            << u"Inclusive"_s << u"Exclusive"_s << u"100.00"_s << u"118.00"_s << u"18.00"_s;
        QTest::newRow("exclusive price, inclusive entry")
            << u"Exclusive"_s << u"Inclusive"_s << u"139.24"_s << u"139.24"_s << u"21.24"_s;
        QTest::newRow("exclusive price, exclusive entry")
            << u"Exclusive"_s << u"Exclusive"_s << u"118.00"_s << u"139.24"_s << u"21.24"_s;
    }
    void entryRowFromBatch()
    {
        QFETCH(QString, priceType);
        QFETCH(QString, mode);
        auto c = started(mode);
        ProductModel p = product(u"P1"_s, 118);
        p.salePriceTaxType = priceType;
        fillEntry(*c, p);
        const ReturnLine &entry = c->staticProductLine();
        QTEST(entry.unitPrice.text, "unitPrice");
        QTEST(c->subTotalText(entry), "subTotal");
        QTEST(c->itemTaxText(entry), "tax");
        QCOMPARE(entry.quantity.text, u"1"_s);
        QCOMPARE(entry.unitMrp.text, u"138.00"_s);
        QCOMPARE(entry.productName, u"Product P1"_s);
    }

    // Without a tax type nothing is taxed: the sub-total is the net price times the quantity.
    void untaxedEntry()
    {
        auto c = started();
        c->gstType = QString();
        fillEntry(*c, product(u"P1"_s));
        c->setEntryText(&ReturnLine::quantity, u"3"_s);
        c->setEntryText(&ReturnLine::lineDiscountAmount, u"10"_s);
        QVERIFY(c->subTotalAmountHandler(true));
        QCOMPARE(c->itemTaxText(c->staticProductLine()), u"0.00"_s);
        QCOMPARE(c->subTotalText(c->staticProductLine()), u"270.00"_s);
    }

    // A product is refused before it reaches the entry row: no batches (missing or none), a
    // variable product, a batch without an id; a batch kept at another location still serves.
    void productChoice_data()
    {
        QTest::addColumn<ProductModel>("chosen");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<QStringList>("messages");
        ProductModel none = product(u"P1"_s);
        none.variationLines.reset();
        ProductModel empty = product(u"P2"_s);
        empty.variationLines = QList<ProductVariationModel>{};
        empty.isVariable = true;
        ProductModel variable = product(u"P3"_s);
        variable.isVariable = true;
        ProductModel noId = product(u"P4"_s);
        (*noId.variationLines)[0].id.reset();
        ProductModel elsewhere = product(u"P5"_s);
        (*elsewhere.variationLines)[0].location = u"L9"_s;
        QTest::newRow("no batch list")
            << none << false << QStringList{u"There's no batch/variation available"_s};
        QTest::newRow("empty batch list, variable")
            << empty << false << QStringList{u"There's no batch/variation available"_s};
        QTest::newRow("variable") << variable << false
                                  << QStringList{u"Variable products are not supported"_s};
        QTest::newRow("batch without id")
            << noId << false << QStringList{u"This product is not available at Main Shop"_s};
        QTest::newRow("batch elsewhere") << elsewhere << true << QStringList{};
    }
    void productChoice()
    {
        QFETCH(ProductModel, chosen);
        auto c = started();
        QTEST(QCoro::waitFor(c->selectProductHandler(chosen)), "filled");
        QTEST(m_fixture->toasts().texts(), "messages");
        QFETCH(bool, filled);
        QCOMPARE(c->staticProductLine().product.has_value(), filled);
    }

    // Several batches go through the picker; only a picked one fills the entry row.
    void batchPicker_data()
    {
        QTest::addColumn<int>("picked"); // -1: the picker was cancelled
        QTest::newRow("second picked") << 1;
        QTest::newRow("cancelled") << -1;
    }
    void batchPicker()
    {
        QFETCH(int, picked);
        auto c = started();
        qsizetype offered = 0;
        c->batchPicker = [&](ProductModel, QList<ProductVariationModel> batches)
            -> QCoro::Task<std::optional<ProductVariationModel>> {
            offered = batches.size();
            if (picked < 0)
                co_return std::nullopt;
            co_return batches.at(picked);
        };
        const bool filled = QCoro::waitFor(c->selectProductHandler(product(u"P1"_s, 100, 18, 2)));
        QCOMPARE(offered, 2);
        QCOMPARE(filled, picked >= 0);
        QCOMPARE(c->staticProductLine().variation.has_value(), picked >= 0);
        if (picked >= 0)
            QCOMPARE(c->staticProductLine().variation->id, u"P1-b1"_s);
    }

    // A code names a product: two products under one code give the first and name the code;
    // none gives "Product Not Found", and an empty code is not looked up. A product the return
    // refuses (no batch) leaves the entry row empty, and the code counts as not entered.
    void lookupByCode_data()
    {
        QTest::addColumn<std::optional<QList<ProductModel>>>("found");
        QTest::addColumn<QString>("sku");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("one") << std::optional(QList{product(u"P1"_s)}) << u"C1"_s << true
                             << u"Product P1"_s << QStringList{};
        QTest::newRow("two share the code")
            << std::optional(QList{product(u"P1"_s), product(u"P2"_s)}) << u"C2"_s << true
            << u"Product P1"_s << QStringList{u"Contact Support, Multiple Products Found For C2"_s};
        QTest::newRow("none") << std::optional(QList<ProductModel>{}) << u"C3"_s << false
                              << QString() << QStringList{u"Product Not Found"_s};
        QTest::newRow("failed search") << std::optional<QList<ProductModel>>() << u"C4"_s << false
                                       << QString() << QStringList{u"Product Not Found"_s};
        QTest::newRow("empty code") << std::optional(QList{product(u"P1"_s)}) << QString() << false
                                    << QString() << QStringList{u"Product Not Found"_s};
        QTest::newRow("refused product")
            << std::optional(QList{product(u"P1"_s, 100, 18, 0)}) << u"C5"_s << false << QString()
            << QStringList{u"There's no batch/variation available"_s};
    }
    void lookupByCode()
    {
        QFETCH(std::optional<QList<ProductModel>>, found);
        QFETCH(QString, sku);
        m_lookup.skuReply = found;
        auto c = started();
        QTEST(QCoro::waitFor(c->searchProductWithSku(sku)), "result");
        QTEST(c->staticProductLine().productName, "entry");
        QTEST(m_fixture->toasts().texts(), "messages");
        QCOMPARE(m_lookup.skusAsked, sku.isEmpty() ? QStringList{} : QStringList{sku});
        QVERIFY(!c->isLoading());
    }

    // A scanned code puts its product into the cart (the page that scans has no entry row); a
    // cancelled scan, or a code of spaces, looks nothing up.
    void scannedCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("found") << u"C1"_s << 1 << QStringList{u"Item has been added"_s};
        QTest::newRow("cancelled") << u"-1"_s << 0 << QStringList{};
        QTest::newRow("nothing read") << QString() << 0 << QStringList{};
        QTest::newRow("only spaces") << u"   "_s << 0 << QStringList{};
    }
    void scannedCode()
    {
        QFETCH(QString, code);
        m_lookup.skuReply = QList{product(u"P1"_s)};
        auto c = started();
        QCoro::waitFor(c->scanBarcodeSku(code));
        QTEST(int(c->itemLines.size()), "lines");
        QTEST(m_fixture->toasts().texts(), "messages");
    }

    // The entry row is added only with a product and batch and with texts that are numbers (a
    // blank one counts as 0); a lone point is named by its field and nothing is added.
    void addingTheEntryRow_data()
    {
        QTest::addColumn<bool>("withProduct");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("no product")
            << false << QString() << QString() << u"Please select a product and batch"_s;
        QTest::newRow("lone point in qty")
            << true << u"quantity"_s << u"."_s << u"Enter a valid number in Qty"_s;
        QTest::newRow("lone point in price")
            << true << u"unitPrice"_s << u"."_s << u"Enter a valid number in Price"_s;
        QTest::newRow("lone point in discount")
            << true << u"lineDiscountAmount"_s << u"."_s << u"Enter a valid number in Discount"_s;
        QTest::newRow("blank discount")
            << true << u"lineDiscountAmount"_s << QString() << QString();
    }
    void addingTheEntryRow()
    {
        QFETCH(bool, withProduct);
        QFETCH(QString, member);
        QFETCH(QString, text);
        QFETCH(QString, message);
        auto c = started();
        if (withProduct)
            fillEntry(*c, product(u"P1"_s));
        const QMap<QString, EntryFigure ReturnLine::*> members{
            {u"quantity"_s, &ReturnLine::quantity},
            {u"unitPrice"_s, &ReturnLine::unitPrice},
            {u"lineDiscountAmount"_s, &ReturnLine::lineDiscountAmount}};
        if (!member.isEmpty())
            c->setEntryText(members.value(member), text);
        QCOMPARE(c->confirmAddProductHandler(), message.isEmpty());
        QCOMPARE(c->itemLines.size(), message.isEmpty() ? 1 : 0);
        QCOMPARE(m_fixture->toasts().texts(),
                 message.isEmpty() ? QStringList{} : QStringList{message});
    }

    // Minus at a quantity of one or less removes the line; above it the quantity goes down by
    // one, written plain, and the line is worked out again. Plus goes up, but not on a variable
    // product.
    void quantitySteps_data()
    {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<bool>("plus");
        QTest::addColumn<QString>("after"); // empty: the line has gone
        QTest::addColumn<QString>("subTotal");
        QTest::newRow("minus at 1.0") << u"1.0"_s << false << QString() << QString();
        QTest::newRow("minus at 1") << u"1"_s << false << QString() << QString();
        QTest::newRow("minus at 0.5") << u"0.5"_s << false << QString() << QString();
        QTest::newRow("minus at 0") << u"0"_s << false << QString() << QString();
        QTest::newRow("minus at 2") << u"2"_s << false << u"1.0"_s << u"100.00"_s;
        QTest::newRow("minus at 3.5") << u"3.5"_s << false << u"2.5"_s << u"250.00"_s;
        QTest::newRow("plus at 2") << u"2"_s << true << u"3.0"_s << u"300.00"_s;
        QTest::newRow("plus at blank") << QString() << true << u"1.0"_s << u"100.00"_s;
    }
    void quantitySteps()
    {
        QFETCH(QString, quantity);
        QFETCH(bool, plus);
        QFETCH(QString, after);
        auto c = started();
        fillEntry(*c, product(u"P1"_s));
        QVERIFY(c->confirmAddProductHandler());
        c->setLineText(0, &ReturnLine::quantity, quantity);
        plus ? c->increment(0) : c->decrement(0);
        if (after.isEmpty()) {
            QVERIFY(c->itemLines.isEmpty());
            return;
        }
        QCOMPARE(c->itemLines.at(0).quantity.text, after);
        QTEST(c->subTotalText(c->itemLines.at(0)), "subTotal");
    }

    void plusOnVariableProduct()
    {
        auto c = started();
        ReturnLine line;
        line.product = product(u"P1"_s);
        line.product->isVariable = true;
        line.quantity = EntryFigure::shown(u"2"_s);
        c->itemLines.append(line);
        c->increment(0);
        QCOMPARE(c->itemLines.at(0).quantity.text, u"2"_s);
        QCOMPARE(m_fixture->toasts().texts(), QStringList{u"We can't do that"_s});
    }

    // The totals add the lines' figures as written, less the bill discount (a blank or
    // half-typed one counts as 0); a figure typed as no number keeps its last number; the tax is
    // the sum of the lines' taxes.
    void totals_data()
    {
        QTest::addColumn<QStringList>("prices");
        QTest::addColumn<QList<double>>("rates");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<double>("grandTotal");
        QTest::addColumn<double>("totalTax");
        QTest::newRow("blank discount") << QStringList{u"118"_s, u"105"_s} << QList<double>{18, 5}
                                        << QString() << 223.0 << 23.0;
        QTest::newRow("discount") << QStringList{u"100.00"_s, u"18.50"_s} << QList<double>{0, 0}
                                  << u"8.5"_s << 110.0 << 0.0;
        QTest::newRow("lone point")
            << QStringList{u"100.00"_s, u"."_s} << QList<double>{0, 0} << u"."_s << 100.0 << 0.0;
        QTest::newRow("five hundred tenths")
            << QStringList(500, u"0.10"_s) << QList<double>(500, 0) << QString() << 50.0 << 0.0;
    }
    void totals()
    {
        QFETCH(QStringList, prices);
        QFETCH(QList<double>, rates);
        QFETCH(QString, discount);
        QFETCH(double, grandTotal);
        QFETCH(double, totalTax);
        auto c = started();
        QList<ReturnLine> lines;
        for (qsizetype i = 0; i < prices.size(); ++i) {
            ReturnLine line;
            TaxSchemeModel scheme;
            scheme.value = rates.at(i);
            line.taxScheme = scheme;
            line.unitPrice = line.unitPrice.typed(prices.at(i));
            lines.append(line);
        }
        c->itemLines.assign(lines);
        c->discountController.setValue(discount);
        QVERIFY(qAbs(c->grandTotal() - grandTotal) < 1e-9);
        QVERIFY(qAbs(c->totalTax() - totalTax) < 1e-9);
        QCOMPARE(c->qtyTotal(), double(prices.size()));
    }

    // The product search shows only the reply of the latest search, whichever comes first; the
    // busy flag stays until that one has answered. "All" searches every category.
    void latestSearchOnly()
    {
        m_lookup.immediate = false;
        auto c = started();
        m_lookup.searchReply = {product(u"OLD"_s)};
        QCoro::connect(c->search.searchProductsHandler(u"r"_s), c.get(), [] {});
        m_lookup.searchReply = {product(u"NEW"_s)};
        QCoro::connect(c->search.searchProductsHandler(u" ri "_s, u"all"_s), c.get(), [] {});
        QCOMPARE(m_lookup.searches.size(), 2);
        QCOMPARE(m_lookup.searches.at(1).text, u"ri"_s);
        QCOMPARE(m_lookup.searches.at(1).category, QString());
        m_lookup.release(1);
        QTRY_COMPARE(c->search.products.size(), 1);
        QCOMPARE(c->search.products.at(0).id, u"NEW"_s);
        QVERIFY(!c->isLoading());
        m_lookup.release(0);
        QTest::qWait(20);
        QCOMPARE(c->search.products.at(0).id, u"NEW"_s);
        QVERIFY(!c->isLoading());
    }

    // 25 to a page: a 26th result makes a second page of one; next goes on past the last page,
    // previous stops at the first, and neither moves while a search runs.
    void paging()
    {
        auto c = started();
        QList<ProductModel> found;
        for (int i = 0; i < 26; ++i)
            found.append(product(u"P%1"_s.arg(i)));
        c->search.products.assign(found.mid(0, 25));
        QVERIFY(!c->search.hasPages());
        c->search.products.assign(found);
        QVERIFY(c->search.hasPages());
        QCOMPARE(c->search.productsV2().size(), 25);
        c->search.prevPageHandler();
        QCOMPARE(c->search.pageIndex(), 0);
        c->search.nextPageHandler();
        QCOMPARE(c->search.productsV2().size(), 1);
        QCOMPARE(c->search.productsV2().first().id, u"P25"_s);
        QCOMPARE(c->search.pageNoController(), u"2"_s);
        c->search.nextPageHandler();
        QCOMPARE(c->search.pageIndex(), 2);
        QVERIFY(c->search.productsV2().isEmpty());
        c->isLoading = true;
        c->search.nextPageHandler();
        c->search.prevPageHandler();
        QCOMPARE(c->search.pageIndex(), 2);
    }

    // A customer fills the contact fields and decides the business-or-consumer treatment; the
    // tax type stays.
    void customerChoice_data()
    {
        QTest::addColumn<QString>("gstin");
        QTest::addColumn<QString>("treatment");
        QTest::newRow("registered") << u"32ABCDE1234F1Z5"_s << u"B2B"_s;
        QTest::newRow("consumer") << QString() << u"B2C"_s;
    }
    void customerChoice()
    {
        QFETCH(QString, gstin);
        auto c = started();
        c->contact.pincodeController.setValue(u"682001"_s);
        AccountModel a;
        a.id = u"A1"_s;
        a.name = u"Anu"_s;
        a.phone = 9876543210;
        if (!gstin.isEmpty())
            a.gstin = gstin;
        account_model::Address address;
        address.address = u"MG Road"_s;
        address.state = u"Kerala"_s;
        address.stateCode = u"32"_s;
        a.address = address;
        c->handleCustomerSelecion(a);
        QCOMPARE(c->customer()->id, u"A1"_s);
        QCOMPARE(c->contact.customerNameController(), u"Anu"_s);
        QCOMPARE(c->contact.phoneController(), u"9876543210"_s);
        QCOMPARE(c->contact.address1Controller(), u"MG Road"_s);
        QCOMPARE(c->contact.stateCodeController(), u"32"_s);
        // Without a pin code of its own the account leaves the field as it was.
        QCOMPARE(c->contact.pincodeController(), u"682001"_s);
        QTEST(c->sale().taxData->customerTreatment.value_or(QString()), "treatment");
        QCOMPARE(c->gstType(), u"LGST"_s);
    }

    // A new return is numbered by the default return series, even one made from a sale that
    // names its own (invoice) series; an edit keeps the series, the date and the number of the
    // return being edited, and its lines show what was stored.
    void startUp_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("invoiceNo");
        QTest::newRow("return of a sale")
            << false << u"VS-R2"_s << u"Add Sales Return"_s << QString();
        QTest::newRow("edit") << true << u"VS-SALE"_s << u"Edit Sales Return #SR-3"_s << u"SR-3"_s;
    }
    void startUp()
    {
        QFETCH(bool, edit);
        SaleModel sale;
        sale.id = u"S1"_s;
        sale.invoiceNo = u"SR-3"_s;
        sale.gstType = u"IGST"_s;
        sale.discount = 5;
        sale.voucherSeries = u"VS-SALE"_s;
        sale.saleDate = DateTimeValue::local(QDateTime(QDate(2024, 3, 5), QTime(9, 45)));
        AccountModel customer;
        customer.id = u"A1"_s;
        customer.name = u"Anu"_s;
        customer.phone = 9876543210;
        sale.customer = customer;
        sale_model::ItemLine stored;
        stored.product = product(u"P1"_s);
        stored.variationId = stored.product->variationLines->first();
        stored.quantity = 2;
        stored.unitPriceBeforeDiscount = 110;
        stored.lineDiscountAmount = 10;
        stored.unitMrp = 120;
        stored.unitPriceIncTax = 100;
        stored.itemTax = 30.5;
        stored.sellLineNote = u"IMEI 1"_s;
        stored.unitPurchasePrice = 40;
        sale.itemLines = QList{stored};

        AddSalesReturnController c;
        c.onInit(route_args::AddSalesReturn{edit, sale});
        QTEST(c.voucherSeriesId(), "series");
        QTEST(c.title(), "title");
        QTEST(c.invoiceNoController(), "invoiceNo");
        QCOMPARE(c.gstType(), u"IGST"_s);
        QCOMPARE(c.discountController(), u"5.00"_s);
        QCOMPARE(c.customer()->id, u"A1"_s);
        QCOMPARE(c.contact.phoneController(), u"9876543210"_s);
        QCOMPARE(c.sale().taxData->customerTreatment, u"B2C"_s);
        if (edit)
            QCOMPARE(c.dateController(), QDateTime(QDate(2024, 3, 5), QTime(9, 45)));
        else
            QCOMPARE(c.dateController(), c.openedAt);
        QCOMPARE(c.itemLines.size(), 1);
        const ReturnLine &line = c.itemLines.at(0);
        QCOMPARE(line.quantity.text, u"2.0"_s);
        QCOMPARE(line.unitPrice.text, u"110.0"_s);
        QCOMPARE(line.lineDiscountAmount.text, u"10.0"_s);
        QCOMPARE(line.unitMrp.text, u"120.0"_s);
        QCOMPARE(c.subTotalText(line), u"200.00"_s);
        // The line shows the tax it saves (two of 100 at 18 % with the tax in the price), not
        // the stored line's own figure: both come from the one function.
        QCOMPARE(c.itemTaxText(line), u"30.51"_s);
        QCOMPARE(line.sellLineNote, u"IMEI 1"_s);
        QCOMPARE(line.unitPurchasePrice, 40.0);
        QCOMPARE(c.staticProductLine().quantity.text, u"0"_s);
    }

    // The tax-first setting gives a new return its tax type from the regime.
    void taxFirst_data()
    {
        QTest::addColumn<bool>("gst");
        QTest::addColumn<bool>("vat");
        QTest::addColumn<QString>("type");
        QTest::newRow("gst") << true << false << u"LGST"_s;
        QTest::newRow("vat") << false << true << u"Domestic"_s;
        QTest::newRow("neither") << false << false << QString();
    }
    void taxFirst()
    {
        QFETCH(bool, gst);
        QFETCH(bool, vat);
        m_fixture->session().businessSettings.update([&](BusinessSettings &s) {
            s.taxSettings.isTaxFirstEnabled = true;
            s.taxSettings.isGSTEnabled = gst;
            s.taxSettings.isVATEnabled = vat;
        });
        AddSalesReturnController c;
        c.onInit(std::nullopt);
        QTEST(c.gstType(), "type");
        QCOMPARE(c.gstChoice(), c.gstType());
    }

    // The two tax type fields and the tax type are one value.
    void taxTypeFields()
    {
        AddSalesReturnController c;
        c.gstChoice.setValue(u"IGST"_s);
        QCOMPARE(c.gstType(), u"IGST"_s);
        QCOMPARE(c.vatChoice(), u"IGST"_s);
        c.vatChoice.setValue(u"Domestic"_s);
        QCOMPARE(c.gstType(), u"Domestic"_s);
        QCOMPARE(c.gstChoice(), u"Domestic"_s);
    }

    void permissions()
    {
        QCOMPARE(AddSalesReturnController::getPermissions(false),
                 QStringList{u"Add Sales Return"_s});
        QCOMPARE(AddSalesReturnController::getPermissions(true),
                 QStringList{u"Edit Sale Return"_s});
    }
};

ORVANE_TEST_MAIN(TstSalesReturnLines)
#include "tst_sales_return_lines.moc"
