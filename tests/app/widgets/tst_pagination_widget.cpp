#include "app/theme/theme_helper.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/input_decoration.h"
#include "app/widgets/pagination_widget_v2.h"
#include "look_test_support.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>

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

    void texts_data()
    {
        QTest::addColumn<PaginationWidgetV2::Values>("values");
        QTest::addColumn<QString>("details");
        QTest::addColumn<QString>("page");
        PaginationWidgetV2::Values second = pages(6, 1, u"25"_s, 137);
        second.from = 26;
        second.to = 50;
        QTest::newRow("second of six")
            << second << u"Showing 26 to 50 of 137 results"_s << u"Page 2 of 6"_s;
        // The server counts no pages for a list that matched nothing.
        QTest::newRow("empty list")
            << pages(0, 0) << u"Showing 0 to 0 of 0 results"_s << u"Page 1 of 1"_s;
    }
    void texts()
    {
        QFETCH(PaginationWidgetV2::Values, values);
        QFETCH(QString, details);
        QFETCH(QString, page);
        Bar b(values);
        QCOMPARE(b.bar->detailsText(), details);
        QCOMPARE(b.bar->pageText(), page);
        // On screen the same words, drawn whole: the label is as wide as they are, and ink
        // stands where the last of them ends.
        QLabel *shown = nullptr;
        for (QLabel *label : b.bar->findChildren<QLabel *>())
            shown = label->text() == details ? label : shown;
        QVERIFY(shown && shown->isVisible());
        QVERIFY(shown->width() >= QFontMetrics(shown->font()).horizontalAdvance(details));
        const QImage drawn = shown->grab().toImage();
        const QRgb paper = drawn.pixel(0, 0);
        const int tail =
            QFontMetrics(shown->font()).horizontalAdvance(details.left(details.size() - 4));
        bool inkAtTheEnd = false;
        for (int x = std::min(tail, drawn.width() - 1); x < drawn.width() && !inkAtTheEnd; ++x) {
            for (int y = 0; y < drawn.height() && !inkAtTheEnd; ++y)
                inkAtTheEnd = drawn.pixel(x, y) != paper;
        }
        QVERIFY(inkAtTheEnd);
    }

    void sizes_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("barHeight");
        QTest::addColumn<int>("arrowWidth");
        QTest::addColumn<QList<int>>("buttonWidths"); // between previous and next
        QTest::addColumn<QSize>("perPage");
        // Pages "••• 8 9 10": the ellipsis, then 40 plus 4 per digit.
        QTest::newRow("large window")
            << 1366 << 45 << 40 << QList<int>{50, 44, 44, 48} << QSize(70, 27);
        // Only the current page, a tenth of the window wide like the arrows.
        QTest::newRow("small window") << 700 << 80 << 70 << QList<int>{70} << QSize(80, 27);
    }
    void sizes()
    {
        QFETCH(int, width);
        QFETCH(int, barHeight);
        QFETCH(int, arrowWidth);
        QFETCH(QList<int>, buttonWidths);
        QFETCH(QSize, perPage);
        Bar b(pages(10, 9), width);
        QCOMPARE(b.bar->height(), barHeight);
        QCOMPARE(b.bar->previousButton()->size(), QSize(arrowWidth, 27));
        QCOMPARE(b.bar->nextButton()->size(), QSize(arrowWidth, 27));
        QList<int> widths;
        for (const QPushButton *button : b.bar->findChildren<QPushButton *>()) {
            if (button->isVisible() && button != b.bar->previousButton() &&
                button != b.bar->nextButton()) {
                QCOMPARE(button->height(), 27);
                widths.append(button->width());
            }
        }
        std::sort(widths.begin(), widths.end());
        std::sort(buttonWidths.begin(), buttonWidths.end());
        QCOMPARE(widths, buttonWidths);
        QCOMPARE(b.bar->perPageList()->size(), perPage);
        // The per-page list is the kit's list: its entries open in the kit's look.
        QVERIFY(b.bar->perPageList()->isAncestorOf(b.bar->perPage()));
    }

    void arrowsAreDrawn_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void arrowsAreDrawn()
    {
        QFETCH(bool, dark);
        useTheme(0, dark);
        Bar b(pages(6, 2));
        const QColor arrow =
            dark ? argb(0xFF9E9E9E) : ThemeHelper::withOpacity(ThemeHelper::primaryColor(), 0.5);
        for (QPushButton *button : {b.bar->previousButton(), b.bar->nextButton()}) {
            QVERIFY(button->text().isEmpty());
            const QImage glyph = button->icon().pixmap(20, 20).toImage();
            QCOMPARE(glyph.size(), QSize(20, 20));
            int inked = 0;
            for (int y = 0; y < 20; ++y) {
                for (int x = 0; x < 20; ++x) {
                    const QColor c = glyph.pixelColor(x, y);
                    inked += c.alpha() > 60 && qAbs(c.red() - arrow.red()) <= 3 &&
                                     qAbs(c.green() - arrow.green()) <= 3 &&
                                     qAbs(c.blue() - arrow.blue()) <= 3
                                 ? 1
                                 : 0;
                }
            }
            QVERIFY(inked > 0);
        }
        // Each points its way: the middle row's ink is on the side the arrow goes to.
        const auto inkSide = [](const QPushButton *button) {
            const QImage glyph = button->icon().pixmap(20, 20).toImage();
            int left = 0;
            int right = 0;
            for (int x = 0; x < 20; ++x)
                (x < 10 ? left : right) += glyph.pixelColor(x, 10).alpha();
            return right - left;
        };
        QVERIFY(inkSide(b.bar->previousButton()) < 0);
        QVERIFY(inkSide(b.bar->nextButton()) > 0);
    }

    void buttonFills_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void buttonFills()
    {
        QFETCH(bool, dark);
        useTheme(0, dark);
        Bar b(pages(10, 0));
        const QImage bar = b.bar->grab().toImage();
        const QColor behind = bar.pixelColor(b.bar->width() / 2, 1);
        const auto inside = [&](const QPushButton *button) {
            const QPoint at = button->mapTo(b.bar, QPoint(3, button->height() / 2));
            return bar.pixelColor(at);
        };
        // The other pages: white in light mode, nothing of their own in dark mode.
        const QColor other = inside(b.bar->pageButton(1));
        QCOMPARE(other.rgb(), dark ? behind.rgb() : QColor(Qt::white).rgb());
        QCOMPARE(inside(b.bar->pageButton(0)).rgb(), ThemeHelper::primaryColor().rgb());
        const QPushButton *dots = nullptr;
        for (const QPushButton *button : b.bar->findChildren<QPushButton *>())
            dots = button->isVisible() && button->text() == u"•••" ? button : dots;
        QVERIFY(dots);
        QCOMPARE(inside(dots).rgb(), dark ? argb(0xFF142438).rgb() : QColor(Qt::white).rgb());
    }

    // A page turned changes only what it changes: the buttons that stay are the ones on screen,
    // the highlight moves to the new page (drawn so, not only marked), and a button that now
    // stands for another page asks for that one.
    void aPageTurnedKeepsItsButtons()
    {
        useTheme(0, false);
        // Its first pages come to a bar on screen, as a list's first load does.
        Bar b(pages(0, 0));
        b.bar->setValues(pages(10, 0));
        const auto allShown = [&] {
            const QStringList labels = b.bar->pageLabels();
            for (const QPushButton *button : b.bar->findChildren<QPushButton *>()) {
                if (labels.contains(button->text()) && !button->isVisible())
                    return false;
            }
            return !labels.isEmpty();
        };
        QTRY_VERIFY(allShown());
        const QList<QPushButton *> before{b.bar->pageButton(0), b.bar->pageButton(1),
                                          b.bar->pageButton(9)};
        const auto fill = [&](int page) {
            const QImage bar = b.bar->grab().toImage();
            const QPushButton *button = b.bar->pageButton(page);
            return bar.pixelColor(button->mapTo(b.bar, QPoint(3, button->height() / 2))).rgb();
        };
        b.bar->setValues(pages(10, 1));
        QCOMPARE(b.bar->pageLabels().join(u' '), u"1 2 3 ••• 8 9 10"_s);
        const QList<QPushButton *> after{b.bar->pageButton(0), b.bar->pageButton(1),
                                         b.bar->pageButton(9)};
        QCOMPARE(after, before);
        QCOMPARE(fill(1), ThemeHelper::primaryColor().rgb());
        QCOMPARE(fill(0), QColor(Qt::white).rgb());

        b.bar->setValues(pages(10, 4));
        QCOMPARE(b.bar->pageLabels().join(u' '), u"4 5 6 8 9 10"_s);
        QTRY_VERIFY(allShown());
        QCOMPARE(fill(4), ThemeHelper::primaryColor().rgb());
        QCOMPARE(fill(3), QColor(Qt::white).rgb());
        QSignalSpy calls(b.bar, &PaginationWidgetV2::pageChange);
        QTest::mouseClick(b.bar->pageButton(5), Qt::LeftButton);
        QCOMPARE(lastCall(calls), qMakePair(5, 25));
        QTest::mouseClick(b.bar->pageButton(7), Qt::LeftButton);
        QCOMPARE(lastCall(calls), qMakePair(7, 25));
    }

    // The theme changed under an open bar: the per-page list takes the new theme's fill, so its
    // text, which follows the theme, never stands light on white.
    void perPageListFollowsTheTheme()
    {
        useTheme(0, false);
        Bar b(pages(10, 0));
        const auto fill = [&] { return b.bar->perPageList()->box()->decoration().fillColor(); };
        QCOMPARE(fill(), QColor(Qt::white));
        useTheme(0, true);
        QTRY_COMPARE(fill(), ThemeHelper::colors().page(true).bgColor);
        useTheme(0, false);
        QTRY_COMPARE(fill(), QColor(Qt::white));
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
        {
            const QString missing = look_test::missingFrom(&b.window, {u"240"_s});
            QVERIFY2(missing.isEmpty(), qPrintable(missing));
        }
        saveScreenshot(&b.window,
                       u"pagination_%1_%2"_s.arg(dark ? u"dark"_s : u"light"_s).arg(width));
    }
};

ORVANE_TEST_MAIN(TestPaginationWidget)

#include "tst_pagination_widget.moc"
