#include "app/widgets/pagination_widget_v2.h"
#include "look_test_support.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace look_test;

namespace {

// A bar in a shown window of the given width.
struct Bar
{
    explicit Bar(const PaginationWidgetV2::Values &values, int width = 1366)
    {
        bar = new PaginationWidgetV2(&window);
        bar->setValues(values);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(bar);
        layout->addStretch(1);
        window.resize(width, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    QWidget window;
    PaginationWidgetV2 *bar = nullptr;
};

PaginationWidgetV2::Values pages(int totalPages, int currentPage, const QString &limit = u"25"_s,
                                 qint64 totalDocs = 0)
{
    PaginationWidgetV2::Values values;
    values.totalPages = totalPages;
    values.currentPage = currentPage;
    values.limit = limit;
    values.totalDocs = totalDocs;
    return values;
}

QPair<int, int> lastCall(const QSignalSpy &spy)
{
    return {spy.last().at(0).toInt(), spy.last().at(1).toInt()};
}

} // namespace

class TestPaginationWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { Container::reset(); }

    void pageWindow_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("c");
        QTest::addColumn<QString>("labels");
        QTest::newRow("n10 c0") << 10 << 0 << u"1 2 3 ••• 8 9 10"_s;
        QTest::newRow("n10 c2") << 10 << 2 << u"2 3 4 ••• 8 9 10"_s;
        QTest::newRow("n10 c4: the middle has its own button") << 10 << 4 << u"4 5 6 8 9 10"_s;
        QTest::newRow("n10 c7") << 10 << 7 << u"••• 7 8 9 10"_s;
        QTest::newRow("n10 c9") << 10 << 9 << u"••• 8 9 10"_s;
        QTest::newRow("n7 c0: page 4 hidden, no ellipsis") << 7 << 0 << u"1 2 3 5 6 7"_s;
        QTest::newRow("n5: every page whatever c") << 5 << 3 << u"1 2 3 4 5"_s;
        QTest::newRow("n6") << 6 << 0 << u"1 2 3 4 5 6"_s;
        QTest::newRow("no pages") << 0 << 0 << QString();
    }
    void pageWindow()
    {
        QFETCH(int, n);
        QFETCH(int, c);
        QFETCH(QString, labels);
        Bar b(pages(n, c));
        QCOMPARE(b.bar->pageLabels().join(u' '), labels);
        if (n > 0)
            QCOMPARE(b.bar->pageButton(c)->property("themeVariant").toString(), u"current"_s);
    }

    void smallWindowShowsOnlyTheCurrentPage()
    {
        Bar b(pages(10, 4), 700);
        QCOMPARE(b.bar->pageLabels(), QStringList{u"5"_s});
        b.window.resize(1366, 300);
        QTRY_COMPARE(b.bar->pageLabels().join(u' '), u"4 5 6 8 9 10"_s);
    }

    void perPageList_data()
    {
        QTest::addColumn<QString>("limit");
        QTest::addColumn<QString>("shown");
        QTest::newRow("25") << u"25"_s << u"25"_s;
        QTest::newRow("1000") << u"1000"_s << u"1000"_s;
        QTest::newRow("137 after All") << u"137"_s << u"All"_s;
    }
    void perPageList()
    {
        QFETCH(QString, limit);
        QFETCH(QString, shown);
        Bar b(pages(6, 0, limit, 137));
        QCOMPARE(b.bar->perPage()->currentText(), shown);
    }

    void choosingASizeReturnsToTheFirstPage_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("size");
        QTest::newRow("All with 137 records") << u"All"_s << 137;
        QTest::newRow("100 on page 3") << u"100"_s << 100;
    }
    void choosingASizeReturnsToTheFirstPage()
    {
        QFETCH(QString, choice);
        QFETCH(int, size);
        Bar b(pages(6, 2, u"25"_s, 137));
        QSignalSpy calls(b.bar, &PaginationWidgetV2::pageChange);
        Q_EMIT b.bar->perPage()->activated(int(PaginationWidgetV2::limitChoices().indexOf(choice)));
        QCOMPARE(calls.size(), 1);
        QCOMPARE(lastCall(calls), qMakePair(0, size));
    }

    void previousAndNext()
    {
        ToastRecorder toasts;
        Bar b(pages(6, 5, u"25"_s, 137));
        QSignalSpy calls(b.bar, &PaginationWidgetV2::pageChange);
        // On the last page next warns and does not call back.
        QTest::mouseClick(b.bar->nextButton(), Qt::LeftButton);
        QCOMPARE(calls.size(), 0);
        QCOMPARE(toasts.size(), 1);
        QVERIFY(toasts.contains(AlertType::warning, u"Maximum page limit reached"_s));
        QTest::mouseClick(b.bar->previousButton(), Qt::LeftButton);
        QCOMPARE(lastCall(calls), qMakePair(4, 25));
        // The current page's button reloads it.
        QTest::mouseClick(b.bar->pageButton(5), Qt::LeftButton);
        QCOMPARE(lastCall(calls), qMakePair(5, 25));

        b.bar->setValues(pages(6, 0, u"25"_s, 137));
        calls.clear();
        QTest::mouseClick(b.bar->previousButton(), Qt::LeftButton);
        QCOMPARE(calls.size(), 0);
        QTest::mouseClick(b.bar->nextButton(), Qt::LeftButton);
        QCOMPARE(lastCall(calls), qMakePair(1, 25));
    }

    void longPressGoesToTheEnds()
    {
        Bar b(pages(6, 2, u"50"_s, 300));
        QSignalSpy calls(b.bar, &PaginationWidgetV2::pageChange);
        QTest::mousePress(b.bar->nextButton(), Qt::LeftButton);
        QTRY_COMPARE(calls.size(), 1);
        QTest::mouseRelease(b.bar->nextButton(), Qt::LeftButton);
        QCOMPARE(calls.size(), 1); // the release is no tap
        QCOMPARE(lastCall(calls), qMakePair(5, 50));
        QTest::mousePress(b.bar->previousButton(), Qt::LeftButton);
        QTRY_COMPARE(calls.size(), 2);
        QTest::mouseRelease(b.bar->previousButton(), Qt::LeftButton);
        QCOMPARE(lastCall(calls), qMakePair(0, 50));
    }

    void noPagesDoesNothing()
    {
        ToastRecorder toasts;
        Bar b(pages(0, 0));
        QSignalSpy calls(b.bar, &PaginationWidgetV2::pageChange);
        QTest::mouseClick(b.bar->nextButton(), Qt::LeftButton);
        QTest::mouseClick(b.bar->previousButton(), Qt::LeftButton);
        b.bar->lastPage();
        QCOMPARE(calls.size(), 0);
        QVERIFY(toasts.isEmpty());
    }

    void texts()
    {
        PaginationWidgetV2::Values values = pages(6, 1, u"25"_s, 137);
        values.from = 26;
        values.to = 50;
        Bar b(values);
        QCOMPARE(b.bar->detailsText(), u"Showing 26 to 50 of 137 results"_s);
        QCOMPARE(b.bar->pageText(), u"Page 2 of 6"_s);
    }

    void screenshots_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("width");
        QTest::newRow("light 1366") << false << 1366;
        QTest::newRow("dark 1366") << true << 1366;
        QTest::newRow("light 700") << false << 700;
        QTest::newRow("dark 700") << true << 700;
    }
    void screenshots()
    {
        QFETCH(bool, dark);
        QFETCH(int, width);
        useTheme(0, dark);
        PaginationWidgetV2::Values values = pages(10, 3, u"25"_s, 240);
        values.from = 76;
        values.to = 100;
        Bar b(values, width);
        saveScreenshot(&b.window,
                       u"pagination_%1_%2"_s.arg(dark ? u"dark"_s : u"light"_s).arg(width));
    }
};

ORVANE_TEST_MAIN(TestPaginationWidget)

#include "tst_pagination_widget.moc"
