// The page of one document: its fields, headings, lines, figure tables and record tables, as a
// large and a small window arrange them, remade when the document changes.
#include "app/data/models/day_register_model.h"
#include "app/widgets/buttons/link_text.h"
#include "app/widgets/detail_page.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/line_data_widget.h"
#include "app/widgets/look_test_support.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A voucher's page as a detail screen builds it from its record; `party` stands for the record.
struct VoucherPage
{
    QString party = u"Ravi Traders"_s;
    QStringList pressed;
    std::unique_ptr<DetailPage> page;

    VoucherPage()
    {
        page = std::make_unique<DetailPage>(u"Voucher V-12"_s);
        page->setBuilder([this](DetailPage &p, bool small) {
            using F = DetailPage::Field;
            const auto open = [this] { pressed.append(u"ledger"_s); };
            p.addFields({{u"Basic Information"_s,
                          {{F{u"Voucher No"_s,
                              u"V-12"_s,
                              nullptr,
                              {},
                              {},
                              {F{u"Time"_s, u"10:30:00 AM"_s}}},
                            F{u"Date"_s, u"01-06-2024"_s}},
                           {F{u"Party"_s, party, &ThemeRoles::primary, open}}},
                          3},
                         {u"Final"_s, {{F{u"Total Amount"_s, u"708.00"_s}}}, 2}});
            p.addHeading(u"Items"_s);
            using namespace grid::look;
            grid::RecordColumns<DayRegisterModel> c;
            c.serial(8);
            c.add(u"Opening"_s, &DayRegisterModel::openingBalance, 30, money | right | total);
            auto *lines = new RecordGrid<DayRegisterModel>(c);
            QList<DayRegisterModel> records(3);
            for (qsizetype i = 0; i < records.size(); ++i)
                records[i].openingBalance = 100.0 * double(i + 1);
            lines->setPageSize(0);
            lines->setRecords(records);
            p.addLines(lines, 50 * 3 + 70);
            p.addFigures({{u"Final"_s,
                           {{{u"Taxable Value"_s, u"600.00"_s},
                             {u"Total Tax Amount"_s, u"108.00"_s},
                             {u"Grand Total"_s, u"708.00"_s, &ThemeRoles::success}}}}});
            if (!small)
                p.addTable({{u"Date"_s, u"Account"_s},
                            {1, 2},
                            {{F{{}, u"01-06-2024"_s}, F{{}, u"Cash"_s}}}});
        });
        for (const QString &action : {u"Print"_s, u"Share"_s, u"Edit"_s, u"Delete"_s})
            page->addAction(action, action.toLower(), [this, action] { pressed.append(action); });
    }
};

} // namespace

class TstDetailPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { Container::reset(); }

    // Panels of labelled fields and tables of figures on a large window; a line a field and a
    // box of figures on a small one, the actions folded into one button; a link in both.
    void arrangesByWindow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("small");
        QTest::newRow("large") << QSize(1366, 768) << false;
        QTest::newRow("small") << QSize(700, 900) << true;
    }
    void arrangesByWindow()
    {
        QFETCH(QSize, size);
        QFETCH(bool, small);
        VoucherPage voucher;
        DetailPage *page = voucher.page.get();
        page->resize(size);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QTRY_COMPARE(page->isSmall(), small);
        QTRY_COMPARE(page->content()->findChildren<LineDataWidget *>().isEmpty(), !small);
        QCOMPARE(page->fieldText(u"Party"_s), u"Ravi Traders"_s);
        QCOMPARE(page->fieldText(u"Time"_s), u"10:30:00 AM"_s);
        QCOMPARE(page->fieldText(u"Grand Total"_s), u"708.00"_s);
        QCOMPARE(page->actionTitles(),
                 (QStringList{u"Print"_s, u"Share"_s, u"Edit"_s, u"Delete"_s}));
        QCOMPARE(page->actionMenuButton() && page->actionMenuButton()->isVisible(), small);
        auto *lines = page->content()->findChild<DataGrid *>();
        QVERIFY(lines);
        QCOMPARE(lines->height(), 220);
        QCOMPARE(lines->footerText(1), u"600.00"_s);

        const QList<LinkText *> links = page->content()->findChildren<LinkText *>();
        QCOMPARE(links.size(), 1);
        QCOMPARE(links.first()->text(), u"Ravi Traders"_s);
        links.first()->click();
        QCOMPARE(voucher.pressed, QStringList{u"ledger"_s});
    }

    // A changed document shows after rebuild(), and crossing 768 remakes the blocks for the
    // new width class from the same builder.
    void remadeOnChange()
    {
        VoucherPage voucher;
        DetailPage *page = voucher.page.get();
        page->resize(1366, 768);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        voucher.party = u"Anu Stores"_s;
        QCOMPARE(page->fieldText(u"Party"_s), u"Ravi Traders"_s);
        page->rebuild();
        QCOMPARE(page->fieldText(u"Party"_s), u"Anu Stores"_s);
        QTRY_VERIFY(page->content()->findChildren<LineDataWidget *>().isEmpty());
        page->resize(700, 900);
        QTRY_VERIFY(!page->content()->findChildren<LineDataWidget *>().isEmpty());
        QCOMPARE(page->fieldText(u"Party"_s), u"Anu Stores"_s);
        QVERIFY(!page->fieldLabels().contains(u"Account"_s));
    }

    void pageLooks_data() { look_test::addLookRows(); }
    void pageLooks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        look_test::useTheme(1, dark);
        VoucherPage voucher;
        DetailPage *page = voucher.page.get();
        page->resize(size);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QTest::qWait(50);
        {
            const QString missing =
                look_test::missingFrom(page, {u"V-12"_s, u"Ravi Traders"_s, u"708.00"_s});
            QVERIFY2(missing.isEmpty(), qPrintable(missing));
        }
        look_test::saveScreenshot(page, u"detail_page_%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                                            .arg(size.width())
                                            .arg(size.height()));
    }
};

ORVANE_TEST_MAIN(TstDetailPage)
#include "tst_detail_page.moc"
