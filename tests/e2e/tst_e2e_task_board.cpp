// The task board in the whole program against the demo server, driven as a user does: the side
// menu's "Task" on its "Dashboard", the "Task" tab with a column a stage, a task added from a
// column's add button, a card dragged onto another column and one reordered by its handle over
// the live socket (acknowledged, then the stages read again), a stage added in "Manage Stages",
// Esc back; screenshots light and dark at both sizes.
//
// The steps depend on each other's order; each checks what the user sees and what the server
// received.
#include "app/core/container.h"
#include "app/main_window.h"
#include "app/modules/task/controllers/add_task_item_controller.h"
#include "app/modules/task/controllers/task_controller.h"
#include "app/modules/task/controllers/task_stages_draft.h"
#include "app/modules/task/views/task_view.h"
#include "app/routes/app_navigator.h"
#include "app/theme/theme_config_controller.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_side_navigation_bar.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "app/widgets/kanban_board.h"
#include "app/widgets/tile_grid.h"
#include "e2e/demo_server_process.h"
#include "e2e/e2e_session.h"
#include "support/found.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A move of the pointer with the left button held, as the widget under a drag receives it.
void heldMoveTo(QWidget *grip, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, grip->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(grip, &move);
}

// Presses `grip` and moves in steps to `to` (in `board`'s coordinates), then lets go.
void dragCardTo(QWidget *grip, KanbanBoard *board, QPoint to)
{
    e2e::withoutDragScroll(grip->window());
    const QPoint start = grip->rect().center();
    QTest::mousePress(grip, Qt::LeftButton, {}, start);
    const QPoint from = grip->mapTo(board, start);
    for (int step = 1; step <= 6; ++step)
        heldMoveTo(grip, grip->mapFrom(board, from + (to - from) * step / 6));
    QTest::mouseRelease(grip, Qt::LeftButton, {}, grip->mapFrom(board, to));
}

QStringList columnTitles(const TaskController *board, int column)
{
    QStringList titles;
    for (const TaskModel &task : board->stageList().at(column).taskLines)
        titles.append(task.title.value_or(QString()));
    return titles;
}

} // namespace

class TestE2eTaskBoard : public e2e::SignedIn
{
    Q_OBJECT

private Q_SLOTS:
    void theDashboardThenTheBoard();
    void aTaskAddedFromAColumn();
    void aCardDroppedOnAnotherColumn();
    void aCardReorderedByItsHandle();
    void aStageAdded();
    void escLeavesTheBoard();
    void screenshots();

private:
    TaskController *board() const
    {
        return Container::isRegistered<TaskController>() ? Container::find<TaskController>()
                                                         : nullptr;
    }
    TaskHomeView *home() const { return e2e::visibleAnywhere<TaskHomeView>(); }
    bool settled(int columns)
    {
        return QTest::qWaitFor(
            [&] {
                TaskHomeView *page = home();
                return page && board() && !board()->isLoading() && !board()->isStageUpdating() &&
                       page->board()->columnCount() == columns;
            },
            e2e::stepWaitMs);
    }
};

// "Task" opens on its "Dashboard" ("Coming Soon..."); the "Task" tab shows the three stages,
// four tasks each.
void TestE2eTaskBoard::theDashboardThenTheBoard()
{
    m_server.clearRequests();
    QVERIFY2(e2e::clickMenu(m_window.get(), u"Task"_s), qPrintable(trail()));
    TaskView *view = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(view, e2e::visibleAnywhere<TaskView>()), e2e::stepWaitMs);
    QCOMPARE(view->tabs()->currentIndex(), 0);
    QVERIFY(view->tabs()->currentWidget()->inherits("ComingSoonView"));
    e2e::heldClick(view->sideBar()->items().at(1));
    QVERIFY2(settled(3), qPrintable(trail()));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(home()->board()->cardCount(i), 4);
    QCOMPARE(home()->board()->headerOf(0)->findChild<CustomText *>(u"stageCount"_s)->text(),
             u"4 Tasks"_s);
}

// The second column's add: its stage preset, a name typed, Save; the task at the column's foot.
void TestE2eTaskBoard::aTaskAddedFromAColumn()
{
    m_server.clearRequests();
    e2e::heldClick(home()->board()->headerOf(1)->findChild<QAbstractButton *>(u"addTask"_s));
    CustomDialogue *dialog = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(dialog, CustomDialogue::topmost()), e2e::stepWaitMs);
    auto *c = dialog->findChild<AddTaskItemController *>();
    QVERIFY(c);
    QCOMPARE(c->stage(), board()->stageList().at(1).id.value_or(QString()));
    FormView *form = nullptr;
    for (FormView *each : dialog->findChildren<FormView *>()) {
        if (each->inputOf(&c->title))
            form = each;
    }
    QVERIFY(form);
    auto *name = qobject_cast<QLineEdit *>(form->inputOf(&c->title));
    QVERIFY(name);
    e2e::heldClick(name);
    QTest::keyClicks(name, u"Hang the lights"_s);
    e2e::heldClick(dialog->findChild<DialogFrame *>()->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), e2e::stepWaitMs);
    QCOMPARE(e2e::requestsTo(m_server.requests(), u"POST"_s, u"task/create"_s).size(), 1);
    QVERIFY2(settled(3), qPrintable(trail()));
    QTRY_VERIFY_WITH_TIMEOUT(home()->board()->cardCount(1) == 5, e2e::stepWaitMs);
    QCOMPARE(columnTitles(board(), 1).last(), u"Hang the lights"_s);
}

// The first card of the first column let go over the second: the event with its answer, then
// the stages read again with the task at the second column's foot.
void TestE2eTaskBoard::aCardDroppedOnAnotherColumn()
{
    QTRY_VERIFY_WITH_TIMEOUT(!m_server.sockets().isEmpty(), e2e::stepWaitMs);
    KanbanBoard *kanban = home()->board();
    const QString moved = columnTitles(board(), 0).first();
    QWidget *card = nullptr;
    QTRY_VERIFY(found(card, kanban->cardAt(0, 0)));
    dragCardTo(card->findChild<CustomText *>(u"taskTitle"_s), kanban,
               kanban->cardsOf(1)->viewport()->mapTo(kanban, QPoint(40, 100)));
    QJsonArray emits;
    QTRY_VERIFY_WITH_TIMEOUT(!(emits = m_server.clientEmits()).isEmpty(), e2e::stepWaitMs);
    const QJsonObject sent = emits.last().toObject();
    QCOMPARE(sent.value(u"event"_s).toString(), u"onTaskStageItemParentUpdated"_s);
    QVERIFY(sent.value(u"acknowledged"_s).toBool());
    QVERIFY2(settled(3), qPrintable(trail()));
    QTRY_VERIFY_WITH_TIMEOUT(kanban->cardCount(1) == 6, e2e::stepWaitMs);
    QCOMPARE(kanban->cardCount(0), 3);
    QCOMPARE(columnTitles(board(), 1).last(), moved);
}

// The first card of the third column dragged by its handle below the second: sent as (0, 2),
// and after the answer the column reads second, first, then the rest.
void TestE2eTaskBoard::aCardReorderedByItsHandle()
{
    KanbanBoard *kanban = home()->board();
    const QStringList before = columnTitles(board(), 2);
    QWidget *card = nullptr;
    QTRY_VERIFY(found(card, kanban->cardAt(2, 0)));
    TileGrid *cards = kanban->cardsOf(2);
    const int below = cards->cellRect(1).bottom() - cards->verticalScrollBar()->value() - 2;
    const qsizetype emitted = m_server.clientEmits().size();
    dragCardTo(card->findChild<QWidget *>(u"taskHandle"_s), kanban,
               cards->viewport()->mapTo(kanban, QPoint(40, below)));
    QJsonArray emits;
    QTRY_VERIFY_WITH_TIMEOUT((emits = m_server.clientEmits()).size() > emitted, e2e::stepWaitMs);
    const QJsonObject sent = emits.last().toObject();
    QCOMPARE(sent.value(u"event"_s).toString(), u"onTaskStageItemIndexUpdated"_s);
    const QJsonObject move = sent.value(u"args"_s).toArray().first().toObject();
    QCOMPARE(move.value(u"oldIndex"_s).toInt(), 0);
    QCOMPARE(move.value(u"newIndex"_s).toInt(), 2);
    QVERIFY2(settled(3), qPrintable(trail()));
    QTRY_VERIFY_WITH_TIMEOUT(columnTitles(board(), 2).mid(0, 2) ==
                                 (QStringList{before.at(1), before.at(0)}),
                             e2e::stepWaitMs);
}

// "Manage Stages": "Review" of type "Hold" added with the default colour and saved; the board
// reads four columns.
void TestE2eTaskBoard::aStageAdded()
{
    m_server.clearRequests();
    e2e::heldClick(home()->findChild<QWidget *>(u"manageStages"_s));
    CustomDialogue *dialog = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(dialog, CustomDialogue::topmost()), e2e::stepWaitMs);
    auto *draft = dialog->findChild<TaskStagesDraft *>();
    QVERIFY(draft);
    e2e::heldClick(dialog->findChild<QAbstractButton *>(u"addStageSection"_s));
    FormView *form = nullptr;
    for (FormView *each : dialog->findChildren<FormView *>()) {
        if (each->inputOf(&draft->stageNameText))
            form = each;
    }
    QVERIFY(form);
    auto *name = qobject_cast<QLineEdit *>(form->inputOf(&draft->stageNameText));
    QVERIFY(name);
    e2e::heldClick(name);
    QTest::keyClicks(name, u"Review"_s);
    draft->selectedType = u"Hold"_s;
    e2e::heldClick(dialog->findChild<QAbstractButton *>(u"addStage"_s));
    QCOMPARE(draft->stages.size(), 4);
    e2e::heldClick(dialog->findChild<DialogFrame *>()->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), e2e::stepWaitMs);
    const QByteArray log = m_server.requestLog();
    QVERIFY2(log.contains(R"({"_id":null,"name":"Review","type":"Hold","color":"0xFF7c5ee9",)"
                          R"("sortIndex":null,"taskLines":[]})"),
             log.constData());
    QVERIFY2(settled(4), qPrintable(trail()));
    QCOMPARE(board()->stageList().last().name, u"Review"_s);
}

void TestE2eTaskBoard::escLeavesTheBoard()
{
    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!e2e::visibleAnywhere<TaskView>(), e2e::stepWaitMs);
}

void TestE2eTaskBoard::screenshots()
{
    auto *theme = Container::find<ThemeConfigController>();
    QVERIFY(theme);
    for (const bool dark : {false, true}) {
        theme->setDarkMode(dark);
        for (const QSize size : {QSize(1366, 768), QSize(700, 900)}) {
            m_window->resize(size);
            if (!e2e::visibleAnywhere<TaskView>())
                QVERIFY(e2e::clickMenu(m_window.get(), u"Task"_s));
            QTRY_VERIFY_WITH_TIMEOUT(e2e::visibleAnywhere<TaskView>(), e2e::stepWaitMs);
            board()->selectedTabIndex.set(1);
            QTRY_VERIFY_WITH_TIMEOUT(!board()->isLoading(), e2e::stepWaitMs);
            QTest::qWait(300);
            const QString shot =
                screenshot(u"e2e-task-board-%1-%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                               .arg(size.width())
                               .arg(size.height()));
            QVERIFY2(!shot.isEmpty(), qPrintable(trail()));
        }
    }
    theme->setDarkMode(false);
    m_window->resize(1366, 768);
}

ORVANE_TEST_CUSTOM_MAIN(TestE2eTaskBoard, e2e::runInOwnProfile<TestE2eTaskBoard>)

#include "tst_e2e_task_board.moc"
