// The entry kit's document line: a figure typed into a cell (a number, or a text that is none and
// keeps the last number), a line's figures under each tax rule, the bill's totals added as the
// lines' figures are written, and a batch's price taken into a line.
#include "app/helpers/document_line.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

DocumentLine line(double quantity, double price, double discount = 0, double rate = 18)
{
    DocumentLine l;
    l.quantity = quantity;
    l.unitPrice = price;
    l.lineDiscountAmount = discount;
    TaxSchemeModel scheme;
    scheme.value = rate;
    l.taxScheme = scheme;
    return l;
}

} // namespace

class TstDocumentLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // What a cell's text makes of a figure that held 7: blank is 0; digits with one point are
    // the number; a lone point, a sign, an exponent, grouping or a second point are no number,
    // and the figure keeps 7 with the text as typed.
    void typedFigures_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("number");
        QTest::addColumn<double>("value");
        QTest::newRow("digits") << u"12"_s << true << 12.0;
        QTest::newRow("decimals") << u"12.50"_s << true << 12.5;
        QTest::newRow("leading point") << u".5"_s << true << 0.5;
        QTest::newRow("trailing point") << u"5."_s << true << 5.0;
        QTest::newRow("leading zero") << u"05"_s << true << 5.0;
        QTest::newRow("blank") << QString() << true << 0.0;
        QTest::newRow("lone point") << u"."_s << false << 7.0;
        QTest::newRow("lone minus") << u"-"_s << false << 7.0;
        QTest::newRow("negative") << u"-3"_s << false << 7.0;
        QTest::newRow("exponent") << u"1e5"_s << false << 7.0;
        QTest::newRow("two points") << u"1.2.3"_s << false << 7.0;
        QTest::newRow("grouping") << u"1,000"_s << false << 7.0;
        QTest::newRow("other digits") << u"١٢"_s << false << 7.0;
    }
    void typedFigures()
    {
        QFETCH(QString, typed);
        const EntryFigure f = EntryFigure(7).typed(typed);
        QTEST(f.isNumber(), "number");
        QTEST(f.value, "value");
        QCOMPARE(f.text, typed);
    }

    // A line's figures under each rule: inclusive prices take the tax out of the price,
    // exclusive ones add it; an untaxed regime or a line without a scheme has no tax.
    void figures_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("exclusive");
        QTest::addColumn<bool>("scheme");
        QTest::addColumn<double>("tax");
        QTest::addColumn<double>("taxable");
        QTest::addColumn<double>("total");
        // Two units of 120 less 2 off each: a net of 118 a unit.
        QTest::newRow("LGST, inclusive") << u"LGST"_s << false << true << 36.0 << 200.0 << 236.0;
        QTest::newRow("IGST, exclusive") << u"IGST"_s << true << true << 42.48 << 236.0 << 278.48;
        QTest::newRow("Domestic, inclusive")
            << u"Domestic"_s << false << true << 36.0 << 200.0 << 236.0;
        QTest::newRow("no regime") << QString() << false << true << 0.0 << 236.0 << 236.0;
        QTest::newRow("no scheme") << u"LGST"_s << false << false << 0.0 << 236.0 << 236.0;
    }
    void figures()
    {
        QFETCH(QString, type);
        QFETCH(bool, exclusive);
        QFETCH(bool, scheme);
        DocumentLine l = line(2, 120, 2);
        if (!scheme)
            l.taxScheme.reset();
        const document_line::LineFigures f = document_line::figuresOf(l, {type, exclusive});
        QFETCH(double, tax);
        QFETCH(double, taxable);
        QFETCH(double, total);
        QVERIFY2(qAbs(f.tax - tax) < 1e-9, qPrintable(QString::number(f.tax, 'g', 17)));
        QVERIFY(qAbs(f.taxable - taxable) < 1e-9);
        QVERIFY(qAbs(f.total - total) < 1e-9);
        QCOMPARE(f.net, 118.0);
    }

    // Five hundred lines of 0.10 make exactly 50, and two rates under one code stay apart in
    // the summary; a figure that is no number counts with its last number.
    void totals()
    {
        QList<DocumentLine> lines(500, line(1, 0.1, 0, 0));
        document_line::Totals sums = document_line::totalsOf(lines, {});
        QCOMPARE(sums.total, 50.0);
        QCOMPARE(sums.quantity, 500.0);
        QCOMPARE(sums.items, 500);

        DocumentLine five = line(1, 105, 0, 5);
        DocumentLine eighteen = line(1, 118, 0, 18);
        ProductModel p;
        p.taxId = u"1001"_s;
        five.product = p;
        eighteen.product = p;
        eighteen.quantity = eighteen.quantity.typed(u"."_s);
        sums = document_line::totalsOf({five, eighteen}, {u"LGST"_s, false});
        QCOMPARE(sums.summary.entries().size(), 2);
        QVERIFY(qAbs(sums.tax - 23) < 1e-9);
        QVERIFY(qAbs(sums.total - 223) < 1e-9);
        QCOMPARE(document_line::unreadFigure(eighteen).value_or(u""), u"Qty");
        QVERIFY(!document_line::unreadFigure(five));
    }

    // A batch's sale price becomes the line's price as the entry types prices: with its tax, or
    // without it; the figures are what their texts show at the business's decimals.
    void fromBatch_data()
    {
        QTest::addColumn<QString>("productType");
        QTest::addColumn<bool>("exclusiveMode");
        QTest::addColumn<QString>("price");
        QTest::newRow("inclusive product, inclusive mode")
            << u"Inclusive"_s << false << u"100.00"_s;
        QTest::newRow("inclusive product, exclusive mode") << u"Inclusive"_s << true << u"84.75"_s;
        QTest::newRow("exclusive product, exclusive mode") << u"Exclusive"_s << true << u"100.00"_s;
        QTest::newRow("exclusive product, inclusive mode")
            << u"Exclusive"_s << false << u"118.00"_s;
    }
    void fromBatch()
    {
        SessionFixture fixture;
        QVERIFY(fixture.start());
        fixture.seed();
        fixture.session().businessSettings.update(
            [](BusinessSettings &s) { s.taxSettings.isGSTEnabled = true; });
        QFETCH(QString, productType);
        QFETCH(bool, exclusiveMode);
        ProductModel p;
        p.name = u"Tea"_s;
        p.salePriceTaxType = productType;
        TaxSchemeModel scheme;
        scheme.value = 18;
        p.taxScheme = scheme;
        ProductVariationModel batch;
        batch.salePriceInc = 100;
        batch.mrpInc = 120;
        batch.purchasePriceExc = 60;
        const DocumentLine l = document_line::fromBatch(p, batch, {u"LGST"_s, exclusiveMode, 2});
        QTEST(l.unitPrice.text, "price");
        QCOMPARE(l.unitPrice.value, l.unitPrice.text.toDouble());
        QCOMPARE(l.unitMrp.text, u"120.00"_s);
        QCOMPARE(l.quantity.text, u"1"_s);
        QCOMPARE(l.unitPurchasePrice, 60.0);
        QCOMPARE(l.productName, u"Tea"_s);
        QVERIFY(l.taxScheme);
        QVERIFY(!l.isHidden);
    }
};

ORVANE_TEST_MAIN(TstDocumentLine)
#include "tst_document_line.moc"
