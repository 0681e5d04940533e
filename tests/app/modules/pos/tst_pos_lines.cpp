// The classic POS's line engine as a cashier meets it: the entry row's figures in both price
// modes, prices from the batch and the price groups, which batches sell at the screen's location,
// the code look-up, lines loaded, replaced and removed, the Enter steps, and the totals.
#include "app/core/busy_guard.h"
#include "pos_test_support.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace pos_test;

namespace {

ProductVariationModel batchAt(const QString &id, const std::optional<QString> &location,
                              double stock = 5, double price = 100)
{
    ProductVariationModel batch;
    batch.id = id;
    batch.location = location;
    batch.inStock = stock;
    batch.salePriceInc = price;
    batch.mrpInc = price + 20;
    return batch;
}

QStringList ids(const QList<ProductVariationModel> &batches)
{
    QStringList out;
    for (const ProductVariationModel &batch : batches)
        out.append(batch.id.value_or(QString()));
    return out;
}

} // namespace

class TstPosLines : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    FakeLookup m_lookup;
    std::shared_ptr<void> m_provided;

    QStringList errors() const { return m_fixture->toasts().texts(); }

    // A line whose totals read as given, whatever its product.
    static void addShown(PosController &c, const QString &subTotal, const QString &tax)
    {
        const ProductModel p = product(u"T"_s + subTotal);
        c.addProductHandler(p, p.variationLines->first());
        c.setEntryText(&PosLine::subTotal, subTotal);
        c.setEntryText(&PosLine::itemTax, tax);
        QVERIFY(c.confirmAddProductHandler());
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(startSelling(*m_fixture));
        m_lookup = FakeLookup{};
        m_provided = provideLookup(&m_lookup);
        m_fixture->toasts().clear();
    }
    void cleanup()
    {
        m_provided.reset();
        m_fixture.reset();
    }

    // Price 100, discount 10 a unit, two units at 18 %: the tax is taken out of the price or put
    // on it, and only a tax type the regime charges taxes at all.
    void entryAmounts_data()
    {
        QTest::addColumn<bool>("gst");
        QTest::addColumn<bool>("vat");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("tax");
        QTest::addColumn<QString>("subTotal");
        QTest::newRow("LGST inclusive")
            << true << false << u"LGST"_s << u"Inclusive"_s << u"27.46"_s << u"180.00"_s;
        QTest::newRow("LGST exclusive")
            << true << false << u"LGST"_s << u"Exclusive"_s << u"32.40"_s << u"212.40"_s;
        QTest::newRow("IGST under VAT only")
            << false << true << u"IGST"_s << u"Exclusive"_s << u"0.00"_s << u"180.00"_s;
        QTest::newRow("Domestic under VAT")
            << false << true << u"Domestic"_s << u"Inclusive"_s << u"27.46"_s << u"180.00"_s;
        QTest::newRow("Intra GCC")
            << false << true << u"Intra GCC"_s << u"Exclusive"_s << u"0.00"_s << u"180.00"_s;
    }
    void entryAmounts()
    {
        QFETCH(bool, gst);
        QFETCH(bool, vat);
        QFETCH(QString, type);
        QFETCH(QString, mode);
        m_fixture->session().businessSettings.update([&](BusinessSettings &s) {
            s.taxSettings.isGSTEnabled = gst;
            s.taxSettings.isVATEnabled = vat;
        });
        auto c = newSale();
        c->gstType = type;
        c->itemPriceTaxType = mode;
        const ProductModel p = product(u"P1"_s);
        c->addProductHandler(p, p.variationLines->first());
        c->setEntryText(&PosLine::unitPrice, u"100"_s);
        c->setEntryText(&PosLine::lineDiscountAmount, u"10"_s);
        c->setEntryText(&PosLine::quantity, u"2"_s);
        QVERIFY(c->subTotalAmountHandler(true));
        QTEST(c->entryLine().itemTax, "tax");
        QTEST(c->entryLine().subTotal, "subTotal");
    }

    // A batch's stored price, which includes its tax or not, shown in the screen's price mode.
    void entryPricesFromBatch_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("unitPrice");
        QTest::newRow("inclusive, shown inclusive")
            << u"Inclusive"_s << 118.0 << u"Inclusive"_s << u"118.00"_s;
        QTest::newRow("inclusive, shown exclusive")
            << u"Inclusive"_s << 118.0 << u"Exclusive"_s << u"100.00"_s;
        QTest::newRow("exclusive, shown inclusive")
            << u"Exclusive"_s << 100.0 << u"Inclusive"_s << u"118.00"_s;
        QTest::newRow("exclusive, shown exclusive")
            << u"Exclusive"_s << 100.0 << u"Exclusive"_s << u"100.00"_s;
    }
    void entryPricesFromBatch()
    {
        QFETCH(QString, stored);
        QFETCH(double, price);
        QFETCH(QString, mode);
        auto c = newSale();
        c->gstType = u"LGST"_s;
        c->itemPriceTaxType = mode;
        ProductModel p = product(u"P1"_s, price);
        p.salePriceTaxType = stored;
        c->addProductHandler(p, p.variationLines->first());
        QCOMPARE(c->entryLine().subTotal, u"118.00"_s);
        QCOMPARE(c->entryLine().itemTax, u"18.00"_s);
        QTEST(c->entryLine().unitPrice, "unitPrice");
        QCOMPARE(c->entryLine().quantity, u"1"_s);
        QCOMPARE(c->entryLine().unitMrp, price == 118 ? u"138.00"_s : u"120.00"_s);
    }

    // Lines of 180.00 and 212.40, freight 50 and a bill discount of 10 of each kind; the bar's
    // figures of lines of 100 and 50 with tax 27.
    void totals_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("grandTotal");
        QTest::newRow("percentage") << u"percentage"_s << u"39.24"_s << u"403.16"_s;
        QTest::newRow("fixed") << u"fixed"_s << u"10.00"_s << u"432.40"_s;
    }
    void totals()
    {
        QFETCH(QString, kind);
        auto c = newSale();
        addShown(*c, u"180.00"_s, u"27.46"_s);
        addShown(*c, u"212.40"_s, u"32.40"_s);
        c->freightController.setValue(u"50"_s);
        c->discountController.setValue(u"10"_s);
        c->discountType = kind;
        QCOMPARE(c->subTotal(), 392.4);
        QCOMPARE(c->totalTax(), 59.86);
        QTEST(c->amountText(c->totalDiscount()), "discount");
        QTEST(c->amountText(c->grandTotal()), "grandTotal");
        // A blank freight or discount counts as nothing.
        c->freightController.setValue(QString());
        c->discountController.setValue(QString());
        QCOMPARE(c->amountText(c->grandTotal()), u"392.40"_s);
    }

    // Which products sell, and which batches the chooser offers, at the screen's location: the
    // top bar's location decides both.
    void batchChoice_data()
    {
        QTest::addColumn<bool>("stockManaged");
        QTest::addColumn<bool>("variable");
        QTest::addColumn<std::optional<double>>("productStock");
        QTest::addColumn<QList<ProductVariationModel>>("batches");
        QTest::addColumn<QString>("screenAt"); // the top bar's location
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QStringList>("offered"); // the chooser's candidates; none: not opened
        QTest::addColumn<QString>("inEntry");     // the batch in the entry row

        const auto batches = [](std::initializer_list<ProductVariationModel> list) {
            return QList<ProductVariationModel>(list);
        };
        QTest::newRow("one batch here")
            << false << false << std::optional<double>() << batches({batchAt(u"B1"_s, u"L1"_s)})
            << u"L1"_s << QString() << QStringList() << u"B1"_s;
        QTest::newRow("one batch elsewhere")
            << false << false << std::optional<double>() << batches({batchAt(u"B1"_s, u"L2"_s)})
            << u"L1"_s << u"This product is not available at Main Shop"_s << QStringList()
            << QString();
        QTest::newRow("the top bar's location decides")
            << false << false << std::optional<double>() << batches({batchAt(u"B1"_s, u"L1"_s)})
            << u"L2"_s << u"This product is not available at Branch"_s << QStringList()
            << QString();
        QTest::newRow("one batch without a location")
            << false << false << std::optional<double>()
            << batches({batchAt(u"B1"_s, std::nullopt)}) << u"L2"_s << QString() << QStringList()
            << u"B1"_s;
        QTest::newRow("no batch") << false << false << std::optional<double>() << batches({})
                                  << u"L1"_s << u"This product is not available for sale"_s
                                  << QStringList() << QString();
        QTest::newRow("out of stock")
            << true << false << std::optional<double>(0) << batches({batchAt(u"B1"_s, u"L1"_s)})
            << u"L1"_s << u"This product is out of stock"_s << QStringList() << QString();
        QTest::newRow("no stock figure")
            << true << false << std::optional<double>() << batches({batchAt(u"B1"_s, u"L1"_s)})
            << u"L1"_s << u"This product is out of stock"_s << QStringList() << QString();
        QTest::newRow("variable with one batch")
            << true << true << std::optional<double>(0) << batches({batchAt(u"B1"_s, u"L1"_s)})
            << u"L1"_s << QString() << QStringList{u"B1"_s} << u"B1"_s;
        QTest::newRow("two batches, one sold out, one elsewhere, one anywhere")
            << true << false << std::optional<double>(9)
            << batches({batchAt(u"B1"_s, u"L1"_s, 0), batchAt(u"B2"_s, u"L1"_s, 4),
                        batchAt(u"B3"_s, u"L2"_s, 4), batchAt(u"B4"_s, std::nullopt, 4)})
            << u"L1"_s << QString() << QStringList{u"B2"_s, u"B4"_s} << u"B2"_s;
        QTest::newRow("two batches, the chooser at the top bar's location")
            << false << false << std::optional<double>()
            << batches({batchAt(u"B1"_s, u"L1"_s), batchAt(u"B2"_s, u"L2"_s)}) << u"L2"_s
            << QString() << QStringList{u"B2"_s} << u"B2"_s;
    }
    void batchChoice()
    {
        QFETCH(bool, stockManaged);
        QFETCH(bool, variable);
        QFETCH(std::optional<double>, productStock);
        QFETCH(QList<ProductVariationModel>, batches);
        QFETCH(QString, screenAt);
        QFETCH(QString, refusal);
        QFETCH(QStringList, offered);
        QFETCH(QString, inEntry);
        Chooser chooser;
        auto c = newSale(&chooser);
        LocationModel branch;
        branch.id = u"L2"_s;
        branch.name = u"Branch"_s;
        if (screenAt == u"L2")
            c->selectedLocation = branch;
        ProductModel p = product(u"P1"_s);
        p.isStockManaged = stockManaged;
        p.isVariable = variable;
        p.inStock = productStock;
        p.variationLines = batches;
        QList<PosController::FocusTarget> focus;
        connect(c.get(), &PosController::focusRequested, c.get(),
                [&focus](PosController::FocusTarget target) { focus.append(target); });
        c->selectProductHandler(p);
        QTRY_COMPARE(chooser.offered.isEmpty(), offered.isEmpty());
        if (!offered.isEmpty())
            QCOMPARE(ids(chooser.offered.first()), offered);
        QCOMPARE(errors(), refusal.isEmpty() ? QStringList() : QStringList{refusal});
        QCOMPARE(c->entryLine().variation ? *c->entryLine().variation->id : QString(), inEntry);
        // A batch taken in the chooser hands the keyboard on to its quantity.
        using Focus = PosController::Focus;
        const QList<PosController::FocusTarget> afterChoice{{Focus::entryQuantity}};
        QCOMPARE(focus, !offered.isEmpty() && !inEntry.isEmpty()
                            ? afterChoice
                            : QList<PosController::FocusTarget>{});
        QVERIFY(!c->isLoading());
    }

    // A product refused while a save is under way leaves the save's busy flag up: the save
    // guard still holds, so the sale cannot be sent a second time meanwhile.
    void aRefusalLeavesTheSaveBusy()
    {
        auto c = newSale();
        BusyGuard saving(c->isLoading);
        ProductModel p = product(u"P1"_s);
        p.isStockManaged = true;
        p.inStock = 0;
        p.variationLines = QList<ProductVariationModel>{batchAt(u"B1"_s, u"L1"_s)};
        c->selectProductHandler(p);
        QCOMPARE(errors(), QStringList{u"This product is out of stock"_s});
        QVERIFY(c->isLoading());
    }

    // The customer's price group prices the batch; a group chosen on the top bar does instead,
    // and without a price there the batch's own price stands.
    void priceGroups()
    {
        auto c = newSale();
        ProductModel p = product(u"P1"_s, 100, 0);
        ProductVariationModel &batch = (*p.variationLines)[0];
        batch.priceGroupLines = QList<product_variation_model::PriceGroupLines>{{u"G"_s, 90.0}};
        PriceGroupModel group;
        group.id = u"G"_s;
        AccountModel customer;
        customer.id = u"A1"_s;
        customer.inventoryPriceGroup = codec::Link<PriceGroupModel>(group);
        c->handleCustomerSelecion(customer);
        const auto priced = [&] {
            c->addProductHandler(p, batch);
            return c->entryLine().unitPrice;
        };
        QCOMPARE(priced(), u"90.00"_s);
        PriceGroupModel other;
        other.id = u"H"_s;
        c->selectedPriceGroup = other;
        QCOMPARE(priced(), u"100.00"_s);
        c->selectedPriceGroup = PriceGroupModel{};
        QCOMPARE(priced(), u"90.00"_s);
    }

    // A code that finds one product, several (the first is taken, and the cashier told), none,
    // or nothing typed (nothing asked).
    void codeLookup_data()
    {
        QTest::addColumn<QString>("sku");
        QTest::addColumn<std::optional<QList<ProductModel>>>("reply");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QStringList>("told");
        const QList<ProductModel> two{product(u"P1"_s), product(u"P2"_s)};
        QTest::newRow("one") << u"C1"_s << std::optional(QList{product(u"P1"_s)}) << true
                             << QStringList{u"C1"_s} << QStringList();
        QTest::newRow("two") << u"C2"_s << std::optional(two) << true << QStringList{u"C2"_s}
                             << QStringList{u"Contact Support, Multiple Products Found For C2"_s};
        QTest::newRow("none") << u"C3"_s << std::optional(QList<ProductModel>{}) << false
                              << QStringList{u"C3"_s} << QStringList{u"Product Not Found"_s};
        QTest::newRow("failed") << u"C4"_s << std::optional<QList<ProductModel>>() << false
                                << QStringList{u"C4"_s} << QStringList{u"Product Not Found"_s};
        QTest::newRow("empty") << QString() << std::optional(two) << false << QStringList()
                               << QStringList{u"Product Not Found"_s};
    }
    void codeLookup()
    {
        QFETCH(QString, sku);
        QFETCH(std::optional<QList<ProductModel>>, reply);
        QFETCH(bool, found);
        m_lookup.skuReply = reply;
        auto c = newSale();
        QCOMPARE(QCoro::waitFor(c->searchProductWithSku(sku)), found);
        QTEST(m_lookup.skusAsked, "asked");
        QTEST(errors(), "told");
        QCOMPARE(c->entryLine().productName, found ? u"Product P1"_s : QString());
        QVERIFY(!c->isLoading());
    }

    // A stored sale's lines as loaded for an edit: quantities in their shortest form, the total
    // from the price with tax, and the hidden mark kept.
    void loadedLines()
    {
        sale_model::ItemLine stored;
        stored.product = product(u"P1"_s);
        stored.variationId = stored.product->variationLines->first();
        stored.quantity = 3;
        stored.unitPriceBeforeDiscount = 55;
        stored.unitPriceIncTax = 50;
        stored.lineDiscountAmount = 5;
        stored.itemTax = 7.627;
        stored.unitMrp = 60;
        stored.isHidden = true;
        stored.staff = u"U9"_s;
        auto c = newSale();
        c->addProductHandlerForEdit(stored);
        stored.quantity = 2;
        stored.isHidden.reset();
        c->addProductHandlerForEdit(stored);
        const PosLine &first = c->saleLines.at(0);
        QCOMPARE(first.quantity, u"3.0"_s);
        QCOMPARE(first.unitPrice, u"55.0"_s);
        QCOMPARE(first.lineDiscountAmount, u"5.0"_s);
        QCOMPARE(first.subTotal, u"150.00"_s);
        QCOMPARE(first.itemTax, u"7.63"_s);
        QVERIFY(first.isHidden);
        QCOMPARE(first.staff, std::optional<QString>(u"U9"_s));
        QCOMPARE(c->saleLines.at(1).quantity, u"2.0"_s);
        QVERIFY(!c->saleLines.at(1).isHidden);
        QCOMPARE(c->entryLine().quantity, u"0"_s);
    }

    // The entry row empties after each line; removing a line takes its texts with it.
    void addAndRemove()
    {
        auto c = newSale();
        c->gstType = u"LGST"_s;
        QCOMPARE(c->entryLine().quantity, u"1"_s);
        for (const QString &price : {u"10"_s, u"20"_s, u"30"_s})
            QVERIFY(addLine(*c, product(u"P"_s + price), {.quantity = u"1"_s, .price = price}));
        QCOMPARE(c->entryLine().quantity, u"0"_s);
        QVERIFY(!c->entryLine().product);
        QCOMPARE(c->saleLines.at(0).unitPurchasePrice, 50.0);
        c->removeProduct(0);
        QCOMPARE(c->saleLines.size(), 2);
        QCOMPARE(c->saleLines.at(0).unitPrice, u"20"_s);
        QCOMPARE(c->saleLines.at(0).productName, u"Product P20"_s);
        QCOMPARE(c->saleLines.at(1).subTotal, u"30.00"_s);
    }

    // The price mode changes what the typed prices mean, never the prices themselves.
    void priceModeSwitch()
    {
        auto c = newSale();
        c->gstType = u"LGST"_s;
        QVERIFY(addLine(*c, product(u"P1"_s),
                        {.quantity = u"2"_s, .price = u"100"_s, .discount = u"10"_s}));
        QCOMPARE(c->saleLines.at(0).subTotal, u"180.00"_s);
        c->handleItemPriceTaxTypeChange(u"Exclusive"_s);
        QCOMPARE(c->saleLines.at(0).unitPrice, u"100"_s);
        QCOMPARE(c->saleLines.at(0).subTotal, u"212.40"_s);
        QCOMPARE(c->saleLines.at(0).itemTax, u"32.40"_s);
    }

    // A line's product replaced: the same product only ends the edit; a refused one, or a
    // chooser closed without a batch, leaves the line with the product and batch it had; a
    // product taken starts the line afresh with its batch.
    void replaceProduct_data()
    {
        QTest::addColumn<int>("replacement"); // 0 the same, 1 sold out, 2 chooser closed, 3 taken
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("batch");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("the same") << 0 << u"P1"_s << u"P1-b0"_s << u"4"_s << QStringList();
        QTest::newRow("sold out") << 1 << u"P1"_s << u"P1-b0"_s << u"4"_s
                                  << QStringList{u"This product is out of stock"_s};
        QTest::newRow("chooser closed") << 2 << u"P1"_s << u"P1-b0"_s << u"4"_s << QStringList();
        QTest::newRow("taken") << 3 << u"P2"_s << u"P2-b1"_s << u"1"_s << QStringList();
    }
    void replaceProduct()
    {
        QFETCH(int, replacement);
        QFETCH(QString, product);
        Chooser chooser;
        chooser.pick = replacement == 2 ? std::nullopt : std::optional<qsizetype>(1);
        auto c = newSale(&chooser);
        QVERIFY(addLine(*c, pos_test::product(u"P1"_s), {.quantity = u"4"_s, .discount = u"3"_s}));
        c->startProductEdit(0);
        QVERIFY(c->saleLines.at(0).editMode);
        ProductModel other = pos_test::product(replacement == 0 ? u"P1"_s : u"P2"_s, 60, 18, 2);
        if (replacement == 1) {
            other.isStockManaged = true;
            other.inStock = 0;
        }
        c->editProduct(other, 0);
        QTRY_COMPARE(*c->saleLines.at(0).product->id, product);
        const PosLine &line = c->saleLines.at(0);
        QTEST(*line.variation->id, "batch");
        QTEST(line.quantity, "quantity");
        QTEST(errors(), "told");
        QVERIFY(!line.editMode);
        QCOMPARE(line.productName, replacement == 3 ? u"Product P2"_s : u"Product P1"_s);
        if (replacement == 3) {
            QCOMPARE(line.lineDiscountAmount, u"0"_s);
            QCOMPARE(line.unitMrp, u"80.00"_s);
            QCOMPARE(line.unitPurchasePrice, 30.0);
        }
    }

    // Enter in the amount cells: whether the entry row goes into the sale and when the focus
    // moves on, by the price and discount rights.
    void enterSteps_data()
    {
        QTest::addColumn<bool>("entry");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<int>("move"); // PosController::FocusMove
        QTest::addColumn<int>("lines");
        using M = PosController::FocusMove;
        const QStringList both{u"Sales Item Price Alteration"_s, u"Sales Discount Alteration"_s};
        const QStringList price{u"Sales Item Price Alteration"_s};
        const QStringList discount{u"Sales Discount Alteration"_s};
        QTest::newRow("entry quantity, no rights")
            << true << u"quantity"_s << QStringList() << int(M::afterPause) << 1;
        QTest::newRow("entry quantity, price right")
            << true << u"quantity"_s << price << int(M::now) << 0;
        QTest::newRow("entry MRP, no rights")
            << true << u"unitMrp"_s << QStringList() << int(M::afterPause) << 1;
        QTest::newRow("entry MRP, discount right")
            << true << u"unitMrp"_s << discount << int(M::now) << 0;
        QTest::newRow("entry price, price right only")
            << true << u"unitPrice"_s << price << int(M::afterPause) << 1;
        QTest::newRow("entry price, both rights")
            << true << u"unitPrice"_s << both << int(M::now) << 0;
        QTest::newRow("entry discount") << true << u"discount"_s << both << int(M::afterPause) << 1;
        QTest::newRow("line quantity, no rights")
            << false << u"quantity"_s << QStringList() << int(M::afterPause) << 1;
        QTest::newRow("line quantity, price right")
            << false << u"quantity"_s << price << int(M::now) << 1;
        QTest::newRow("line price, no discount right")
            << false << u"unitPrice"_s << price << int(M::afterPause) << 1;
        QTest::newRow("line discount") << false << u"discount"_s << both << int(M::afterPause) << 1;
        QTest::newRow("another key") << true << u"sku"_s << both << int(M::none) << 0;
    }
    void enterSteps()
    {
        QFETCH(bool, entry);
        QFETCH(QString, key);
        QFETCH(QStringList, rights);
        userWith(*m_fixture, rights);
        auto c = newSale();
        const ProductModel p = product(u"P1"_s);
        if (!entry)
            QVERIFY(addLine(*c, p));
        c->addProductHandler(p, p.variationLines->first());
        const qsizetype before = c->saleLines.size();
        const PosController::FocusMove move =
            c->handleInputSummitHandler(entry, entry ? -1 : 0, key);
        QTEST(int(move), "move");
        QTEST(int(c->saleLines.size() - before + (entry ? 0 : 1)), "lines");
    }

    // An entry row that cannot go in keeps its product and batch, and says which amount.
    void entryRefused_data()
    {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("mrp");
        QTest::addColumn<QString>("told");
        QTest::newRow("empty price") << QString() << u"120"_s << u"Enter a valid number in Price"_s;
        QTest::newRow("a lone point") << u"."_s << u"120"_s << u"Some Error Occured"_s;
        QTest::newRow("empty MRP") << u"100"_s << QString() << u"Enter a valid number in MRP"_s;
    }
    void entryRefused()
    {
        QFETCH(QString, price);
        QFETCH(QString, mrp);
        auto c = newSale();
        const ProductModel p = product(u"P1"_s);
        c->addProductHandler(p, p.variationLines->first());
        c->setEntryText(&PosLine::unitPrice, price);
        c->setEntryText(&PosLine::unitMrp, mrp);
        QCOMPARE(c->handleInputSummitHandler(true, -1, u"discount"),
                 PosController::FocusMove::none);
        QVERIFY(c->saleLines.isEmpty());
        QVERIFY(c->entryLine().product && c->entryLine().variation);
        QFETCH(QString, told);
        QCOMPARE(errors(), QStringList{told});
    }
};

ORVANE_TEST_MAIN(TstPosLines)
#include "tst_pos_lines.moc"
