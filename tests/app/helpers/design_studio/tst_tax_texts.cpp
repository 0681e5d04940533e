#include "app/helpers/design_studio/template_helper/pdf/tax_texts.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;
using design_studio::GstBreakupLine;

// Declared before the tables below name them: a later declaration specialises a template already
// used.
Q_DECLARE_METATYPE(sale_model::TaxData)
Q_DECLARE_METATYPE(QList<GstBreakupLine>)

namespace tax_texts_test {

sale_model::TaxIdSummary row(std::optional<QString> code, std::optional<double> rate,
                             double taxable, double tax)
{
    sale_model::TaxIdSummary r;
    r.taxId = std::move(code);
    r.taxPercentage = rate;
    r.taxableAmount = taxable;
    r.taxAmount = tax;
    return r;
}

sale_model::TaxData taxData(std::optional<QString> treatment, QList<sale_model::TaxIdSummary> rows)
{
    sale_model::TaxData d;
    d.taxTreatment = std::move(treatment);
    d.taxIdSummary = std::move(rows);
    return d;
}

// 23 rows coded 1 ... 23.
sale_model::TaxData numberedRows()
{
    QList<sale_model::TaxIdSummary> rows;
    for (int i = 1; i <= 23; ++i)
        rows.append(row(QString::number(i), 18, 100, 18));
    return taxData(u"LGST"_s, rows);
}

class TestTaxTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void breakup_data()
    {
        QTest::addColumn<sale_model::TaxData>("data");
        QTest::addColumn<QList<GstBreakupLine>>("expected");
        QTest::newRow("LGST halves per rate, grouped where a rate first occurs")
            << taxData(u"LGST"_s,
                       {row(u"a"_s, 18, 500, 90), row(u"b"_s, 5, 100, 5), row(u"c"_s, 18, 50, 9)})
            << QList<GstBreakupLine>{{u"SGST @9.0%"_s, u"49.50"_s},
                                     {u"CGST @9.0%"_s, u"49.50"_s},
                                     {u"SGST @2.5%"_s, u"2.50"_s},
                                     {u"CGST @2.5%"_s, u"2.50"_s}};
        QTest::newRow("IGST whole") << taxData(u"IGST"_s, {row(u"a"_s, 12, 200, 24)})
                                    << QList<GstBreakupLine>{{u"IGST @12.0%"_s, u"24.00"_s}};
        QTest::newRow("absent rate is 0")
            << taxData(u"LGST"_s, {row(u"a"_s, std::nullopt, 10, 0)})
            << QList<GstBreakupLine>{{u"SGST @0.0%"_s, u"0.00"_s}, {u"CGST @0.0%"_s, u"0.00"_s}};
        QTest::newRow("VAT has no breakup")
            << taxData(u"Domestic"_s, {row(u"a"_s, 5, 100, 5)}) << QList<GstBreakupLine>{};
        QTest::newRow("no rows") << taxData(u"LGST"_s, {}) << QList<GstBreakupLine>{};
    }

    void breakup()
    {
        QFETCH(sale_model::TaxData, data);
        QFETCH(QList<GstBreakupLine>, expected);
        QCOMPARE(design_studio::gstBreakupLines(data, QString(), QString()), expected);
    }

    void breakupSuffixes()
    {
        const auto local = design_studio::gstBreakupLines(
            taxData(u"LGST"_s, {row(u"a"_s, 18, 500, 90)}), u":"_s, u"/-"_s);
        QCOMPARE(local.first(), (GstBreakupLine{u"SGST @9.0%:"_s, u"45.00/-"_s}));
        const auto inter = design_studio::gstBreakupLines(
            taxData(u"IGST"_s, {row(u"a"_s, 12, 200, 24)}), u":"_s, u"/-"_s);
        QCOMPARE(inter.first(), (GstBreakupLine{u"IGST @12.0%"_s, u"24.00/-"_s}));
    }

    void window_data()
    {
        QTest::addColumn<int>("pageNo");
        QTest::addColumn<int>("perPage");
        QTest::addColumn<bool>("roll");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("count");
        QTest::newRow("first summary page") << 3 << 10 << false << u"1"_s << u"10"_s << 10;
        QTest::newRow("second") << 4 << 10 << false << u"11"_s << u"20"_s << 10;
        QTest::newRow("last is shorter") << 5 << 10 << false << u"21"_s << u"23"_s << 3;
        QTest::newRow("past the rows") << 6 << 10 << false << QString() << QString() << 0;
        QTest::newRow("three a page") << 3 << 3 << false << u"1"_s << u"3"_s << 3;
        QTest::newRow("roll lists every row") << 9 << 3 << true << u"1"_s << u"23"_s << 23;
        QTest::newRow("page size 0 is one a page") << 4 << 0 << false << u"2"_s << u"2"_s << 1;
    }

    void window()
    {
        QFETCH(int, pageNo);
        QFETCH(int, perPage);
        QFETCH(bool, roll);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(int, count);
        const auto rows = design_studio::taxTableWindow(numberedRows(), pageNo, 3, perPage, roll);
        QCOMPARE(rows.size(), count);
        if (count > 0) {
            QCOMPARE(rows.first().taxId, first);
            QCOMPARE(rows.last().taxId, last);
        }
    }

    void tableTexts_data()
    {
        QTest::addColumn<bool>("local");
        QTest::addColumn<QStringList>("rowCells");
        QTest::addColumn<QStringList>("totals");
        QTest::addColumn<QStringList>("rollRow");
        QTest::addColumn<QStringList>("rollTotals");
        QTest::newRow("inside one state")
            << true << QStringList{u"8517"_s,  u"1000.00"_s, u"9.0%"_s,  u"90.00"_s,
                                   u"9.00%"_s, u"90.00"_s,   u"180.00"_s}
            << QStringList{u"Total "_s, u"1000.00"_s, QString(),  u"90.00"_s,
                           QString(),   u"90.00"_s,   u"180.00"_s}
            << QStringList{u"8517 @18.0%"_s, u"90.00"_s, u"90.00"_s, u"180.00"_s}
            << QStringList{u"Total"_s, u"90.00"_s, u"90.00"_s, u"180.00"_s};
        QTest::newRow("across states")
            << false << QStringList{u"8517"_s, u"1000.00"_s, u"18.0%"_s, u"180.00"_s, u"180.00"_s}
            << QStringList{u"Total "_s, u"1000.00"_s, QString(), u"180.00"_s, u"180.00"_s}
            << QStringList{u"8517 @18.0%"_s, u"180.00"_s, u"180.00"_s}
            << QStringList{u"Total"_s, u"180.00"_s, u"180.00"_s};
    }

    void tableTexts()
    {
        QFETCH(bool, local);
        QFETCH(QStringList, rowCells);
        QFETCH(QStringList, totals);
        QFETCH(QStringList, rollRow);
        QFETCH(QStringList, rollTotals);
        const sale_model::TaxIdSummary r = row(u"8517"_s, 18, 1000, 180);
        sale_model::TaxData data = taxData(u"LGST"_s, {r});
        data.totalTaxableAmount = 1000;
        data.totalTaxAmount = 180;
        QCOMPARE(design_studio::taxTableRow(r, local), rowCells);
        QCOMPARE(design_studio::taxTableTotals(data, local), totals);
        QCOMPARE(design_studio::rollTaxTableRow(r, local), rollRow);
        QCOMPARE(design_studio::rollTaxTableTotals(data, local), rollTotals);
        QCOMPARE(design_studio::rollTaxTableHeader(local).size(), rollRow.size());
    }

    void withoutTaxData()
    {
        QCOMPARE(design_studio::taxTableTotals(std::nullopt, true),
                 (QStringList{u"Total "_s, u"0.00"_s, QString(), u"0.00"_s, QString(), u"0.00"_s,
                              u"0.00"_s}));
        QVERIFY(design_studio::taxTableWindow(std::nullopt, 3, 3, 10, false).isEmpty());
        // A row without a code keeps the blank before "@" on a roll.
        QCOMPARE(design_studio::rollTaxTableRow(row(std::nullopt, 18, 0, 0), false).first(),
                 u" @18.0%"_s);
    }
};

} // namespace tax_texts_test

using tax_texts_test::TestTaxTexts;

ORVANE_TEST_MAIN(TestTaxTexts)
#include "tst_tax_texts.moc"
