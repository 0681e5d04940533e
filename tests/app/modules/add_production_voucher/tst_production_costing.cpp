// The production voucher's costing as tables of figures: the bill's scale (a bill that makes
// nothing refused, never an infinite cost), the lines Generate makes with their inputs' texts,
// a line without product left out and counted, the by-product's rate, the costs and the cost per
// unit, the output's rate worked out after the lines and the expenses, and the batches a line
// is taken from (kept entries, totals compared at the business's places, the rate rounded up).
#include "app/modules/add_production_voucher/controllers/production_costing.h"
#include "support/test_main.h"

#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;
namespace pc = production_costing;
using production_voucher_model::EdLine;
using production_voucher_model::Variation;

namespace {

ProductModel costingProduct(const QString &id, QList<double> salePrices = {})
{
    ProductModel p;
    p.id = id;
    p.name = u"Product "_s + id;
    p.sku = u"SKU-"_s + id;
    if (!salePrices.isEmpty()) {
        QList<ProductVariationModel> lines;
        for (double price : salePrices) {
            ProductVariationModel line;
            line.salePriceInc = price;
            lines.append(line);
        }
        p.variationLines = lines;
    }
    return p;
}

BomProductLine rawLine(std::optional<ProductModel> item, std::optional<double> quantity)
{
    return {.item = std::move(item), .quantity = quantity, .rate = std::nullopt};
}

Variation batch(const QString &id, std::optional<double> quantity, double purchase = 0)
{
    Variation v;
    if (!id.isNull()) {
        ProductVariationModel line;
        line.id = id;
        line.purchasePriceExc = purchase;
        v.variation = line;
    }
    v.quantity = quantity;
    return v;
}

EdLine consumedLine(double quantity, double rate)
{
    EdLine line;
    line.quantity = quantity;
    line.rate = rate;
    return line;
}

} // namespace

using Batches = QList<Variation>;
using Lines = QList<EdLine>;
Q_DECLARE_METATYPE(Batches)
Q_DECLARE_METATYPE(Lines)
Q_DECLARE_METATYPE(std::optional<double>)

class TstProductionCosting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The quantity over the bill's output; a bill of no output gives none.
    void scale_data()
    {
        QTest::addColumn<double>("quantity");
        QTest::addColumn<std::optional<double>>("outQty");
        QTest::addColumn<std::optional<double>>("expected");
        QTest::newRow("2 of a bill of 4") << 2.0 << std::optional(4.0) << std::optional(0.5);
        QTest::newRow("0 of a bill of 4") << 0.0 << std::optional(4.0) << std::optional(0.0);
        QTest::newRow("bill of 0") << 2.0 << std::optional(0.0) << std::optional<double>();
        QTest::newRow("bill without output")
            << 2.0 << std::optional<double>() << std::optional<double>();
        QTest::newRow("bill of a negative output")
            << 2.0 << std::optional(-1.0) << std::optional<double>();
        QTest::newRow("infinite quantity")
            << qInf() << std::optional(4.0) << std::optional<double>();
    }
    void scale()
    {
        QFETCH(double, quantity);
        QFETCH(std::optional<double>, outQty);
        QFETCH(std::optional<double>, expected);
        QCOMPARE(pc::factor(quantity, outQty), expected);
    }

    // A bill of 4 units, 2 asked, a raw line of 3 at two places: consumed 1.5 with Used "1.50"
    // and Wastage "0", the output at "2.00"; a raw line without product left out and counted;
    // a by-product at the sale price of its product's last line (0 without lines).
    void generation()
    {
        BillOfMaterialModel bom;
        bom.outQty = 4;
        bom.outProduct = costingProduct(u"OUT"_s);
        bom.expensesPerUnit = 10;
        bom.rawMaterials = {rawLine(costingProduct(u"R1"_s), 3), rawLine(std::nullopt, 5),
                            rawLine(costingProduct(u"R3"_s), std::nullopt)};
        bom.byproducts = {rawLine(costingProduct(u"B1"_s, {5, 6, 7.5}), 2),
                          rawLine(costingProduct(u"B2"_s), 1)};
        const std::optional<double> scale = pc::factor(2, bom.outQty);
        QVERIFY(scale);
        const std::optional<pc::Generated> made = pc::generate(bom, *scale, 2, 2);
        QVERIFY(made);
        QCOMPARE(made->skipped, QList<int>{2});
        QCOMPARE(made->consumed.size(), 2);
        QCOMPARE(made->consumed.at(0).quantity, std::optional(1.5));
        QCOMPARE(made->consumed.at(0).rate, std::optional(0.0));
        QVERIFY(made->consumed.at(0).variationsPending);
        QVERIFY(made->consumed.at(0).variations.isEmpty());
        QCOMPARE(made->consumed.at(1).quantity, std::optional(0.0));
        QCOMPARE(made->usedTexts, (QStringList{u"1.50"_s, u"0.00"_s}));
        QCOMPARE(made->wastageTexts, (QStringList{u"0"_s, u"0"_s}));
        QCOMPARE(made->produced.size(), 3);
        QCOMPARE(made->produced.at(0).item->id, std::optional(u"OUT"_s));
        QCOMPARE(made->produced.at(0).quantity, std::optional(2.0));
        QCOMPARE(made->produced.at(1).quantity, std::optional(1.0));
        QCOMPARE(made->produced.at(1).rate, std::optional(7.5));
        QCOMPARE(made->produced.at(2).rate, std::optional(0.0));
        QCOMPARE(made->producedTexts, (QStringList{u"2.00"_s, u"1.00"_s, u"0.50"_s}));
        QCOMPARE(made->expensesPerUnit, 10.0);

        BillOfMaterialModel empty = bom;
        empty.rawMaterials.clear();
        QVERIFY(!pc::generate(empty, *scale, 2, 2));
    }

    // The costs of consumed lines, the voucher's expenses per unit, the quantity and the added
    // expenses; the cost per unit has no value for a quantity of 0.
    void theCosts_data()
    {
        QTest::addColumn<Lines>("consumed");
        QTest::addColumn<double>("perUnitExpenses");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<double>("added");
        QTest::addColumn<double>("total");
        QTest::addColumn<std::optional<double>>("perUnit");
        QTest::newRow("nothing yet") << Lines{} << 0.0 << 1.0 << 0.0 << 0.0 << std::optional(0.0);
        QTest::newRow("lines, expenses and added")
            << Lines{consumedLine(1.5, 11), consumedLine(2, 10)} << 10.0 << 2.0 << 5.0
            << 16.5 + 20 + 20 + 5 << std::optional((16.5 + 20 + 20 + 5) / 2);
        QTest::newRow("tenths that add up") << Lines{consumedLine(0.1, 1), consumedLine(0.2, 1)}
                                            << 0.0 << 1.0 << 0.0 << 0.3 << std::optional(0.3);
        QTest::newRow("quantity 0")
            << Lines{consumedLine(1, 10)} << 0.0 << 0.0 << 0.0 << 10.0 << std::optional<double>();
    }
    void theCosts()
    {
        QFETCH(Lines, consumed);
        QFETCH(double, perUnitExpenses);
        QFETCH(double, quantity);
        QFETCH(double, added);
        QFETCH(double, total);
        QFETCH(std::optional<double>, perUnit);
        const pc::Costs c = pc::costs(consumed, perUnitExpenses, quantity, added);
        QCOMPARE(c.total, total);
        QCOMPARE(c.perUnit, perUnit);
    }

    // The output's rate is the cost per unit once the lines and the bill's expenses are in: the
    // first Generate of a bill with expenses 10 a unit gives 10, not 0; 0 while the cost per
    // unit has no value.
    void theOutputRateFollowsTheCosts()
    {
        BillOfMaterialModel bom;
        bom.outQty = 1;
        bom.outProduct = costingProduct(u"OUT"_s);
        bom.expensesPerUnit = 10;
        bom.rawMaterials = {rawLine(costingProduct(u"R1"_s), 1)};
        std::optional<pc::Generated> made = pc::generate(bom, 2, 2, 2);
        QVERIFY(made);
        pc::withOutputRate(made->produced, pc::costs(made->consumed, made->expensesPerUnit, 2, 0));
        QCOMPARE(made->produced.first().rate, std::optional(10.0));
        made->consumed.first().rate = 11;
        pc::withOutputRate(made->produced, pc::costs(made->consumed, made->expensesPerUnit, 2, 4));
        QCOMPARE(made->produced.first().rate, std::optional((22.0 + 20 + 4) / 2));
        pc::withOutputRate(made->produced, pc::costs(made->consumed, made->expensesPerUnit, 0, 0));
        QCOMPARE(made->produced.first().rate, std::optional(0.0));
    }

    // The dialog's result against Used + Wastage: kept entries, the total compared at the
    // business's places, the rate the weighted purchase price rounded up.
    void batches_data()
    {
        QTest::addColumn<Batches>("chosen");
        QTest::addColumn<double>("expected");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("kept");
        QTest::addColumn<std::optional<double>>("rate");
        QTest::addColumn<QString>("message");
        const QString mismatch5 = u"Quantity Mismatch, Total Variations Quantity Should be 5.0"_s;
        QTest::newRow("3 and 2 for 4 + 1") << Batches{batch(u"A"_s, 3, 10), batch(u"B"_s, 2, 10)}
                                           << 5.0 << true << 2 << std::optional(10.0) << QString();
        QTest::newRow("3 and 1.5 for 5") << Batches{batch(u"A"_s, 3), batch(u"B"_s, 1.5)} << 5.0
                                         << false << 0 << std::optional<double>() << mismatch5;
        QTest::newRow("2 at 10.25 and 1 at 11")
            << Batches{batch(u"A"_s, 2, 10.25), batch(u"B"_s, 1, 11)} << 3.0 << true << 2
            << std::optional(11.0) << QString();
        QTest::newRow("zero, negative and id-less entries dropped")
            << Batches{batch(u"A"_s, 0, 99), batch(u"B"_s, -1, 99), batch(QString(), 2, 99),
                       batch(u"C"_s, 5, 7)}
            << 5.0 << true << 1 << std::optional(7.0) << QString();
        QTest::newRow("nothing for nothing")
            << Batches{} << 0.0 << true << 0 << std::optional<double>() << QString();
        QTest::newRow("nothing for 5")
            << Batches{} << 5.0 << false << 0 << std::optional<double>() << mismatch5;
        QTest::newRow("tenths equal at the places")
            << Batches{batch(u"A"_s, 0.1, 1), batch(u"B"_s, 0.2, 1)} << 0.3 << true << 2
            << std::optional(1.0) << QString();
        QTest::newRow("a difference below the places")
            << Batches{batch(u"A"_s, 1.001, 1)} << 1.0 << true << 1 << std::optional(1.0)
            << QString();
    }
    void batches()
    {
        QFETCH(Batches, chosen);
        QFETCH(double, expected);
        QFETCH(bool, accepted);
        QFETCH(int, kept);
        QFETCH(std::optional<double>, rate);
        QFETCH(QString, message);
        const pc::BatchResult r = pc::applyBatches(chosen, expected, 2);
        QCOMPARE(r.accepted, accepted);
        QCOMPARE(r.kept.size(), qsizetype(kept));
        QCOMPARE(r.rate, rate);
        QCOMPARE(r.message, message);
    }

    // A line whose batches add up to its quantity at the places is covered.
    void mismatchAtThePlaces_data()
    {
        QTest::addColumn<Batches>("batches");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<bool>("mismatch");
        QTest::newRow("none for 1") << Batches{} << 1.0 << true;
        QTest::newRow("none for 0") << Batches{} << 0.0 << false;
        QTest::newRow("tenths") << Batches{batch(u"A"_s, 0.1), batch(u"B"_s, 0.2)} << 0.3 << false;
        QTest::newRow("short") << Batches{batch(u"A"_s, 4)} << 5.0 << true;
    }
    void mismatchAtThePlaces()
    {
        QFETCH(Batches, batches);
        QFETCH(double, quantity);
        QFETCH(bool, mismatch);
        EdLine line;
        line.variations = batches;
        line.quantity = quantity;
        QCOMPARE(pc::batchesMismatch(line, 2), mismatch);
    }
};

ORVANE_TEST_MAIN(TstProductionCosting)
#include "tst_production_costing.moc"
