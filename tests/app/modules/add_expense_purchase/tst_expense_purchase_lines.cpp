// An expense purchase's lines as the user types them: a product's first batch into the entry row
// with its figures under the tax type, the cost worked back from the cost with tax, the products
// refused, the quantity steps, the totals, and the tax type a new purchase starts with.
#include "../add_purchase/purchase_test_support.h"
#include "app/modules/add_expense_purchase/controllers/add_expense_purchase_controller.h"
#include "app/utils/formatting.h"
#include "support/test_main.h"

#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;
using namespace purchase_test;

class TstExpensePurchaseLines : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;

    std::unique_ptr<AddExpensePurchaseController> opened(const QString &type = u"LGST"_s)
    {
        auto c = std::make_unique<AddExpensePurchaseController>();
        c->onInit(std::nullopt);
        c->gstType = type;
        return c;
    }
    bool confirmed(AddExpensePurchaseController &c, bool entry = true, qsizetype line = -1)
    {
        return QCoro::waitFor(c.confirmAddProductHandler(entry, line));
    }
    // A line of `quantity` of product `id` in the cart.
    void placed(AddExpensePurchaseController &c, const QString &id, const QString &quantity)
    {
        QVERIFY(c.selectProductHandler(product(id)));
        c.setLineText(true, -1, &PurchaseLine::quantity, quantity);
        QVERIFY(confirmed(c));
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(startPurchasing(*m_fixture));
    }
    void cleanup() { m_fixture.reset(); }

    // The first batch's cost of 100 under LGST at 18: every figure with the business's two
    // decimals, one unit; the cost with tax of 118 gives 100.00 back, and the line its total.
    void firstBatchIntoTheEntryRow()
    {
        auto c = opened();
        ProductModel p = product(u"P1"_s);
        ProductVariationModel second = p.variationLines->first();
        second.id = u"P1-w"_s;
        second.purchasePriceExc = 70;
        p.variationLines->append(second);
        QVERIFY(c->selectProductHandler(p));
        const PurchaseLine &row = c->staticProductLine();
        QCOMPARE(row.unitCostBeforeTax.text, u"100.00"_s);
        QCOMPARE(row.itemTax.text, u"18.00"_s);
        QCOMPARE(row.unitCostIncTax.text, u"118.00"_s);
        QCOMPARE(row.lineTotal.text, u"118.00"_s);
        QCOMPARE(row.quantity.text, u"1"_s);
        QCOMPARE(row.variation->id, std::optional<QString>(u"P1-v"_s));

        c->setLineText(true, -1, &PurchaseLine::quantity, u"3"_s);
        c->setLineText(true, -1, &PurchaseLine::unitCostIncTax, u"118"_s);
        c->convertIncExcAmountHandler(true);
        QCOMPARE(c->staticProductLine().unitCostBeforeTax.text, u"100.00"_s);
        c->subTotalAmountHandler(true);
        QCOMPARE(c->staticProductLine().lineTotal.text, u"354.00"_s);
        QCOMPARE(c->staticProductLine().itemTax.text, u"54.00"_s);

        // Confirmed: a line of the first batch, and the entry row empty on no units.
        QVERIFY(confirmed(*c));
        QCOMPARE(c->itemLines.size(), 1);
        QCOMPARE(c->itemLines.at(0).variations.first().id, std::optional<QString>(u"P1-v"_s));
        QCOMPARE(c->itemLines.at(0).variations.first().purchaseQty, std::optional<double>(3));
        QCOMPARE(c->staticProductLine().quantity.text, u"0"_s);
        QVERIFY(!c->staticProductLine().product);
        // The same product again is a second line.
        placed(*c, u"P1"_s, u"1"_s);
        QCOMPARE(c->itemLines.size(), 2);
    }

    // Under no tax type the cost with tax is the cost.
    void noTaxType()
    {
        auto c = opened(QString());
        QVERIFY(c->selectProductHandler(product(u"P1"_s)));
        QCOMPARE(c->staticProductLine().unitCostIncTax.text, u"100.00"_s);
        QCOMPARE(c->staticProductLine().itemTax.text, u"0.00"_s);
    }

    // The products an expense purchase does not buy, and where each is refused.
    void refusals_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("no batches")
            << u"no batches"_s << u"This product is not available for purchase"_s;
        QTest::newRow("variable") << u"variable"_s << u"Variable Products Not Allowed"_s;
        QTest::newRow("nothing chosen") << u"none"_s << u"Please select a product and batch"_s;
    }
    void refusals()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        auto c = opened();
        ProductModel p = product(u"P1"_s);
        if (kind == u"no batches")
            p.variationLines = QList<ProductVariationModel>{};
        if (kind == u"variable")
            p.isVariable = true;
        m_fixture->toasts().clear();
        if (kind != u"none" && !c->selectProductHandler(p)) {
            QCOMPARE(m_fixture->toasts().texts(), QStringList{message});
            QVERIFY(!c->staticProductLine().product);
            return;
        }
        QVERIFY(!confirmed(*c));
        QCOMPARE(m_fixture->toasts().texts(), QStringList{message});
        QVERIFY(c->itemLines.isEmpty());
        QVERIFY(!c->isLoading());
    }

    // One less: a quantity above one goes down by one, one or less (however written) goes.
    void decrement_data()
    {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("after"); // empty: removed
        QTest::newRow("2.0") << u"2.0"_s << u"1.0"_s;
        QTest::newRow("3") << u"3"_s << u"2.0"_s;
        QTest::newRow("1") << u"1"_s << QString();
        QTest::newRow("1.0") << u"1.0"_s << QString();
        QTest::newRow("1.00, as an edit loads it") << u"1.00"_s << QString();
    }
    void decrement()
    {
        QFETCH(QString, quantity);
        QFETCH(QString, after);
        auto c = opened();
        placed(*c, u"P1"_s, quantity);
        c->decrement(0);
        if (after.isEmpty()) {
            QVERIFY(c->itemLines.isEmpty());
            return;
        }
        QCOMPARE(c->itemLines.at(0).quantity.text, after);
        QCOMPARE(c->itemLines.at(0).lineTotal.text,
                 formatting::amount(118 * entry_screen::numberOrZero(after), c->decimalPoints));
    }

    // One more, except on a variable product's line (one loaded with a stored purchase).
    void increment()
    {
        auto c = opened();
        placed(*c, u"P1"_s, u"2"_s);
        c->increment(0);
        QCOMPARE(c->itemLines.at(0).quantity.text, u"3.0"_s);
        QCOMPARE(c->itemLines.at(0).lineTotal.text, u"354.00"_s);

        ProductModel variable = product(u"V1"_s);
        variable.isVariable = true;
        c->addProductHandlerForEdit(variable, *variable.variationLines, 0, 0, 100, 1, 18);
        m_fixture->toasts().clear();
        c->increment(1);
        QCOMPARE(m_fixture->toasts().texts(), QStringList{u"We can't do that"_s});
        QCOMPARE(c->itemLines.at(1).quantity.text, u"1.00"_s);
    }

    // The totals: the lines' totals less the discount plus the freight, even with no line.
    void totals()
    {
        auto c = opened();
        c->discountController.setValue(u"10"_s);
        c->freightChargesController.setValue(u"5"_s);
        QCOMPARE(c->grandTotal(), -5.0);
        placed(*c, u"P1"_s, u"2"_s);
        QCOMPARE(c->grandTotal(), 231.0);
        QCOMPARE(c->totalTax(), 36.0);
        QCOMPARE(c->getGrandTotal(), c->grandTotal());
    }

    // A line's product changed to another empties its batch until it is confirmed again, which
    // gives it the new product's first batch; the line keeps its own code and figures; the same
    // product changes nothing.
    void editProduct()
    {
        auto c = opened();
        placed(*c, u"P1"_s, u"2"_s);
        c->editProduct(product(u"P1"_s), 0);
        QCOMPARE(c->itemLines.at(0).variations.size(), 1);
        const PurchaseLine before = c->itemLines.at(0);
        c->editProduct(product(u"P2"_s), 0);
        QVERIFY(c->itemLines.at(0).variations.isEmpty());
        const PurchaseLine &after = c->itemLines.at(0);
        QCOMPARE(after.sku, before.sku);
        for (PurchaseFigure figure :
             {&PurchaseLine::quantity, &PurchaseLine::unitCostBeforeTax,
              &PurchaseLine::unitCostIncTax, &PurchaseLine::itemTax, &PurchaseLine::lineTotal})
            QCOMPARE(after.*figure, before.*figure);
        QCOMPARE(c->itemLines.at(0).quantity.text, u"2"_s);
        QVERIFY(confirmed(*c, false, 0));
        QCOMPARE(c->itemLines.at(0).variations.first().id, std::optional<QString>(u"P2-v"_s));
    }

    // Opened from the list (with arguments) a new purchase takes the business's first tax type;
    // opened bare it takes none.
    void startingTaxType_data()
    {
        QTest::addColumn<bool>("withArguments");
        QTest::addColumn<bool>("vat");
        QTest::addColumn<QString>("type");
        QTest::newRow("bare") << false << false << QString();
        QTest::newRow("GST, from the list") << true << false << u"LGST"_s;
        QTest::newRow("VAT, from the list") << true << true << u"Domestic"_s;
    }
    void startingTaxType()
    {
        QFETCH(bool, withArguments);
        QFETCH(bool, vat);
        QFETCH(QString, type);
        m_fixture->session().businessSettings.update([&](BusinessSettings &settings) {
            settings.taxSettings.isTaxFirstEnabled = true;
            settings.taxSettings.isGSTEnabled = !vat;
            settings.taxSettings.isVATEnabled = vat;
        });
        AddExpensePurchaseController c;
        c.onInit(withArguments ? std::optional(route_args::AddExpensePurchase{}) : std::nullopt);
        QCOMPARE(c.gstType(), type);
        // The VAT choice holds the type the purchase starts with.
        if (vat)
            QCOMPARE(c.vatChoice(), u"Domestic"_s);
    }
};

ORVANE_TEST_MAIN(TstExpensePurchaseLines)
#include "tst_expense_purchase_lines.moc"
