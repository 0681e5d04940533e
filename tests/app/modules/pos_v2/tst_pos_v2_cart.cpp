#include "app/modules/pos_v2/controllers/pos_amounts.h"
#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/utils/formatting.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QTest>

namespace {

ProductVariationModel variation(const QString &id, double salePrice, double mrp = 0)
{
    ProductVariationModel v;
    v.id = id;
    v.salePriceInc = salePrice;
    if (mrp != 0)
        v.mrpInc = mrp;
    return v;
}

ProductModel product(const QString &id, const QString &priceTaxType = {}, double rate = 0)
{
    ProductModel p;
    p.id = id;
    p.name = QStringLiteral("Item ") + id;
    if (!priceTaxType.isEmpty())
        p.salePriceTaxType = priceTaxType;
    if (rate != 0) {
        TaxSchemeModel scheme;
        scheme.value = rate;
        p.taxScheme = scheme;
    }
    return p;
}

} // namespace

class TstPosV2Cart : public QObject
{
    Q_OBJECT

    ToastRecorder m_toasts;

    // A controller of a GST business with two decimals and the bill within the state.
    static std::unique_ptr<PosV2Controller> gstController()
    {
        auto c = std::make_unique<PosV2Controller>();
        c->decimalPoints = 2;
        c->taxRegime = {.gst = true, .vat = false};
        c->gstType.set(QStringLiteral("LGST"));
        return c;
    }

private Q_SLOTS:
    void init() { m_toasts.clear(); }

    void sums()
    {
        QStringList dimes;
        for (int i = 0; i < 200; ++i)
            dimes.append(QStringLiteral("0.10"));
        QCOMPARE(pos_amounts::sum(dimes), 20.0);
        QCOMPARE(pos_amounts::sum({u"1.5"_qs, u"2.25"_qs, u"-0.75"_qs, u" "_qs, u"abc"_qs}), 3.0);
        QCOMPARE(pos_amounts::sum({}), 0.0);
        QVERIFY(!pos_amounts::read(QStringLiteral(".")));
        QCOMPARE(*pos_amounts::read(QStringLiteral("  ")), 0.0);
    }

    void addProductPrices_data()
    {
        QTest::addColumn<QString>("priceTaxType");
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("gstType");
        QTest::addColumn<QString>("unitPrice");
        QTest::addColumn<QString>("itemTax");
        QTest::addColumn<QString>("subTotal");
        QTest::newRow("exclusive price, inclusive bill")
            << QStringLiteral("Exclusive") << 100.0 << QStringLiteral("Inclusive")
            << QStringLiteral("LGST") << QStringLiteral("118.00") << QStringLiteral("18.00")
            << QStringLiteral("118.00");
        QTest::newRow("exclusive price, exclusive bill")
            << QStringLiteral("Exclusive") << 100.0 << QStringLiteral("Exclusive")
            << QStringLiteral("LGST") << QStringLiteral("100.00") << QStringLiteral("18.00")
            << QStringLiteral("118.00");
        QTest::newRow("inclusive price, exclusive bill")
            << QStringLiteral("Inclusive") << 118.0 << QStringLiteral("Exclusive")
            << QStringLiteral("IGST") << QStringLiteral("100.00") << QStringLiteral("18.00")
            << QStringLiteral("118.00");
        QTest::newRow("inclusive price, inclusive bill")
            << QStringLiteral("Inclusive") << 118.0 << QStringLiteral("Inclusive")
            << QStringLiteral("LGST") << QStringLiteral("118.00") << QStringLiteral("18.00")
            << QStringLiteral("118.00");
        QTest::newRow("no tax type")
            << QStringLiteral("Exclusive") << 100.0 << QStringLiteral("Inclusive")
            << QStringLiteral("") << QStringLiteral("100.00") << QStringLiteral("0.00")
            << QStringLiteral("100.00");
    }
    void addProductPrices()
    {
        QFETCH(QString, priceTaxType);
        QFETCH(double, price);
        QFETCH(QString, mode);
        QFETCH(QString, gstType);
        auto c = gstController();
        c->gstType.set(gstType);
        c->taxTreatmentMode.set(mode);
        c->addProductHandler(product(u"P1"_qs, priceTaxType, 18), variation(u"V1"_qs, price));
        QCOMPARE(c->cartLines.size(), 1);
        QTEST(c->dependency(u"unitPrice", 0), "unitPrice");
        QTEST(c->dependency(u"itemTax", 0), "itemTax");
        QTEST(c->dependency(u"subTotal", 0), "subTotal");

        // Adding it again recomputes by the same formulas.
        c->addProductHandler(product(u"P1"_qs, priceTaxType, 18), variation(u"V1"_qs, price));
        QCOMPARE(c->dependency(u"quantity", 0), QStringLiteral("2.0"));
        QFETCH(QString, subTotal);
        QCOMPARE(c->dependency(u"subTotal", 0), formatting::amount(2 * subTotal.toDouble(), 2));
    }

    void linesPerVariation()
    {
        auto c = gstController();
        const ProductModel p = product(u"P1"_qs);
        c->addProductHandler(p, variation(u"V1"_qs, 10));
        c->addProductHandler(p, variation(u"V1"_qs, 10));
        c->addProductHandler(p, variation(u"V2"_qs, 12));
        QCOMPARE(c->cartLines.size(), 2);
        QCOMPARE(c->dependency(u"quantity", 0), QStringLiteral("2.0"));
        QCOMPARE(c->dependency(u"quantity", 1), QStringLiteral("1.0"));
        for (const QString &key : PosV2Controller::dependencyKeys())
            QCOMPARE(c->dependencyLength(key), 2);
        QCOMPARE(c->qtyTotal(), 3.0);
        QCOMPARE(c->subTotal(), 32.0);
    }

    void priceChoice()
    {
        auto c = gstController();
        c->setMrpAsMainPrice = true;
        ProductVariationModel v = variation(u"V1"_qs, 90, 100);
        c->addProductHandler(product(u"P1"_qs), v);
        QCOMPARE(c->dependency(u"unitPrice", 0), QStringLiteral("100.00"));
        QCOMPARE(c->dependency(u"unitMrp", 0), QStringLiteral("100.00"));

        // The customer's price group wins over the MRP.
        product_variation_model::PriceGroupLines groupLine;
        groupLine.group = QStringLiteral("G1");
        groupLine.price = 80;
        v.id = QStringLiteral("V2");
        v.priceGroupLines = QList{groupLine};
        AccountModel customer;
        customer.inventoryPriceGroup = codec::Link<PriceGroupModel>(QStringLiteral("G1"));
        c->selectedCustomer.set(customer);
        c->addProductHandler(product(u"P1"_qs), v);
        QCOMPARE(c->dependency(u"unitPrice", 1), QStringLiteral("80.00"));
    }

    void lineSubtotal_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("subTotal");
        QTest::newRow("two decimals") << 2 << QStringLiteral("135.00");
        QTest::newRow("no decimals") << 0 << QStringLiteral("135");
    }
    void lineSubtotal()
    {
        QFETCH(int, decimals);
        auto c = gstController();
        c->decimalPoints = decimals;
        c->gstType.set(QString());
        c->addProductHandler(product(u"P1"_qs), variation(u"V1"_qs, 50));
        c->setDependency(u"quantity", 0, QStringLiteral("3"));
        c->setDependency(u"lineDiscountInputController", 0, QStringLiteral("5"));
        c->setProductLineDiscountHandler(0);
        QVERIFY(c->subTotalAmountHandler(0));
        QTEST(c->dependency(u"subTotal", 0), "subTotal");

        // A text that is not a number keeps the line's old values.
        c->setDependency(u"quantity", 0, QStringLiteral("3x"));
        QVERIFY(!c->subTotalAmountHandler(0));
        QTEST(c->dependency(u"subTotal", 0), "subTotal");
        QVERIFY(m_toasts.contains(AlertType::error, QStringLiteral("Some Error Occured")));
    }

    void lineDiscounts()
    {
        auto c = gstController();
        c->addProductHandler(product(u"P1"_qs), variation(u"V1"_qs, 40));
        c->setDependency(u"lineDiscountType", 0, QStringLiteral("percentage"));
        c->setDependency(u"lineDiscountInputController", 0, QStringLiteral("150"));
        c->setProductLineDiscountHandler(0);
        QCOMPARE(c->dependency(u"lineDiscountAmount", 0), QStringLiteral("40.00"));
        QCOMPARE(PosV2Controller::calculateDiscountValueFromInput(u"percentage"_qs, 0, 5), 0.0);
        QCOMPARE(PosV2Controller::calculateDiscountValueFromInput(u"percentage"_qs, 40, 10), 25.0);
        QCOMPARE(PosV2Controller::calculateDiscountValueFromInput(u"fixed"_qs, 40, 10), 10.0);
    }

    void quantityButtons_data()
    {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("afterDecrement"); // empty: the line went
        QTest::newRow("one") << QStringLiteral("1.0") << QStringLiteral("");
        QTest::newRow("one typed long") << QStringLiteral("1.00") << QStringLiteral("");
        QTest::newRow("a half") << QStringLiteral("0.5") << QStringLiteral("");
        QTest::newRow("three") << QStringLiteral("3.0") << QStringLiteral("2.0");
        QTest::newRow("two and a half") << QStringLiteral("2.5") << QStringLiteral("1.5");
    }
    void quantityButtons()
    {
        QFETCH(QString, quantity);
        QFETCH(QString, afterDecrement);
        auto c = gstController();
        c->addProductHandler(product(u"P1"_qs), variation(u"V1"_qs, 10));
        c->addProductHandler(product(u"P2"_qs), variation(u"V2"_qs, 20));
        c->setDependency(u"quantity", 0, quantity);
        c->decrement(0);
        if (afterDecrement.isEmpty()) {
            QCOMPARE(c->cartLines.size(), 1);
            // The next line's values moved up with it.
            QCOMPARE(c->dependency(u"productName", 0), QStringLiteral("Item P2"));
            QCOMPARE(c->dependency(u"subTotal", 0), QStringLiteral("20.00"));
            for (const QString &key : PosV2Controller::dependencyKeys())
                QCOMPARE(c->dependencyLength(key), 1);
        } else {
            QCOMPARE(c->dependency(u"quantity", 0), afterDecrement);
            c->increment(0);
            QCOMPARE(c->dependency(u"quantity", 0), quantity);
        }
    }

    void variableProductsDoNotStep()
    {
        auto c = gstController();
        ProductModel p = product(u"P1"_qs);
        p.isVariable = true;
        c->addProductHandler(p, variation(u"V1"_qs, 10));
        c->increment(0);
        QCOMPARE(c->dependency(u"quantity", 0), QStringLiteral("1.0"));
        QVERIFY(m_toasts.contains(AlertType::error, QStringLiteral("We can't do that")));
    }

    void billTotals()
    {
        auto c = gstController();
        QCOMPARE(c->grandTotal(), 0.0);
        c->addProductHandler(product(u"P1"_qs), variation(u"V1"_qs, 250));
        c->billDiscountType.set(2);
        c->billDiscountController.setValue(QStringLiteral("10"));
        QCOMPARE(c->totalDiscount(), 25.0);
        QCOMPARE(c->grandTotal(), 225.0);
        c->billDiscountType.set(1);
        QCOMPARE(c->grandTotal(), 240.0);

        // Many small lines add up to what they show.
        auto dimes = gstController();
        for (int i = 0; i < 200; ++i)
            dimes->addProductHandler(product(QString::number(i)), variation(u"V"_qs, 0.1));
        QCOMPARE(dimes->grandTotal(), 20.0);
    }

    void purchaseCostWarning()
    {
        auto c = gstController();
        ProductVariationModel v = variation(u"V1"_qs, 100);
        v.purchasePriceExc = 90;
        v.purchasePriceTax = 16.2;
        c->addProductHandler(product(u"P1"_qs), v);
        QVERIFY(c->isLowerThanPurchasePrice(0));
        c->setDependency(u"unitPrice", 0, QStringLiteral("110"));
        QVERIFY(!c->isLowerThanPurchasePrice(0));
        c->setDependency(u"unitPrice", 0, QStringLiteral("abc"));
        QVERIFY(!c->isLowerThanPurchasePrice(0));
    }
};

ORVANE_TEST_MAIN(TstPosV2Cart)
#include "tst_pos_v2_cart.moc"
