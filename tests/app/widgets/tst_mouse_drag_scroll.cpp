#include "app/widgets/mouse_drag_scroll.h"
#include "support/test_main.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A long view of the kind asked for, in a small shown window.
QAbstractScrollArea *makeView(const QString &kind, QWidget *window)
{
    QAbstractScrollArea *view = nullptr;
    if (kind == u"list") {
        auto *list = new QListWidget(window);
        for (int i = 0; i < 300; ++i)
            list->addItem(u"Product %1"_s.arg(i));
        view = list;
    } else if (kind == u"table") {
        auto *table = new QTableWidget(300, 3, window);
        for (int row = 0; row < 300; ++row)
            table->setItem(row, 0, new QTableWidgetItem(u"Invoice %1"_s.arg(row)));
        view = table;
    } else if (kind == u"scroll area") {
        auto *area = new QScrollArea(window);
        auto *page = new QWidget;
        page->setFixedSize(260, 4000);
        area->setWidget(page);
        view = area;
    } else if (kind == u"text editor") {
        auto *text = new QPlainTextEdit(window);
        QStringList lines;
        for (int i = 0; i < 300; ++i)
            lines << u"Line %1 of the note"_s.arg(i);
        text->setPlainText(lines.join(u'\n'));
        view = text;
    }
    auto *layout = new QVBoxLayout(window);
    layout->addWidget(view);
    return view;
}

// Presses the left button, moves up by `distance` in small steps as a hand does, and releases.
void dragUp(QWidget *viewport, int distance)
{
    const QPoint start(viewport->width() / 2, viewport->height() - 20);
    QTest::mousePress(viewport, Qt::LeftButton, {}, start);
    for (int moved = 10; moved <= distance; moved += 10) {
        QTest::qWait(5);
        QTest::mouseMove(viewport, start - QPoint(0, moved));
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, start - QPoint(0, distance));
}

} // namespace

class TestMouseDragScroll : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { MouseDragScroll::install(); }

    void dragWithTheMouseScrolls_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("list") << u"list"_s << true;
        QTest::newRow("table") << u"table"_s << true;
        QTest::newRow("scroll area") << u"scroll area"_s << true;
        // The mouse selects text there.
        QTest::newRow("text editor") << u"text editor"_s << false;
    }

    // A drag with the mouse scrolls a view as a touch drag does.
    void dragWithTheMouseScrolls()
    {
        QFETCH(QString, kind);
        QFETCH(bool, scrolls);
        QWidget window;
        window.resize(300, 300);
        QAbstractScrollArea *view = makeView(kind, &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(view->verticalScrollBar()->value(), 0);

        dragUp(view->viewport(), 180);
        if (scrolls) {
            QTRY_VERIFY(view->verticalScrollBar()->value() > 50);
        } else {
            QTest::qWait(50);
            QCOMPARE(view->verticalScrollBar()->value(), 0);
            QVERIFY(!MouseDragScroll::appliesTo(view));
        }
    }

    // A press and release without moving still picks the row under the pointer.
    void clickStillSelects()
    {
        QWidget window;
        window.resize(300, 300);
        auto *list = static_cast<QListWidget *>(makeView(u"list"_s, &window));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect third = list->visualItemRect(list->item(2));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third.center());
        QTRY_COMPARE(list->currentRow(), 2);
        QCOMPARE(list->verticalScrollBar()->value(), 0);
    }
};

ORVANE_TEST_MAIN(TestMouseDragScroll)
#include "tst_mouse_drag_scroll.moc"
