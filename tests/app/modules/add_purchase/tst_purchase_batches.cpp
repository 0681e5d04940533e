// A purchase line's batches as the user enters them: what an addition refuses, what an empty
// field becomes, what the entry row keeps for the next batch, how stored batches are loaded, and
// what Save makes of the texts (or refuses, naming the batch and field, with nothing lost).
#include "app/modules/add_purchase/controllers/purchase_batches.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using product_variation_model::PriceGroupLines;

VariationModel type(const QString &id, const QString &name)
{
    VariationModel t;
    t.id = id;
    t.name = name;
    return t;
}

ProductModel productOf(int types, bool variable, bool expiryMandatory = false)
{
    ProductModel p;
    p.id = u"P1"_s;
    p.isVariable = variable;
    QList<VariationModel> list;
    const QString names[] = {u"Size"_s, u"Pack"_s, u"Colour"_s};
    for (int i = 0; i < types; ++i)
        list.append(type(u"V"_s + QString::number(i + 1), names[i]));
    p.variations = list;
    p.isExpiryDateEnabled = expiryMandatory;
    p.isExpiryDateMandatory = expiryMandatory;
    return p;
}

PriceGroupModel group(const QString &id, const std::optional<QString> &title)
{
    PriceGroupModel g;
    g.id = id;
    g.title = title;
    return g;
}

void typeRow(PurchaseBatches &b, const QStringList &values, const QString &quantity = {},
             const QString &mrp = {}, const QString &price = {}, const QString &expiry = {})
{
    b.entryRow.update([&](PurchaseBatch &row) {
        for (int i = 0; i < 3; ++i)
            row.values[i] = i < values.size() ? values.at(i) : QString();
        row.quantity = quantity;
        row.mrp = mrp;
        row.salePrice = price;
        row.expiry = expiry;
    });
}

} // namespace

class TstPurchaseBatches : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The checks of an addition, each leaving the batches as they were.
    void additionRefusals_data()
    {
        QTest::addColumn<int>("types");
        QTest::addColumn<bool>("variable");
        QTest::addColumn<bool>("expiryMandatory");
        QTest::addColumn<int>("entered");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("expiry");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("second of two values missing")
            << 2 << true << false << 0 << QStringList{u"M"_s} << QString()
            << u"Add Variation Values"_s;
        QTest::newRow("blank value") << 1 << true << false << 0 << QStringList{u"  "_s} << QString()
                                     << u"Add Variation Values"_s;
        QTest::newRow("both values")
            << 2 << true << false << 0 << QStringList{u"M"_s, u"Box"_s} << QString() << QString();
        QTest::newRow("second batch of a plain product")
            << 0 << false << false << 1 << QStringList{} << QString()
            << u"For batch/price group entry only 1 entry is allowed"_s;
        QTest::newRow("second batch of a variable product")
            << 1 << true << false << 1 << QStringList{u"L"_s} << QString() << QString();
        QTest::newRow("mandatory expiry empty") << 0 << false << true << 0 << QStringList{}
                                                << QString() << u"Please Add Expiry Date First"_s;
        QTest::newRow("mandatory expiry typed")
            << 0 << false << true << 0 << QStringList{} << u"01-03-2025"_s << QString();
    }
    void additionRefusals()
    {
        QFETCH(int, types);
        QFETCH(bool, variable);
        QFETCH(bool, expiryMandatory);
        QFETCH(int, entered);
        QFETCH(QStringList, values);
        QFETCH(QString, expiry);
        QFETCH(QString, refusal);
        const ProductModel p = productOf(types, variable, expiryMandatory);
        PurchaseBatches b;
        for (int i = 0; i < entered; ++i) {
            typeRow(b, QStringList(types, u"X"_s), {}, {}, {}, u"01-01-2030"_s);
            QCOMPARE(b.addVariationDependenciesHandler(p, std::nullopt), QString());
        }
        typeRow(b, values, u"2"_s, {}, {}, expiry);
        QCOMPARE(b.addVariationDependenciesHandler(p, std::nullopt), refusal);
        QCOMPARE(b.variationLines.size(), entered + (refusal.isEmpty() ? 1 : 0));
        if (!refusal.isEmpty())
            QCOMPARE(b.entryRow().quantity, u"2"_s); // the typed row stays for the next try
    }

    // Empty figures become "1" and "0"; a value beyond the product's types is dropped; the entry
    // row keeps the last batch's prices (on the add button) and clears the rest.
    void additionFillsAndKeepsPrices()
    {
        const ProductModel p = productOf(2, true);
        PurchaseBatches b;
        b.priceGroups = {group(u"G1"_s, u"Retail"_s), group(u"G2"_s, std::nullopt)};
        b.restVariationStaticHandler(false);
        QCOMPARE(b.entryRow().priceGroups.at(1).title, u"N/A"_s);
        typeRow(b, {u" M "_s, u"Box"_s, u"Red"_s});
        b.entryRow.update([](PurchaseBatch &row) { row.priceGroups[0].text = u"90"_s; });
        QCOMPARE(b.addVariationDependenciesHandler(p, std::nullopt, true), QString());
        const PurchaseBatch &added = b.variationLines.at(0);
        QCOMPARE(added.quantity, u"1"_s);
        QCOMPARE(added.mrp, u"0"_s);
        QCOMPARE(added.salePrice, u"0"_s);
        QCOMPARE(added.values[0], u"M"_s);
        QVERIFY(added.record.variation3 && !added.record.variation3->id);
        QCOMPARE(added.record.variation2->id->name, u"Pack"_s);
        QCOMPARE(added.record.priceGroupLines->size(), 2);
        QCOMPARE(added.record.priceGroupLines->at(1).price, 0.0);

        typeRow(b, {u"L"_s, u"Box"_s}, u"3"_s, u"120"_s, u"110"_s);
        b.entryRow.update([](PurchaseBatch &row) { row.priceGroups[0].text = u"95"_s; });
        QCOMPARE(b.addVariationDependenciesHandler(p, std::nullopt, true), QString());
        const PurchaseBatch &next = b.entryRow();
        QCOMPARE(next.mrp, u"120"_s);
        QCOMPARE(next.salePrice, u"110"_s);
        QCOMPARE(next.priceGroups.at(0).text, u"95"_s);
        QCOMPARE(next.quantity, QString());
        QCOMPARE(next.values[0], QString());
    }

    // Stored batches come back with their ids; a refused one is kept and flagged; a new line's
    // entry row starts from the item row and the product's last price-group prices.
    void loadingStoredBatches()
    {
        const ProductModel p = productOf(1, true);
        PurchaseBatches b;
        b.priceGroups = {group(u"G1"_s, u"Retail"_s)};
        ProductVariationModel kept;
        kept.id = u"B1"_s;
        kept.variation1 = product_variation_model::Variation{type(u"V1"_s, u"Size"_s), u"M"_s};
        kept.purchaseQty = 2.5;
        kept.mrpInc = 120;
        kept.priceGroupLines = QList<PriceGroupLines>{{u"G1"_s, 99.5}};
        kept.expiresOn = DateTimeValue::local(QDateTime(QDate(2025, 3, 1), QTime(0, 0)));
        ProductVariationModel valueless;
        valueless.id = u"B2"_s;
        const QStringList refusals =
            b.load(p, {kept, valueless}, true, u"4"_s, u"130"_s, u"125"_s, {{u"G1"_s, 100}});
        QCOMPARE(refusals, QStringList{u"Add Variation Values"_s});
        QCOMPARE(b.variationLines.size(), 2);
        QCOMPARE(b.variationLines.at(0).quantity, u"2.5"_s);
        QCOMPARE(b.variationLines.at(0).expiry, u"01-03-2025"_s);
        QCOMPARE(b.variationLines.at(0).priceGroups.at(0).text, u"99.5"_s);
        QVERIFY(b.variationLines.at(0).flag.isEmpty());
        QCOMPARE(b.variationLines.at(1).flag, u"Add Variation Values"_s);
        QCOMPARE(b.entryRow().quantity, u"4"_s);
        QCOMPARE(b.entryRow().mrp, u"130"_s);
        QCOMPARE(b.entryRow().priceGroups.at(0).text, u"100"_s);

        const PurchaseBatches::Saved saved = b.saveVariationsHandler();
        QVERIFY(saved.batches);
        QCOMPARE(saved.batches->size(), 2);
        QCOMPARE(saved.batches->at(0).id, u"B1"_s);
        QCOMPARE(saved.batches->at(1).id, u"B2"_s);
        QCOMPARE(saved.batches->at(0).expiresOn->dateTime(),
                 QDateTime(QDate(2025, 3, 1), QTime(0, 0)));
        QVERIFY(b.variationLines.isEmpty());
    }

    // The batch-wise entry is loaded anew for each line: what an entry row left open before
    // held (another product's values, an expiry) comes neither into a stored batch nor into the
    // line's entry row.
    void loadingForgetsTheRowLeftOpen()
    {
        const ProductModel p = productOf(1, true);
        PurchaseBatches b;
        ProductVariationModel stored;
        stored.id = u"B1"_s;
        stored.variation1 = product_variation_model::Variation{type(u"V1"_s, u"Size"_s), u"M"_s};
        stored.purchaseQty = 1;
        typeRow(b, {u"XL"_s}, u"9"_s, u"1"_s, u"1"_s, u"05-05-2025"_s);
        b.load(p, {stored}, false, {}, {}, {}, {});
        QCOMPARE(b.variationLines.size(), 1);
        QCOMPARE(b.variationLines.at(0).values[0], u"M"_s);
        QCOMPARE(b.variationLines.at(0).expiry, QString());
        QCOMPARE(b.entryRow().values[0], QString());

        b.resetVariationDependencies();
        typeRow(b, {u"XL"_s}, u"9"_s, u"1"_s, u"1"_s, u"05-05-2025"_s);
        b.load(p, {}, true, u"2"_s, u"130"_s, u"125"_s, {});
        QCOMPARE(b.entryRow().values[0], QString());
        QCOMPARE(b.entryRow().expiry, QString());
        QCOMPARE(b.entryRow().quantity, u"2"_s);
        QCOMPARE(b.entryRow().mrp, u"130"_s);
    }

    // Save reads the texts; an empty price-group field gives no price line; an unreadable figure
    // or date is refused naming the batch and the field, and every batch stays as typed.
    void saving_data()
    {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("groupPrice");
        QTest::addColumn<QString>("expiry");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("readable") << u"2"_s << QString() << QString() << QString();
        QTest::newRow("lone point quantity")
            << u"."_s << QString() << QString() << u"Batch 2: Enter a valid number in Quantity"_s;
        QTest::newRow("lone point price group")
            << u"2"_s << u"."_s << QString() << u"Batch 2: Enter a valid number in Retail"_s;
        QTest::newRow("no such day")
            << u"2"_s << QString() << u"31-02-2025"_s << u"Batch 2: Enter a valid date in Expiry"_s;
    }
    void saving()
    {
        QFETCH(QString, quantity);
        QFETCH(QString, groupPrice);
        QFETCH(QString, expiry);
        QFETCH(QString, refusal);
        const ProductModel p = productOf(1, true);
        PurchaseBatches b;
        b.priceGroups = {group(u"G1"_s, u"Retail"_s)};
        b.restVariationStaticHandler(false);
        typeRow(b, {u"S"_s}, u"1"_s, u"50"_s, u"45"_s);
        QCOMPARE(b.addVariationDependenciesHandler(p, std::nullopt), QString());
        typeRow(b, {u"M"_s}, quantity, u"60"_s, u"55"_s, expiry);
        b.entryRow.update([&](PurchaseBatch &row) { row.priceGroups[0].text = groupPrice; });
        QCOMPARE(b.addVariationDependenciesHandler(p, std::nullopt), QString());
        const QList<PurchaseBatch> before = b.variationLines();
        const PurchaseBatches::Saved saved = b.saveVariationsHandler();
        QCOMPARE(saved.refusal, refusal);
        if (!refusal.isEmpty()) {
            QVERIFY(!saved.batches);
            QCOMPARE(b.variationLines(), before);
            return;
        }
        QCOMPARE(saved.batches->size(), 2);
        const ProductVariationModel &second = saved.batches->at(1);
        QCOMPARE(second.purchaseQty, 2.0);
        QCOMPARE(second.mrpInc, 60.0);
        QCOMPARE(second.salePriceInc, 55.0);
        QVERIFY(!second.priceGroupLines);
        QVERIFY(!second.expiresOn);
        QCOMPARE(second.variation1->value, u"M"_s);
        QCOMPARE(second.product, u"P1"_s);
        QVERIFY(!second.id);
    }

    // Removing batch 2 of 3 keeps the third batch's texts with it.
    void removingRenumbers()
    {
        const ProductModel p = productOf(1, true);
        PurchaseBatches b;
        for (const QString &v : {u"S"_s, u"M"_s, u"L"_s}) {
            typeRow(b, {v}, v == u"L" ? u"7"_s : u"1"_s);
            QCOMPARE(b.addVariationDependenciesHandler(p, std::nullopt), QString());
        }
        b.removeVariationLine(1);
        QCOMPARE(b.variationLines.size(), 2);
        QCOMPARE(b.variationLines.at(1).values[0], u"L"_s);
        QCOMPARE(b.variationLines.at(1).quantity, u"7"_s);
    }
};

ORVANE_TEST_MAIN(TstPurchaseBatches)
#include "tst_purchase_batches.moc"
