// The page of one document: header fields, the lines, the tax summary and the actions, on a
// large and on a small window.
#include "app/data/models/day_register_model.h"
#include "app/widgets/detail_page.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/look_test_support.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A voucher's page as a detail screen would build it from its record.
DetailPage *voucherPage(QStringList *pressed)
{
    auto *page = new DetailPage(u"Voucher V-12"_s);
    page->setFields({{u"Voucher No"_s, u"V-12"_s},
                     {u"Date"_s, u"01-06-2024"_s},
                     {u"Party"_s, u"Ravi Traders"_s},
                     {u"Place of Supply"_s, u"Kerala"_s},
                     {u"Reference"_s, u"PO-7"_s},
                     {u"Added By"_s, u"Anil Kumar"_s}});
    using namespace grid::look;
    grid::RecordColumns<DayRegisterModel> c;
    c.serial(8);
    c.add(u"Opening"_s, &DayRegisterModel::openingBalance, 30, money | right | total);
    auto *lines = new RecordGrid<DayRegisterModel>(c);
    QList<DayRegisterModel> records(3);
    for (qsizetype i = 0; i < records.size(); ++i)
        records[i].openingBalance = 100.0 * double(i + 1);
    lines->setRecords(records);
    page->setLines(lines);
    page->setSummary({{u"Taxable Value"_s, u"600.00"_s},
                      {u"CGST 9%"_s, u"54.00"_s},
                      {u"SGST 9%"_s, u"54.00"_s},
                      {u"Total"_s, u"708.00"_s}});
    for (const QString &action : {u"Print"_s, u"Share"_s, u"Edit"_s, u"Delete"_s})
        page->addAction(action, action.toLower(), [pressed, action] { pressed->append(action); });
    return page;
}

} // namespace

class TstDetailPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { Container::reset(); }

    // Four header columns and the summary at the right on a large window; two columns, the
    // summary across the page and the actions in one button on a small one.
    void arrangesByWindow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("columns");
        QTest::newRow("large") << QSize(1366, 768) << 4;
        QTest::newRow("small") << QSize(700, 900) << 2;
    }
    void arrangesByWindow()
    {
        QFETCH(QSize, size);
        QFETCH(int, columns);
        QStringList pressed;
        std::unique_ptr<DetailPage> page(voucherPage(&pressed));
        page->resize(size);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        QTRY_COMPARE(page->headerColumns(), columns);
        QCOMPARE(page->fieldText(u"Party"_s), u"Ravi Traders"_s);
        QCOMPARE(page->fieldText(u"Total"_s), u"708.00"_s);
        QCOMPARE(page->actionTitles(),
                 (QStringList{u"Print"_s, u"Share"_s, u"Edit"_s, u"Delete"_s}));
        const QRect summary(page->summary()->mapTo(page.get(), QPoint()), page->summary()->size());
        const QRect lines(page->lines()->mapTo(page.get(), QPoint()), page->lines()->size());
        QVERIFY(summary.top() >= lines.bottom());
        if (columns == 4) {
            QVERIFY(summary.width() <= 320);
            QVERIFY(summary.right() >= lines.right() - 2);
            QVERIFY(!page->actionMenuButton() || !page->actionMenuButton()->isVisible());
        } else {
            QVERIFY(summary.width() >= lines.width() - 2);
            QVERIFY(page->actionMenuButton() && page->actionMenuButton()->isVisible());
        }
        QCOMPARE(static_cast<DataGrid *>(page->lines())->footerText(1), u"600.00"_s);
    }

    void pageLooks_data() { look_test::addLookRows(); }
    void pageLooks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        look_test::useTheme(1, dark);
        QStringList pressed;
        std::unique_ptr<DetailPage> page(voucherPage(&pressed));
        page->resize(size);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        QTest::qWait(50);
        look_test::saveScreenshot(page.get(),
                                  u"detail_page_%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                                      .arg(size.width())
                                      .arg(size.height()));
    }
};

ORVANE_TEST_MAIN(TstDetailPage)
#include "tst_detail_page.moc"
