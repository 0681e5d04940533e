#include "app/helpers/design_studio/template_helper/pdf/page_format.h"
#include "support/test_main.h"

#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace invoice_paging_test {

struct Case
{
    qsizetype lines = 25;
    std::optional<qint64> itemLinePerPage = std::nullopt;
    std::optional<qint64> hsnLinePerPage = 10;
    bool hsnSummary = false;
    qsizetype summaryRows = 0;
    QString pageFormat = u"A4"_s;
};

} // namespace invoice_paging_test

// Declared before the table below names it: a later declaration specialises a template already
// used.
Q_DECLARE_METATYPE(invoice_paging_test::Case)

namespace invoice_paging_test {

design_studio::InvoicePaging paging(const Case &c)
{
    TemplateModel t;
    t.pageFormat = c.pageFormat;
    t.itemLinePerPage = c.itemLinePerPage;
    t.hsnLinePerPage = c.hsnLinePerPage;
    t.isHsnSummary = c.hsnSummary;
    SaleModel s;
    s.itemLines = QList<sale_model::ItemLine>(c.lines);
    sale_model::TaxData tax;
    tax.taxIdSummary = QList<sale_model::TaxIdSummary>(c.summaryRows);
    s.taxData = tax;
    return design_studio::invoicePaging(t, s);
}

class TestInvoicePaging : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pages_data()
    {
        QTest::addColumn<Case>("c");
        QTest::addColumn<int>("itemPages");
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("hsnPages");
        QTest::newRow("25 lines at 10") << Case{} << 3 << 3 << false;
        QTest::newRow("12 summary rows at 10")
            << Case{.hsnSummary = true, .summaryRows = 12} << 3 << 5 << true;
        QTest::newRow("5 summary rows stay on the item pages")
            << Case{.hsnSummary = true, .summaryRows = 5} << 3 << 3 << false;
        QTest::newRow("6 summary rows, one page")
            << Case{.hsnSummary = true, .summaryRows = 6} << 3 << 4 << true;
        QTest::newRow("no summary asked, rows ignored")
            << Case{.summaryRows = 40} << 3 << 3 << false;
        QTest::newRow("absent summary page size is 10")
            << Case{.hsnLinePerPage = std::nullopt, .hsnSummary = true, .summaryRows = 12} << 3 << 5
            << true;
        QTest::newRow("summary page size 0 is 10")
            << Case{.hsnLinePerPage = 0, .hsnSummary = true, .summaryRows = 12} << 3 << 5 << true;
        QTest::newRow("lines per page given") << Case{.itemLinePerPage = 5} << 5 << 5 << false;
        QTest::newRow("lines per page 0 is 10") << Case{.itemLinePerPage = 0} << 3 << 3 << false;
        QTest::newRow("no lines still one page") << Case{.lines = 0} << 1 << 1 << false;
        QTest::newRow("no lines, summary follows")
            << Case{.lines = 0, .hsnSummary = true, .summaryRows = 6} << 1 << 2 << true;
        QTest::newRow("unknown format is paged")
            << Case{.pageFormat = u"Roll58"_s} << 3 << 3 << false;
        QTest::newRow("roll counts item pages without the empty mend")
            << Case{.lines = 0, .pageFormat = u"Roll80"_s} << 0 << 0 << false;
    }

    void pages()
    {
        QFETCH(Case, c);
        QFETCH(int, itemPages);
        QFETCH(int, pages);
        QFETCH(bool, hsnPages);
        const design_studio::InvoicePaging p = paging(c);
        QCOMPARE(p.itemPageCount, itemPages);
        QCOMPARE(p.pageCount, pages);
        QCOMPARE(p.hasHsnPages, hsnPages);
        QCOMPARE(p.roll, design_studio::isRollFormat(c.pageFormat));
    }

    void formats_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height"); // 0: a roll
        QTest::newRow("A4") << u"A4"_s << 595.28 << 841.89;
        QTest::newRow("A5") << u"A5"_s << 419.53 << 595.28;
        QTest::newRow("A6") << u"A6"_s << 297.64 << 419.53;
        QTest::newRow("Roll57") << u"Roll57"_s << 161.57 << 0.0;
        QTest::newRow("Roll80") << u"Roll80"_s << 226.77 << 0.0;
        QTest::newRow("Roll58 is A4") << u"Roll58"_s << 595.28 << 841.89;
        QTest::newRow("Custom is A4") << u"Custom"_s << 595.28 << 841.89;
        QTest::newRow("case matters") << u"roll80"_s << 595.28 << 841.89;
        QTest::newRow("empty is A4") << QString() << 595.28 << 841.89;
    }

    void formats()
    {
        QFETCH(QString, name);
        QFETCH(double, width);
        QFETCH(double, height);
        const pdf::PageFormat f = design_studio::getPageFormat(name);
        QCOMPARE(std::round(f.width * 100) / 100, width);
        if (height == 0)
            QVERIFY(f.isRoll());
        else
            QCOMPARE(std::round(f.height * 100) / 100, height);
    }

    void rollMarginsWidenTheRight()
    {
        QCOMPARE(design_studio::rollMargins(10), QMarginsF(10, 10, 35, 10));
    }

    void footers_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::newRow("first of three") << 0 << 3 << u"Page 1 of 3"_s << u"Continued..."_s;
        QTest::newRow("last of three") << 2 << 3 << u"Page 3 of 3"_s << QString();
        QTest::newRow("third of five") << 2 << 5 << u"Page 3 of 5"_s << u"Continued..."_s;
    }

    void footers()
    {
        QFETCH(int, index);
        QFETCH(int, count);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QCOMPARE(design_studio::pageFooterText(index, count), left);
        QCOMPARE(design_studio::continuedText(index, count), right);
    }

    void copyKinds()
    {
        using design_studio::PrintTypeModel;
        QCOMPARE(design_studio::printTypeList(),
                 (QList<PrintTypeModel>{{u"Customer"_s, u"Original for recipient"_s},
                                        {u"Duplicate"_s, u"Duplicate"_s}}));
        QCOMPARE(design_studio::challanTypes().size(), 5);
        QCOMPARE(design_studio::challanTypes().last(),
                 (PrintTypeModel{u"As Report"_s, u"Stock Journal"_s}));
    }
};

} // namespace invoice_paging_test

using invoice_paging_test::TestInvoicePaging;

ORVANE_TEST_MAIN(TestInvoicePaging)
#include "tst_invoice_paging.moc"
