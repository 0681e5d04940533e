#include "app/core/rx.h"
#include "app/widgets/busy_overlay.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/tile_grid.h"
#include "support/test_main.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTest>

#include <numeric>

using namespace Qt::StringLiterals;

namespace {

QLabel *label(const QString &text)
{
    auto *tile = new QLabel(text);
    tile->setObjectName(text);
    return tile;
}

} // namespace

// The virtualised grid of the kit and the busy layer that covers part of a screen.
class TestTileGrid : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Tens of thousands of records cost one screenful of tiles, in their places, four to a
    // row of square cells; scrolling builds the rows that come into view and drops the others.
    void onlyTheRowsInViewExist()
    {
        RxList<int> numbers;
        QList<int> all(50000);
        std::iota(all.begin(), all.end(), 0);
        numbers.assign(all);
        int made = 0;
        TileGrid grid;
        grid.resize(420, 300);
        grid.setColumns(4);
        grid.setSpacing(10);
        grid.follow<int>(
            numbers,
            [&made](const int &n, qsizetype) -> QWidget * {
                ++made;
                return label(QString::number(n));
            },
            TileGrid::Rebuild::onEveryChange);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        const QList<QWidget *> first = grid.builtTiles();
        QVERIFY(!first.isEmpty());
        QVERIFY(first.size() <= 4 * 5);
        QCOMPARE(made, first.size());
        const QRect cell = grid.cellRect(5);
        QCOMPARE(cell.width(), cell.height());
        QCOMPARE(cell.topLeft(), QPoint(cell.width() + 10, cell.height() + 10));
        QCOMPARE(grid.tileAt(5)->geometry(), cell);
        QCOMPARE(grid.contentHeight(), 12500 * (cell.height() + 10) - 10);

        grid.scrollToEnd();
        QVERIFY(grid.tileAt(49999));
        QVERIFY(!grid.tileAt(0));
        QVERIFY(grid.builtTiles().size() <= 4 * 5);
        QCOMPARE(qobject_cast<QLabel *>(grid.tileAt(49999))->text(), u"49999"_s);
    }

    // A new page goes out with only the tiles in view; the row either side is built on the turn
    // after that frame, so a wheel step onto it builds nothing. A change that comes before that
    // turn builds no row of the page it replaces.
    void rowsEitherSideFollowTheFrame_data()
    {
        QTest::addColumn<bool>("ownHeights");
        QTest::addColumn<int>("scrolledRows");
        QTest::newRow("square cells, at the top") << false << 0;
        QTest::newRow("square cells, scrolled") << false << 3;
        QTest::newRow("row heights, scrolled") << true << 3;
    }
    void rowsEitherSideFollowTheFrame()
    {
        QFETCH(bool, ownHeights);
        QFETCH(int, scrolledRows);
        RxList<int> numbers;
        QList<int> all(400);
        std::iota(all.begin(), all.end(), 0);
        numbers.assign(all);
        TileGrid grid;
        grid.resize(400, 300);
        grid.setColumns(4);
        if (ownHeights)
            grid.setRowHeight([](qsizetype) { return 70; });
        QList<qsizetype> made;
        grid.follow<int>(
            numbers,
            [&made](const int &n, qsizetype index) -> QWidget * {
                made.append(index);
                return label(QString::number(n));
            },
            TileGrid::Rebuild::onEveryChange);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QScrollBar *bar = grid.verticalScrollBar();
        bar->setValue(grid.cellRect(scrolledRows * 4).top());
        const QRect view(0, bar->value(), grid.viewport()->width(), grid.viewport()->height());
        const auto inView = [&](qsizetype index) { return grid.cellRect(index).intersects(view); };
        const auto turn = [&grid] { QCoreApplication::sendPostedEvents(&grid, QEvent::MetaCall); };

        int pages = 0;
        const auto newPage = [&] {
            made.clear();
            numbers.replace(0, -++pages);
            turn();
        };
        newPage();
        QVERIFY(!made.isEmpty());
        for (qsizetype index : made)
            QVERIFY2(inView(index), qPrintable(QString::number(index)));
        QCOMPARE(grid.builtTiles().size(), made.size());
        const qsizetype below = (made.last() / 4 + 1) * 4;
        QVERIFY(!grid.tileAt(below));

        // Another page before the frame: the rows either side wait for its frame.
        grid.viewport()->repaint();
        newPage();
        for (qsizetype index : made)
            QVERIFY(inView(index));

        grid.viewport()->repaint();
        turn();
        for (qsizetype index = below; index < below + 4; ++index)
            QVERIFY(grid.tileAt(index));
        if (scrolledRows > 0)
            QVERIFY(grid.tileAt(scrolledRows * 4 - 1));
        const qsizetype builtBefore = made.size();
        bar->setValue(bar->value() + grid.cellRect(below).height());
        for (qsizetype index = below; index < below + 4; ++index)
            QVERIFY(grid.tileAt(index) && grid.tileAt(index)->isVisible());
        QCOMPARE(made.size(), builtBefore);
    }

    // A list that changes in place is read again on the next turn, once; a list whose lines
    // keep their own values is rebuilt only when lines come or go, so a tile being typed into
    // stays.
    void rebuildsAsTheListAsks_data()
    {
        QTest::addColumn<bool>("everyChange");
        QTest::newRow("on every change") << true;
        QTest::newRow("on count change") << false;
    }
    void rebuildsAsTheListAsks()
    {
        QFETCH(bool, everyChange);
        RxList<QString> lines;
        lines.assign({u"a"_s, u"b"_s});
        TileGrid grid;
        grid.resize(300, 400);
        grid.setRowHeight([](qsizetype row) { return row == 0 ? 60 : 40; });
        int made = 0;
        grid.follow<QString>(
            lines,
            [&made](const QString &text, qsizetype) -> QWidget * {
                ++made;
                return label(text);
            },
            everyChange ? TileGrid::Rebuild::onEveryChange : TileGrid::Rebuild::onCountChange);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QCOMPARE(grid.cellRect(1), QRect(0, 60, grid.viewport()->width(), 40));
        QPointer<QWidget> before = grid.tileAt(0);
        made = 0;
        lines.replace(0, u"c"_s);
        lines.replace(1, u"d"_s);
        QCOMPARE(made, 0);
        QCoreApplication::processEvents();
        if (everyChange) {
            QCOMPARE(made, 2);
            QVERIFY(!before);
            QCOMPARE(qobject_cast<QLabel *>(grid.tileAt(0))->text(), u"c"_s);
        } else {
            QCOMPARE(made, 0);
            QCOMPARE(grid.tileAt(0), before.data());
        }
        lines.append(u"e"_s);
        QCoreApplication::processEvents();
        QVERIFY(grid.tileAt(2));
        QCOMPARE(qobject_cast<QLabel *>(grid.tileAt(2))->text(), u"e"_s);
    }

    // With a refill, a change of the list refills the tiles in view where they stand and makes
    // none; a shorter list hides the tiles it no longer needs, and a longer one, or a scroll,
    // refills those hidden before it makes any. A tile the refill refuses is made anew.
    void keptTilesAreRefilled()
    {
        RxList<int> numbers;
        QList<int> all(400);
        std::iota(all.begin(), all.end(), 0);
        numbers.assign(all);
        TileGrid grid;
        grid.resize(400, 300);
        grid.setColumns(4);
        grid.setRowHeight([](qsizetype) { return 70; });
        int made = 0;
        QList<int> refused;
        grid.setRefill([&](QWidget *tile, qsizetype index) {
            const int n = numbers.at(index);
            if (refused.contains(n))
                return false;
            qobject_cast<QLabel *>(tile)->setText(QString::number(n));
            return true;
        });
        grid.follow<int>(
            numbers,
            [&made](const int &n, qsizetype) -> QWidget * {
                ++made;
                return label(QString::number(n));
            },
            TileGrid::Rebuild::onEveryChange);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        // The change applied, its frame painted and the rows either side built after it.
        const auto turn = [&grid] {
            QCoreApplication::processEvents();
            grid.viewport()->repaint();
            QCoreApplication::processEvents();
        };
        const auto shown = [&grid] {
            QStringList texts;
            for (QWidget *tile : grid.builtTiles()) {
                if (tile->isVisible())
                    texts.append(qobject_cast<QLabel *>(tile)->text());
            }
            return texts;
        };
        const auto numbersFrom = [](int first, int count) {
            QStringList texts;
            for (int n = first; n < first + count; ++n)
                texts.append(QString::number(n));
            return texts;
        };
        turn();
        const QList<QWidget *> before = grid.builtTiles();
        const qsizetype built = before.size();
        QVERIFY(built >= 8);

        made = 0;
        for (int &n : all)
            n += 1000;
        numbers.assign(all);
        turn();
        QCOMPARE(made, 0);
        const QList<QWidget *> after = grid.builtTiles();
        QCOMPARE(QSet<QWidget *>(after.begin(), after.end()),
                 QSet<QWidget *>(before.begin(), before.end()));
        QCOMPARE(shown(), numbersFrom(1000, int(built)));
        QCOMPARE(grid.tileAt(3)->geometry(), grid.cellRect(3));

        numbers.assign({7, 8, 9});
        turn();
        QCOMPARE(made, 0);
        QCOMPARE(shown(), numbersFrom(7, 3));
        QCOMPARE(grid.builtTiles().size(), 3);
        for (QWidget *tile : before)
            QVERIFY(grid.builtTiles().contains(tile) || tile->isHidden());

        numbers.assign(all);
        turn();
        QCOMPARE(made, 0);
        QCOMPARE(shown(), numbersFrom(1000, int(built)));

        // Down the list a row more is in view or beside it than at the top: at most that is
        // made; from then on a scroll makes none.
        QScrollBar *bar = grid.verticalScrollBar();
        bar->setValue(grid.cellRect(40).top());
        turn();
        QVERIFY(!grid.tileAt(0));
        const qsizetype scrolled = grid.builtTiles().size();
        QVERIFY(made <= scrolled - built);
        made = 0;
        for (const qsizetype index : {200, 320, 40}) {
            bar->setValue(grid.cellRect(index).top());
            turn();
            QCOMPARE(qobject_cast<QLabel *>(grid.tileAt(index))->text(),
                     QString::number(1000 + index));
            QCOMPARE(qobject_cast<QLabel *>(grid.tileAt(index + 3))->text(),
                     QString::number(1003 + index));
        }
        QCOMPARE(made, 0);

        // A tile of another kind for this record: the kept one goes, a new one is made.
        made = 0;
        refused = {1041};
        QPointer<QWidget> kept = grid.tileAt(41);
        numbers.replace(40, 2040);
        turn();
        QCOMPARE(made, 1);
        QVERIFY(!kept);
        QCOMPARE(qobject_cast<QLabel *>(grid.tileAt(40))->text(), u"2040"_s);
        QCOMPARE(qobject_cast<QLabel *>(grid.tileAt(41))->text(), u"1041"_s);
        QVERIFY(grid.tileAt(41)->isVisible());
        QCOMPARE(grid.builtTiles().size(), scrolled);
    }

    // A tap anywhere in a tile names the tile; scrolling to the end waits for the lines still
    // to be built.
    void tapsAndTheEnd()
    {
        RxList<int> numbers;
        TileGrid grid;
        grid.resize(300, 200);
        grid.setRowHeight([](qsizetype) { return 50; });
        grid.follow<int>(
            numbers, [](const int &n, qsizetype) -> QWidget * { return label(QString::number(n)); },
            TileGrid::Rebuild::onCountChange);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        for (int i = 0; i < 10; ++i)
            numbers.append(i);
        grid.scrollToEnd();
        QCoreApplication::processEvents();
        QCOMPARE(grid.verticalScrollBar()->value(), grid.verticalScrollBar()->maximum());
        QVERIFY(grid.verticalScrollBar()->maximum() > 0);
        QWidget *last = grid.tileAt(9);
        QVERIFY(last && last->isVisible());
        QWidget *tapped = nullptr;
        connect(&grid, &TileGrid::tileTapped, &grid, [&tapped](QWidget *tile) { tapped = tile; });
        QTest::mouseClick(last, Qt::LeftButton);
        QCOMPARE(tapped, last);
    }

    // A tile lives as long as its record: whatever the window goes through between a press on
    // a tile's button and its release (a picture taken, a resize, the columns changed, the rows
    // either side built), the release lands on the same button and clicks it.
    void aTileOutlivesWhatHappensBetweenPressAndRelease_data()
    {
        QTest::addColumn<QString>("between");
        QTest::newRow("a picture of the window") << u"grab"_s;
        QTest::newRow("a taller window") << u"taller"_s;
        QTest::newRow("a narrower window") << u"narrower"_s;
        QTest::newRow("a column more") << u"columns"_s;
        QTest::newRow("the rows either side built") << u"turn"_s;
        QTest::newRow("the list read again") << u"list"_s;
        QTest::newRow("the list read again, tiles refilled") << u"refilled"_s;
    }
    void aTileOutlivesWhatHappensBetweenPressAndRelease()
    {
        QFETCH(QString, between);
        RxList<int> numbers;
        QList<int> all(40);
        std::iota(all.begin(), all.end(), 0);
        numbers.assign(all);
        QWidget window;
        auto *grid = new TileGrid;
        ui::setLayout(&window, ui::column({grid}));
        grid->setColumns(2);
        grid->setRowHeight([](qsizetype) { return 60; });
        int clicks = 0;
        grid->follow<int>(
            numbers,
            [&clicks](const int &n, qsizetype) -> QWidget * {
                auto *button = new QPushButton(QString::number(n));
                QObject::connect(button, &QPushButton::clicked, button, [&clicks] { ++clicks; });
                return button;
            },
            TileGrid::Rebuild::onEveryChange);
        if (between == u"refilled")
            grid->setRefill([&numbers](QWidget *tile, qsizetype index) {
                qobject_cast<QPushButton *>(tile)->setText(QString::number(numbers.at(index)));
                return true;
            });
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QPointer<QWidget> pressed = grid->tileAt(1);
        QVERIFY(pressed);
        QTest::mousePress(pressed, Qt::LeftButton);
        if (between == u"grab")
            (void)window.grab();
        else if (between == u"taller")
            window.resize(400, 500);
        else if (between == u"narrower")
            window.resize(300, 300);
        else if (between == u"columns")
            grid->setColumns(3);
        else if (between == u"list" || between == u"refilled")
            numbers.replace(1, 100);
        QCoreApplication::processEvents();
        QVERIFY(pressed);
        QCOMPARE(grid->tileAt(1), pressed.data());
        QTest::mouseRelease(pressed, Qt::LeftButton);
        QCOMPARE(clicks, 1);
        // The change waited for the release, no longer.
        QCoreApplication::processEvents();
        QCOMPARE(qobject_cast<QPushButton *>(grid->tileAt(1))->text(),
                 between == u"list" || between == u"refilled" ? u"100"_s : u"1"_s);
    }

    // A layer over part of a screen keeps the keyboard out of what it covers and leaves a
    // field outside it (a scanner's code field in the bar above) its focus. When the work ends
    // the covered field has its focus back, so the next scan is not typed into nothing; a
    // focus the screen moved meanwhile stays where the screen put it.
    void busyLayerTakesTheFocusOnlyFromWhatItCovers_data()
    {
        QTest::addColumn<bool>("focusCovered");
        QTest::newRow("focus in the covered part") << true;
        QTest::newRow("focus outside it") << false;
    }
    void busyLayerTakesTheFocusOnlyFromWhatItCovers()
    {
        QFETCH(bool, focusCovered);
        QWidget window;
        auto *bar = new QLineEdit;
        auto *covered = new QLineEdit;
        QWidget *body = ui::widget(ui::column({covered}));
        ui::setLayout(&window, ui::column({bar, body}));
        Rx<bool> busy{false};
        BusyOverlay *layer = BusyOverlay::follow(body, busy);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QLineEdit *typing = focusCovered ? covered : bar;
        typing->setFocus();
        QTRY_VERIFY(typing->hasFocus());
        busy.set(true);
        QCOMPARE(layer->hasFocus(), focusCovered);
        QCOMPARE(bar->hasFocus(), !focusCovered);
        QTest::keyClicks(QApplication::focusWidget(), u"12"_s);
        QCOMPARE(covered->text(), QString());
        QCOMPARE(bar->text(), focusCovered ? QString() : u"12"_s);

        busy.set(false);
        QVERIFY(typing->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), u"3"_s);
        QCOMPARE(typing->text(), focusCovered ? u"3"_s : u"123"_s);

        busy.set(true);
        bar->setFocus();
        busy.set(false);
        QVERIFY(bar->hasFocus());
    }
};

ORVANE_TEST_MAIN(TestTileGrid)
#include "tst_tile_grid.moc"
