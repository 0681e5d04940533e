#include "app/widgets/kanban_board.h"
#include "app/widgets/tile_grid.h"
#include "support/test_main.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr int kanbanCardHeight = 60;

// A move of the pointer with the left button held, as the widget under a drag receives it.
inline void kanbanHeldMove(QWidget *grip, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, grip->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(grip, &move);
}

// A board of `columns` columns of `cards` cards each; a card is its title, an "edit" button
// and a handle.
struct KanbanFixture
{
    KanbanBoard board;
    int made = 0;

    KanbanFixture(int columns, qsizetype cards, QSize size = {900, 500})
    {
        board.resize(size);
        board.setColumnWidth(200);
        board.setFactories([](int column) { return new QLabel(u"Column %1"_s.arg(column)); },
                           [this](int column, qsizetype index) {
                               ++made;
                               auto *card = new QFrame;
                               auto *row = new QHBoxLayout(card);
                               row->addWidget(new QLabel(u"%1/%2"_s.arg(column).arg(index)), 1);
                               auto *edit = new QPushButton(u"edit"_s);
                               edit->setObjectName(u"edit"_s);
                               row->addWidget(edit);
                               auto *handle = new QLabel(u"::"_s);
                               handle->setObjectName(u"handle"_s);
                               row->addWidget(handle);
                               return KanbanBoard::Card{card, handle};
                           },
                           [](int, qsizetype) { return kanbanCardHeight; });
        board.setColumns(columns);
        for (int c = 0; c < columns; ++c)
            board.setCardCount(c, cards);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        QCoreApplication::processEvents();
    }

    QWidget *card(int column, qsizetype index) const { return board.cardAt(column, index); }

    // A point of the board where a drop lands: in `column`, before card `slot` of its list.
    QPoint dropPoint(int column, qsizetype slot) const
    {
        TileGrid *cards = board.cardsOf(column);
        const int scroll = cards->verticalScrollBar()->value();
        const int y = slot < cards->count() ? cards->cellRect(slot).top() - scroll + 2
                                            : cards->cellRect(cards->count() - 1).bottom() -
                                                  scroll + KanbanBoard::cardGap;
        return cards->viewport()->mapTo(&board, QPoint(40, y));
    }

    // Presses `grip` and moves in steps to `to` (the board's coordinates), then lets go.
    void drag(QWidget *grip, QPoint to)
    {
        const QPoint start = grip->rect().center();
        QTest::mousePress(grip, Qt::LeftButton, {}, start);
        const QPoint from = grip->mapTo(&board, start);
        for (int step = 1; step <= 4; ++step) {
            const QPoint at = from + (to - from) * step / 4;
            kanbanHeldMove(grip, grip->mapFrom(&board, at));
        }
        QTest::mouseRelease(grip, Qt::LeftButton, {}, grip->mapFrom(&board, to));
    }
};

} // namespace

// The shared kanban board: cards made only in view, dragged between columns and reordered by
// their handles, busy columns, and the row's scroll the owner sets.
class TestKanbanBoard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A column of 500 cards makes the cards of its view, not of its list; scrolling makes
    // those that come into view.
    void onlyTheCardsInViewAreMade()
    {
        KanbanFixture b(2, 500);
        QVERIFY(b.made > 0);
        QVERIFY2(b.made < 2 * 20, qPrintable(QString::number(b.made)));
        QVERIFY(b.card(0, 0));
        QVERIFY(!b.card(0, 400));
        TileGrid *cards = b.board.cardsOf(0);
        cards->verticalScrollBar()->setValue(cards->cellRect(400).top());
        QCoreApplication::processEvents();
        QVERIFY(b.card(0, 400));
        QVERIFY(!b.card(0, 0));
    }

    void drops_data()
    {
        QTest::addColumn<int>("fromColumn");
        QTest::addColumn<int>("fromIndex");
        QTest::addColumn<QString>("grip"); // "card", "handle" or "edit"
        QTest::addColumn<int>("toColumn"); // -1: below the columns, outside any
        QTest::addColumn<int>("toSlot");
        QTest::addColumn<int>("busyColumn");
        QTest::addColumn<QString>("expected"); // "moved a b c", "reordered a b c" or ""

        QTest::newRow("card onto another column")
            << 0 << 2 << u"card"_s << 1 << 1 << -1 << u"moved 0 2 1"_s;
        QTest::newRow("card onto an empty column")
            << 1 << 0 << u"card"_s << 2 << 0 << -1 << u"moved 1 0 2"_s;
        QTest::newRow("card onto its own column")
            << 0 << 1 << u"card"_s << 0 << 4 << -1 << QString();
        QTest::newRow("card outside any column")
            << 0 << 1 << u"card"_s << -1 << 0 << -1 << QString();
        QTest::newRow("card onto a busy column") << 0 << 1 << u"card"_s << 1 << 0 << 1 << QString();
        QTest::newRow("button pressed and dragged")
            << 0 << 1 << u"edit"_s << 1 << 0 << -1 << QString();
        QTest::newRow("handle down the column")
            << 0 << 1 << u"handle"_s << 0 << 4 << -1 << u"reordered 0 1 4"_s;
        QTest::newRow("handle to the column's end")
            << 0 << 1 << u"handle"_s << 0 << 5 << -1 << u"reordered 0 1 5"_s;
        QTest::newRow("handle up to the top")
            << 0 << 3 << u"handle"_s << 0 << 0 << -1 << u"reordered 0 3 0"_s;
        QTest::newRow("handle onto its own place")
            << 0 << 2 << u"handle"_s << 0 << 3 << -1 << QString();
        // A reorder stays in its column: let go over another, it lands at the same height in
        // its own.
        QTest::newRow("handle over another column")
            << 0 << 0 << u"handle"_s << 1 << 3 << -1 << u"reordered 0 0 3"_s;
    }

    void drops()
    {
        QFETCH(int, fromColumn);
        QFETCH(int, fromIndex);
        QFETCH(QString, grip);
        QFETCH(int, toColumn);
        QFETCH(int, toSlot);
        QFETCH(int, busyColumn);
        QFETCH(QString, expected);

        KanbanFixture b(3, 5);
        b.board.setCardCount(2, 0);
        QSignalSpy moved(&b.board, &KanbanBoard::cardMoved);
        QSignalSpy reordered(&b.board, &KanbanBoard::cardReordered);
        QSignalSpy tapped(&b.board, &KanbanBoard::cardTapped);
        QWidget *card = b.card(fromColumn, fromIndex);
        QVERIFY(card);
        QWidget *grab =
            grip == u"card"_s ? card->findChild<QLabel *>() : card->findChild<QWidget *>(grip);
        QVERIFY(grab);
        const QPoint to = toColumn < 0 ? QPoint(b.board.width() - 20, b.board.height() - 5)
                          : toColumn == 2
                              ? b.board.cardsOf(2)->viewport()->mapTo(&b.board, QPoint(40, 20))
                              : b.dropPoint(toColumn, toSlot);
        if (busyColumn >= 0)
            b.board.setColumnBusy(busyColumn, true);
        b.drag(grab, to);

        QStringList got;
        for (const QList<QVariant> &m : moved)
            got.append(u"moved %1 %2 %3"_s.arg(m[0].toInt()).arg(m[1].toInt()).arg(m[2].toInt()));
        for (const QList<QVariant> &r : reordered)
            got.append(
                u"reordered %1 %2 %3"_s.arg(r[0].toInt()).arg(r[1].toInt()).arg(r[2].toInt()));
        QCOMPARE(got.join(u';'), expected);
        // A drag is never also a tap, and it leaves no copy or line behind.
        if (grip != u"edit"_s)
            QCOMPARE(tapped.size(), 0);
        QVERIFY(!b.board.isDragging());
        QVERIFY(!b.board.findChild<QLabel *>(u"kanbanDragCopy"_s));
    }

    // While the pointer moves, the reorder's place and the move's column are known (what the
    // line shows); a press and release without a move is the card's tap.
    void dragInProgressAndTap()
    {
        KanbanFixture b(3, 5);
        QPointer<QWidget> handle = b.card(0, 1)->findChild<QWidget *>(u"handle"_s);
        QTest::mousePress(handle, Qt::LeftButton, {}, handle->rect().center());
        kanbanHeldMove(handle, handle->mapFrom(&b.board, b.dropPoint(0, 4)));
        QVERIFY(b.board.isDragging());
        QCOMPARE(b.board.dropColumn(), 0);
        QCOMPARE(b.board.dropSlot(), 4);
        QVERIFY(b.board.findChild<QLabel *>(u"kanbanDragCopy"_s));
        // The list changing under the drag ends it without a drop; the card pressed is made
        // anew with the others.
        b.board.setCardCount(0, 5);
        QVERIFY(!b.board.isDragging());
        QVERIFY(!b.board.findChild<QLabel *>(u"kanbanDragCopy"_s));
        QSignalSpy reordered(&b.board, &KanbanBoard::cardReordered);
        QTest::mouseRelease(handle ? handle.get() : b.board.viewport(), Qt::LeftButton);
        QCOMPARE(reordered.size(), 0);

        QSignalSpy tapped(&b.board, &KanbanBoard::cardTapped);
        QWidget *title = b.card(1, 3)->findChild<QLabel *>();
        QTest::mouseClick(title, Qt::LeftButton, {}, title->rect().center());
        QCOMPARE(tapped.size(), 1);
        QCOMPARE(tapped.at(0).at(0).toInt(), 1);
        QCOMPARE(tapped.at(0).at(1).toLongLong(), 3);
    }

    // A card dragged to another column follows the pointer as the owner's drag image when one
    // is given, as the card itself otherwise and while it is reordered by its handle.
    void dragImage_data()
    {
        QTest::addColumn<bool>("withFactory");
        QTest::addColumn<bool>("byHandle");
        QTest::addColumn<int>("width");
        QTest::newRow("owner's image") << true << false << 380;
        QTest::newRow("no image given") << false << false << 200;
        QTest::newRow("a reorder") << true << true << 200;
    }
    void dragImage()
    {
        QFETCH(bool, withFactory);
        QFETCH(bool, byHandle);
        QFETCH(int, width);
        KanbanFixture b(3, 5);
        int asked = 0;
        if (withFactory) {
            b.board.setDragImageFactory([&asked](int column, qsizetype index) {
                ++asked;
                auto *image = new QLabel(u"image %1/%2"_s.arg(column).arg(index));
                image->setFixedWidth(380);
                return image;
            });
        }
        QWidget *card = b.card(0, 1);
        QWidget *grip = byHandle ? card->findChild<QWidget *>(u"handle"_s)
                                 : static_cast<QWidget *>(card->findChild<QLabel *>());
        QTest::mousePress(grip, Qt::LeftButton, {}, grip->rect().center());
        kanbanHeldMove(grip,
                       grip->mapFrom(&b.board, byHandle ? b.dropPoint(0, 4) : b.dropPoint(2, 0)));
        QVERIFY(b.board.isDragging());
        auto *copy = b.board.findChild<QLabel *>(u"kanbanDragCopy"_s);
        QVERIFY(copy);
        QCOMPARE(copy->width(), width);
        QCOMPARE(copy->height(), card->height());
        QCOMPARE(asked, withFactory && !byHandle ? 1 : 0);
        QTest::mouseRelease(grip, Qt::LeftButton);
    }

    // The owner is told a card's drag to another column began and ended (a reorder is not
    // such a drag), to show the card's place.
    void draggedCardIsTold()
    {
        KanbanFixture b(3, 5);
        QSignalSpy told(&b.board, &KanbanBoard::cardDragged);
        QWidget *title = b.card(0, 1)->findChild<QLabel *>();
        b.drag(title, b.dropPoint(2, 0));
        QCOMPARE(told.size(), 2);
        QCOMPARE(told.at(0), (QVariantList{0, qsizetype(1), true}));
        QCOMPARE(told.at(1), (QVariantList{0, qsizetype(1), false}));
        told.clear();
        b.drag(b.card(1, 0)->findChild<QWidget *>(u"handle"_s), b.dropPoint(1, 4));
        QCOMPARE(told.size(), 0);
    }

    // A busy column shows its loading indicator in place of the cards, the others their cards;
    // done, its cards come back.
    void busyColumn()
    {
        KanbanFixture b(3, 5);
        b.board.setColumnBusy(1, true);
        const auto shown = [&b](int column) {
            return b.board.columnWidget(column)->findChild<QStackedWidget *>()->currentWidget();
        };
        QCOMPARE(shown(1)->objectName(), u"kanbanColumnBusy"_s);
        QCOMPARE(shown(0)->objectName(), u"kanbanCards"_s);
        QVERIFY(b.board.isColumnBusy(1));
        b.board.setColumnBusy(1, false);
        QCOMPARE(shown(1)->objectName(), u"kanbanCards"_s);
    }

    // The owner puts the row back where the user had scrolled it once the columns are made
    // anew; an offset past the end stops at the end.
    void scrollOffsetIsSettable()
    {
        KanbanFixture b(10, 3, {800, 400});
        b.board.setScrollOffset(300);
        QCOMPARE(b.board.scrollOffset(), 300);
        b.board.setColumns(10);
        b.board.setScrollOffset(300);
        QCOMPARE(b.board.scrollOffset(), 300);
        b.board.setScrollOffset(100000);
        const int end = 10 * 200 + 9 * KanbanBoard::columnGap - b.board.viewport()->width();
        QVERIFY2(std::abs(b.board.scrollOffset() - end) <= KanbanBoard::columnGap,
                 qPrintable(QString::number(b.board.scrollOffset())));
        QCOMPARE(b.board.columnAt(b.board.columnWidget(9)->geometry().center() -
                                  QPoint(b.board.scrollOffset(), 0)),
                 9);
    }
};

ORVANE_TEST_MAIN(TestKanbanBoard)
#include "tst_kanban_board.moc"
