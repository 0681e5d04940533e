// The barcode-label lines each label screen builds from a product and one of its variations.

#include "app/data/models/record_test_support.h"
#include "app/helpers/barcode_item_model.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(BarcodeItemModel)

class TstBarcodeItemModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The label lines of the four builders: a variation without prices gives 0, 0, 0, and the
    // texts and counts follow each screen's rules.
    void labelLines_data()
    {
        QTest::addColumn<BarcodeItemModel>("item");
        QTest::addColumn<QString>("expected");

        const ProductModel product = ProductModel::fromJson(
            codec::parseObject(record_test::fixture(u"../records/combo_line.json"_s))
                .at("product")
                .as_object());
        ProductVariationModel bought = product.variationLines->first();
        bought.purchaseQty = 7.9;
        ProductVariationModel bare;
        ProductModel noLines = product;
        noLines.variationLines.reset();
        noLines.sku.reset();

        QTest::newRow("priceless variation")
            << BarcodeItemModel::fromEnteredVariation(noLines, bare, 0)
            << u"0 0 0 | 1 false | sub  | keys ,, | values -,-,- | expires "_s;
        QTest::newRow("purchased")
            << BarcodeItemModel::fromPurchasedVariation(product, bought)
            << u"95.5 120.5 130 | 7 true | sub 1001-250g | keys Pack size,-,- | values 250 g,-,- | expires -"_s;
        QTest::newRow("entered")
            << BarcodeItemModel::fromEnteredVariation(product, bought, 3)
            << u"95.5 120.5 130 | 3 false | sub 1001-250g | keys Pack size,, | values 250 g,-,- | expires 31-03-2025"_s;
        QTest::newRow("chosen")
            << BarcodeItemModel::fromChosenProduct(product)
            << u"95.5 120.5 130 | 1 true | sub 1001-250g | keys -,-,- | values -,-,- | expires -"_s;
        QTest::newRow("chosen without lines")
            << BarcodeItemModel::fromChosenProduct(noLines)
            << u"0 0 0 | 1 true | sub  | keys -,-,- | values -,-,- | expires -"_s;
        QTest::newRow("gallery")
            << BarcodeItemModel::gallerySample(product)
            << u"95.5 120.5 130 | 5 false | sub 1001-250g | keys -,-,- | values -,-,- | expires -"_s;
    }

    void labelLines()
    {
        QFETCH(BarcodeItemModel, item);
        QFETCH(QString, expected);
        const auto text = [](const std::optional<QString> &v) { return v.value_or(u"-"_s); };
        QCOMPARE(u"%1 %2 %3 | %4 %5 | sub %6 | keys %7,%8,%9 | values %10,%11,%12 | expires %13"_s
                     .arg(item.purchasePrice)
                     .arg(item.salePrice)
                     .arg(item.mrpPrice)
                     .arg(item.labelCount)
                     .arg(item.isVariable ? u"true"_s : u"false"_s)
                     .arg(text(item.subSku), text(item.variation1Key), text(item.variation2Key),
                          text(item.variation3Key), text(item.variation1Value),
                          text(item.variation2Value), text(item.variation3Value),
                          text(item.itemExpiresOn)),
                 expected);
        QCOMPARE(item.itemName.isNull(), false);
    }
};

ORVANE_TEST_GUILESS_MAIN(TstBarcodeItemModel)
#include "tst_barcode_item_model.moc"
