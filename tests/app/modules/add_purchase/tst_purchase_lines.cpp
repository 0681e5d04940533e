// A purchase's lines as the user types them: the figures of a row under each tax type, a product
// chosen into the entry row, the look-up by code, the steps of a line's quantity, how a line's
// batches are settled when it is confirmed, and the product search's pages.
#include "app/core/container.h"
#include "app/modules/add_purchase/controllers/add_purchase_controller.h"
#include "app/utils/form_helper.h"
#include "purchase_test_support.h"
#include "support/product_lookup_fake.h"
#include "support/test_main.h"

#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;
using namespace purchase_test;

namespace {

using Member = QString PurchaseLine::*;

} // namespace

class TstPurchaseLines : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    product_lookup::FakeLookup m_lookup;
    std::shared_ptr<void> m_provided;

    std::unique_ptr<AddPurchaseController> opened(const QString &type = {})
    {
        auto c = std::make_unique<AddPurchaseController>();
        c->onInit(std::nullopt);
        c->gstType = type;
        return c;
    }
    // Puts `p` into the entry row and types the row's figures.
    void typeEntry(AddPurchaseController &c, const ProductModel &p, const QString &quantity,
                   const QString &cost)
    {
        QVERIFY(c.selectProductHandler(p));
        c.setLineText(true, -1, &PurchaseLine::quantity, quantity);
        c.setLineText(true, -1, &PurchaseLine::unitCostBeforeTax, cost);
    }
    bool confirmed(AddPurchaseController &c, bool entry = true, qsizetype line = -1)
    {
        return QCoro::waitFor(c.confirmAddProductHandler(entry, line));
    }
    void setRegime(bool gst, bool vat)
    {
        m_fixture->session().businessSettings.update([&](BusinessSettings &settings) {
            settings.taxSettings.isGSTEnabled = gst;
            settings.taxSettings.isVATEnabled = vat;
        });
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(startPurchasing(*m_fixture));
        m_lookup = {};
        m_provided = product_lookup::provideLookup(&m_lookup);
    }
    void cleanup()
    {
        m_provided.reset();
        m_fixture.reset();
    }

    // A row's figures follow its quantity and cost, before or after tax, under the business's
    // regime and the purchase's tax type.
    void rowFigures_data()
    {
        QTest::addColumn<bool>("gst");
        QTest::addColumn<bool>("vat");
        QTest::addColumn<QString>("type");
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("typed"); // the field typed in last
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("expected"); // before tax, with tax, tax, line total
        QTest::newRow("IGST 18 %, cost 100, two")
            << true << false << u"IGST"_s << 18.0 << u"2"_s << u"cost"_s << u"100"_s
            << QStringList{u"100"_s, u"118"_s, u"36"_s, u"236"_s};
        QTest::newRow("VAT Domestic 5 %, 105 with tax")
            << false << true << u"Domestic"_s << 5.0 << u"1"_s << u"inclusive"_s << u"105"_s
            << QStringList{u"100"_s, u"105"_s, u"5"_s, u"105"_s};
        QTest::newRow("LGST while only VAT is on: no tax")
            << false << true << u"LGST"_s << 18.0 << u"2"_s << u"cost"_s << u"100"_s
            << QStringList{u"100"_s, u"100"_s, u"0"_s, u"200"_s};
        QTest::newRow("no tax type, blank quantity counts 1")
            << true << false << QString() << 18.0 << QString() << u"cost"_s << u"90"_s
            << QStringList{u"90"_s, u"90"_s, u"0"_s, u"90"_s};
        QTest::newRow("quantity 0 counts 1")
            << true << false << u"IGST"_s << 18.0 << u"0"_s << u"cost"_s << u"10"_s
            << QStringList{u"10"_s, u"11.8"_s, u"1.8"_s, u"11.8"_s};
        QTest::newRow("a lone point leaves the figures")
            << true << false << u"IGST"_s << 18.0 << u"."_s << u"cost"_s << u"50"_s
            << QStringList{u"50"_s, u"118.00"_s, u"18"_s, u"118"_s};
    }
    void rowFigures()
    {
        QFETCH(bool, gst);
        QFETCH(bool, vat);
        QFETCH(QString, type);
        QFETCH(double, rate);
        QFETCH(QString, quantity);
        QFETCH(QString, typed);
        QFETCH(QString, value);
        QFETCH(QStringList, expected);
        setRegime(gst, vat);
        auto c = opened(type);
        QVERIFY(c->selectProductHandler(product(u"P1"_s, 100, rate)));
        c->setLineText(true, -1, &PurchaseLine::quantity, quantity);
        c->setLineText(true, -1,
                       typed == u"cost" ? &PurchaseLine::unitCostBeforeTax
                                        : &PurchaseLine::unitCostIncTax,
                       value);
        const PurchaseLine &row = c->staticProductLine();
        QCOMPARE((QStringList{row.unitCostBeforeTax.text, row.unitCostIncTax.text, row.itemTax.text,
                              row.lineTotal.text}),
                 expected);
    }

    // A product just chosen shows its stored cost, the cost with tax in the fixed form, and the
    // stored MRP and selling price; the quantity is left for the user.
    void chosenProduct_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("expected"); // before, with tax, tax, total, mrp, price
        QTest::newRow("no tax") << QString() << QStringList{u"100"_s, u"100.00"_s, u"0"_s,
                                                            u"100"_s, u"150"_s,    u"130"_s};
        QTest::newRow("IGST 18 %") << u"IGST"_s << QStringList{u"100"_s, u"118.00"_s, u"18"_s,
                                                               u"118"_s, u"150"_s,    u"130"_s};
    }
    void chosenProduct()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, expected);
        auto c = opened(type);
        QVERIFY(c->selectProductHandler(product(u"P1"_s)));
        const PurchaseLine &row = c->staticProductLine();
        QCOMPARE((QStringList{row.unitCostBeforeTax.text, row.unitCostIncTax.text, row.itemTax.text,
                              row.lineTotal.text, row.unitMrp.text, row.unitPrice.text}),
                 expected);
        QCOMPARE(row.quantity.text, QString());
        QCOMPARE(row.productName, u"Product P1"_s);
        QCOMPARE(row.sku, u"SKU-P1"_s);
    }

    // The variation whose figures fill the row: the last one at the purchase's location, else a
    // new one with the prices of the product's last variation anywhere.
    void chosenVariation()
    {
        auto c = opened();
        ProductModel p = product(u"P1"_s, 100);
        ProductVariationModel there = p.variationLines->first();
        there.id = u"P1-away"_s;
        there.location = u"L2"_s;
        there.purchasePriceExc = 90;
        ProductVariationModel later = p.variationLines->first();
        later.id = u"P1-v2"_s;
        later.purchasePriceExc = 80;
        p.variationLines = QList<ProductVariationModel>{p.variationLines->first(), later, there};
        QVERIFY(c->selectProductHandler(p));
        QCOMPARE(c->staticProductLine().variation->id, u"P1-v2"_s);
        QCOMPARE(c->staticProductLine().unitCostBeforeTax.text, u"80"_s);

        p.variationLines = QList<ProductVariationModel>{there};
        QVERIFY(c->selectProductHandler(p));
        QVERIFY(!c->staticProductLine().variation->id);
        QCOMPARE(c->staticProductLine().unitCostBeforeTax.text, u"90"_s);

        // Two lines elsewhere: the new batch takes the last one's prices, by the one rule the
        // purchase return and the import follow too.
        ProductVariationModel lastAway = there;
        lastAway.id = u"P1-away2"_s;
        lastAway.purchasePriceExc = 70;
        p.variationLines = QList<ProductVariationModel>{there, lastAway};
        QVERIFY(c->selectProductHandler(p));
        QVERIFY(!c->staticProductLine().variation->id);
        QCOMPARE(c->staticProductLine().unitCostBeforeTax.text, u"70"_s);
    }

    // A product with two stock lines here (the older first) and one elsewhere: picked into the
    // entry row it buys into the latest here; a placed line given the product and settled again
    // without batches takes the first here. The save sends the stock line the line holds.
    void stockLineHereOfEachWay_data()
    {
        QTest::addColumn<bool>("placed");
        QTest::addColumn<QString>("bought");
        QTest::newRow("picked into the entry row") << false << u"P2-new"_s;
        QTest::newRow("a placed line settled again") << true << u"P2-old"_s;
    }
    void stockLineHereOfEachWay()
    {
        QFETCH(bool, placed);
        QFETCH(QString, bought);
        auto c = opened();
        ProductModel p = product(u"P2"_s, 100);
        ProductVariationModel older = p.variationLines->first();
        older.id = u"P2-old"_s;
        ProductVariationModel latest = older;
        latest.id = u"P2-new"_s;
        latest.purchasePriceExc = 80;
        ProductVariationModel away = older;
        away.id = u"P2-away"_s;
        away.location = u"L2"_s;
        p.variationLines = QList<ProductVariationModel>{older, latest, away};
        if (placed) {
            typeEntry(*c, product(u"P1"_s), u"2"_s, u"100"_s);
            QVERIFY(confirmed(*c));
            c->editProduct(p, 0);
            QVERIFY(confirmed(*c, false, 0));
        } else {
            typeEntry(*c, p, u"2"_s, u"100"_s);
            QVERIFY(confirmed(*c));
        }
        QCOMPARE(c->itemLines.size(), 1);
        QCOMPARE(c->itemLines.at(0).variations.first().id, bought);
        c->supplier.setValue(supplier());
        const auto built = c->buildPurchase();
        QVERIFY2(built.record, qPrintable(built.refusal));
        QCOMPARE(built.record->itemLines->first().variations->first().id, bought);
    }

    // What cannot be bought is refused and leaves the entry row as it was.
    void refusedProducts_data()
    {
        QTest::addColumn<ProductModel>("refused");
        QTest::addColumn<QString>("message");
        ProductModel combo = product(u"C"_s);
        combo.isCombo = true;
        ProductModel loose = product(u"L"_s);
        loose.isStockManaged = false;
        ProductModel expense = product(u"E"_s);
        expense.isForExpenseOnly = true;
        QTest::newRow("combo") << combo << u"Combo products are not available for purchase"_s;
        QTest::newRow("stock not managed")
            << loose << u"Stock managed products are only available for purchase"_s;
        QTest::newRow("expense only")
            << expense << u"Expense products are not available for purchase"_s;
    }
    void refusedProducts()
    {
        QFETCH(ProductModel, refused);
        QFETCH(QString, message);
        auto c = opened();
        QVERIFY(c->selectProductHandler(product(u"P1"_s)));
        m_fixture->toasts().clear();
        QVERIFY(!c->selectProductHandler(refused));
        QCOMPARE(m_fixture->toasts().texts(), QStringList{message});
        QCOMPARE(c->staticProductLine().productName, u"Product P1"_s);
    }

    // The look-up by code: one product, the first of several (with a word to support), or none;
    // a product the entry refuses is not found, so the cursor stays on the code and a scan says
    // nothing was added.
    void skuLookup_data()
    {
        QTest::addColumn<QString>("sku");
        QTest::addColumn<int>("found");
        QTest::addColumn<bool>("combo");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("one") << u"SKU-P1"_s << 1 << false << true << u"Product P1"_s
                             << QStringList();
        QTest::newRow("two share the code")
            << u"DUP"_s << 2 << false << true << u"Product P1"_s
            << QStringList{u"Contact Support, Multiple Products Found For DUP"_s};
        QTest::newRow("none") << u"X"_s << 0 << false << false << QString()
                              << QStringList{u"Product Not Found"_s};
        QTest::newRow("blank, nothing asked")
            << u"  "_s << -1 << false << false << QString() << QStringList{u"Product Not Found"_s};
        QTest::newRow("refused product")
            << u"SKU-P1"_s << 1 << true << false << QString()
            << QStringList{u"Combo products are not available for purchase"_s};
    }
    void skuLookup()
    {
        QFETCH(QString, sku);
        QFETCH(int, found);
        QFETCH(bool, combo);
        QFETCH(bool, result);
        QFETCH(QString, shown);
        QFETCH(QStringList, toasts);
        QList<ProductModel> reply;
        for (int i = 1; i <= found; ++i)
            reply.append(product(u"P%1"_s.arg(i)));
        if (combo)
            reply.first().isCombo = true;
        m_lookup.skuReply = reply;
        auto c = opened();
        m_fixture->toasts().clear();
        QCOMPARE(QCoro::waitFor(c->searchProductWithSku(sku)), result);
        QCOMPARE(c->staticProductLine().productName, shown);
        QCOMPARE(m_fixture->toasts().texts(), toasts);
        QCOMPARE(m_lookup.skusAsked, found < 0 ? QStringList() : QStringList{sku});
        QVERIFY(!c->isLoading());
    }

    // A scanned code says "Item has been added" only when the entry row took its product.
    void scanTellsWhatWasTaken_data()
    {
        QTest::addColumn<bool>("combo");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("taken") << false << QStringList{u"Item has been added"_s};
        QTest::newRow("refused") << true
                                 << QStringList{u"Combo products are not available for purchase"_s};
    }
    void scanTellsWhatWasTaken()
    {
        QFETCH(bool, combo);
        QFETCH(QStringList, toasts);
        ProductModel scanned = product(u"P1"_s);
        scanned.isCombo = combo;
        m_lookup.skuReply = QList<ProductModel>{scanned};
        auto c = opened();
        m_fixture->toasts().clear();
        QCoro::waitFor(c->scanBarcodeSku(u"SKU-P1"_s));
        QCOMPARE(m_fixture->toasts().texts(), toasts);
    }

    // The plus and minus of a line.
    void quantitySteps_data()
    {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("expected"); // empty: the line is gone
        QTest::newRow("plus on 3") << u"3"_s << true << u"4.0"_s;
        QTest::newRow("plus on blank") << QString() << true << u"2.0"_s;
        QTest::newRow("minus on 2.5") << u"2.5"_s << false << u"1.5"_s;
        QTest::newRow("minus on 1 removes") << u"1"_s << false << QString();
        QTest::newRow("minus on blank removes") << QString() << false << QString();
    }
    void quantitySteps()
    {
        QFETCH(QString, quantity);
        QFETCH(bool, up);
        QFETCH(QString, expected);
        auto c = opened(u"IGST"_s);
        typeEntry(*c, product(u"P1"_s), u"1"_s, u"100"_s);
        QVERIFY(confirmed(*c));
        c->setLineText(false, 0, &PurchaseLine::quantity, quantity);
        m_fixture->toasts().clear();
        up ? c->increment(0) : c->decrement(0);
        if (expected.isEmpty()) {
            QVERIFY(c->itemLines.isEmpty());
            QCOMPARE(m_fixture->toasts().texts(), QStringList{u"Item Removed"_s});
            return;
        }
        QCOMPARE(c->itemLines.at(0).quantity.text, expected);
        QCOMPARE(c->itemLines.at(0).lineTotal.text,
                 cleanDoubleValueDecimals(118 * expected.toDouble(), 2));
    }

    // The entry row confirmed by direct entry: one batch from the row's figures, named by the
    // variation it came from unless the product buys into new batches, and the row blank again.
    void directEntry_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("strict");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("batchId");
        QTest::addColumn<double>("bought");
        QTest::addColumn<QString>("lineQuantity");
        QTest::newRow("normal product")
            << u"Normal"_s << false << u"3"_s << u"P1-v"_s << 3.0 << u"3"_s;
        QTest::newRow("batch product, a new batch")
            << u"Batch"_s << false << u"3"_s << QString() << 3.0 << u"3"_s;
        QTest::newRow("strict batching, a new batch")
            << u"Normal"_s << true << u"3"_s << QString() << 3.0 << u"3"_s;
        QTest::newRow("blank quantity shows 1")
            << u"Normal"_s << false << QString() << u"P1-v"_s << 0.0 << u"1"_s;
    }
    void directEntry()
    {
        QFETCH(QString, method);
        QFETCH(bool, strict);
        QFETCH(QString, quantity);
        QFETCH(QString, batchId);
        QFETCH(double, bought);
        QFETCH(QString, lineQuantity);
        m_fixture->session().businessSettings.update([&](BusinessSettings &settings) {
            settings.inventorySettings.isStrictBatchingEnabled = strict;
        });
        auto c = opened();
        ProductModel p = product(u"P1"_s);
        p.stockManagementMethod = method;
        typeEntry(*c, p, quantity, u"100"_s);
        QVERIFY(confirmed(*c));
        QCOMPARE(c->itemLines.size(), 1);
        const PurchaseLine &line = c->itemLines.at(0);
        QCOMPARE(line.quantity.text, lineQuantity);
        QCOMPARE(line.variations.size(), 1);
        QCOMPARE(line.variations.first().id.value_or(QString()), batchId);
        QCOMPARE(line.variations.first().purchaseQty, bought);
        QCOMPARE(line.variations.first().product, u"P1"_s);
        const PurchaseLine &entry = c->staticProductLine();
        QVERIFY(!entry.product);
        QCOMPARE(
            (QStringList{entry.quantity.text, entry.unitCostBeforeTax.text, entry.productName}),
            (QStringList{QString(), QString(), QString()}));
        QVERIFY(!c->isLoading());
    }

    // Confirming the same product twice gives two lines of their own.
    void sameProductTwice()
    {
        auto c = opened();
        typeEntry(*c, product(u"P1"_s), u"1"_s, u"10"_s);
        QVERIFY(confirmed(*c));
        typeEntry(*c, product(u"P1"_s), u"2"_s, u"20"_s);
        QVERIFY(confirmed(*c));
        QCOMPARE(c->itemLines.size(), 2);
        QCOMPARE(c->itemLines.at(1).quantity.text, u"2"_s);
        QCOMPARE(c->itemLines.at(0).unitCostBeforeTax.text, u"10"_s);
    }

    // A variable product, one with expiry dates, and every product while the business prices by
    // group, take their batches from the batch-wise entry; none entered adds nothing.
    void batchWiseEntry_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("variable") << u"variable"_s;
        QTest::newRow("expiry dates") << u"expiry"_s;
        QTest::newRow("price groups") << u"groups"_s;
    }
    void batchWiseEntry()
    {
        QFETCH(QString, kind);
        ProductModel p = product(u"P1"_s);
        if (kind == u"variable")
            p.isVariable = true;
        if (kind == u"expiry")
            p.isExpiryDateEnabled = true;
        auto c = opened();
        if (kind == u"groups") {
            m_fixture->session().businessSettings.update([](BusinessSettings &settings) {
                settings.inventorySettings.isPriceGroupEnabled = true;
            });
            PriceGroupModel group;
            group.id = u"G1"_s;
            c->priceGroups = {group};
        }
        QList<ProductVariationModel> answer;
        int asked = 0;
        bool askedForEntry = false;
        c->batchEntry =
            [&](ProductModel product) -> QCoro::Task<std::optional<QList<ProductVariationModel>>> {
            ++asked;
            // Opened for the entry row: it starts from the row's typed quantity, with no batches.
            askedForEntry =
                c->batches.variationLines.isEmpty() && c->batches.entryRow().quantity == u"2"_s;
            Q_UNUSED(product);
            std::optional<QList<ProductVariationModel>> given = answer;
            co_return given;
        };
        typeEntry(*c, p, u"2"_s, u"100"_s);
        m_fixture->toasts().clear();
        QVERIFY(!confirmed(*c));
        QCOMPARE(asked, 1);
        QVERIFY(askedForEntry);
        QVERIFY(c->itemLines.isEmpty());
        QCOMPARE(c->staticProductLine().quantity.text, u"2"_s);
        QCOMPARE(m_fixture->toasts().texts(), QStringList{u"Please Add Variations To Continue"_s});

        ProductVariationModel batch;
        batch.purchaseQty = 2;
        batch.product = u"P1"_s;
        answer = {batch};
        QVERIFY(confirmed(*c));
        QCOMPARE(c->itemLines.size(), 1);
        QCOMPARE(c->itemLines.at(0).variations, answer);
        QVERIFY(!c->isLoading());
    }

    // A figure that is no number yet is named when the row is confirmed, and the row stays.
    void unreadableFigureIsNamed()
    {
        auto c = opened();
        typeEntry(*c, product(u"P1"_s), u"2"_s, u"100"_s);
        c->setLineText(true, -1, &PurchaseLine::unitMrp, u"."_s);
        m_fixture->toasts().clear();
        QVERIFY(!confirmed(*c));
        QCOMPARE(m_fixture->toasts().texts(), QStringList{u"Enter a valid number in MRP"_s});
        QVERIFY(c->itemLines.isEmpty());
        QCOMPARE(c->staticProductLine().unitMrp.text, u"."_s);
    }

    // Confirming with nothing chosen.
    void confirmWithoutProduct()
    {
        auto c = opened();
        m_fixture->toasts().clear();
        QVERIFY(!confirmed(*c));
        QVERIFY(!confirmed(*c, false, 0));
        QCOMPARE(m_fixture->toasts().texts(), (QStringList{u"Please select a product and batch"_s,
                                                           u"Please Select Item Properly"_s}));
    }

    // Another product on a placed line takes its name and code and leaves its batches to be
    // settled again; the same product changes nothing.
    void replacedProduct()
    {
        auto c = opened();
        typeEntry(*c, product(u"P1"_s), u"2"_s, u"100"_s);
        QVERIFY(confirmed(*c));
        c->editProduct(product(u"P1"_s), 0);
        QCOMPARE(c->itemLines.at(0).variations.size(), 1);
        c->editProduct(product(u"P2"_s), 0);
        const PurchaseLine &line = c->itemLines.at(0);
        QCOMPARE(line.productName, u"Product P2"_s);
        QCOMPARE(line.sku, u"SKU-P2"_s);
        QVERIFY(line.variations.isEmpty());
        QCOMPARE(line.quantity.text, u"2"_s);
        // Confirming the line settles its batch again, from the new product's stock here.
        QVERIFY(confirmed(*c, false, 0));
        QCOMPARE(c->itemLines.at(0).variations.first().id, u"P2-v"_s);
    }

    // The search's result in pages of 25: the pager shows from 26 products.
    void searchPages()
    {
        auto c = opened();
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
        QCOMPARE(c->search.pageNoController(), u"2"_s);
        c->search.nextPageHandler();
        QVERIFY(c->search.productsV2().isEmpty());
    }

    // Only the latest search's reply is shown, whichever comes last.
    void latestSearchWins()
    {
        auto c = opened();
        m_lookup.immediate = false;
        m_lookup.searches.clear();
        m_lookup.searchReply = {product(u"A"_s)};
        QCoro::connect(c->search.searchProductsHandler(u"a"_s), c.get(), [] {});
        m_lookup.searchReply = {product(u"AB"_s)};
        QCoro::connect(c->search.searchProductsHandler(u"ab"_s), c.get(), [] {});
        m_lookup.release(1);
        QTRY_COMPARE(c->search.products.size(), 1);
        m_lookup.release(0);
        QTest::qWait(20);
        QCOMPARE(c->search.products.at(0).id, u"AB"_s);
        QVERIFY(!c->isLoading());
    }
};

ORVANE_TEST_MAIN(TstPurchaseLines)
#include "tst_purchase_lines.moc"
