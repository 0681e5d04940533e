// The task board of 12 stages holding 500 tasks each at 1366x768, no network: a column
// scrolled and the row scrolled sideways, each step to its painted frame; a card dragged across
// the columns, each pointer move to its frame; the stages handed to the board again (a reload)
// to its frame; and how many cards exist, which only the cards in view should be. The board is
// the Task tab's own large layout over its controller.
#include "app/core/container.h"
#include "app/modules/task/controllers/task_controller.h"
#include "app/modules/task/views/task_view.h"
#include "app/widgets/kanban_board.h"
#include "app/widgets/tile_grid.h"
#include "goal_report.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int stageCount = 12;
constexpr int tasksPerStage = 500;

QList<TaskStageModel> stagesWithTasks()
{
    QList<TaskStageModel> stages;
    UserModel owner;
    owner.id = u"U1"_s;
    owner.name = u"Anil Kumar"_s;
    UserModel staff;
    staff.id = u"U2"_s;
    staff.name = u"Divya Menon"_s;
    for (int s = 0; s < stageCount; ++s) {
        TaskStageModel stage;
        stage.id = u"S%1"_s.arg(s);
        stage.name = u"Stage %1"_s.arg(s + 1);
        stage.type = u"InProgress"_s;
        stage.color = u"0xFF7c5ee9"_s;
        stage.sortIndex = s;
        TaskStageModel parent;
        parent.id = stage.id;
        for (int i = 0; i < tasksPerStage; ++i) {
            TaskModel task;
            task.id = u"T%1-%2"_s.arg(s).arg(i);
            task.title = u"Pack the spice hampers %1"_s.arg(i);
            task.createdAt = DateTimeValue(QDateTime(QDate(2026, 4, 2), QTime(10, 0)));
            task.deadline = DateTimeValue(QDateTime(QDate(2026, 4, 20), QTime(18, 0)));
            task.addedBy = owner;
            task.assignedStaffs = {staff, owner};
            task.parentStage = parent;
            stage.taskLines.append(task);
        }
        stages.append(stage);
    }
    return stages;
}

struct Board
{
    TaskController *controller;
    TaskHomeView *page;

    Board()
    {
        controller = new TaskController;
        Container::put<TaskController>(controller);
        controller->stageList.assign(stagesWithTasks());
        page = new TaskHomeView(controller);
        page->resize(1366, 768);
        page->show();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    ~Board()
    {
        delete page;
        Container::remove<TaskController>({}, true);
    }
    KanbanBoard *kanban() const { return page->board(); }
    qsizetype builtCards() const
    {
        qsizetype built = 0;
        for (int c = 0; c < kanban()->columnCount(); ++c)
            built += kanban()->cardsOf(c)->builtTiles().size();
        return built;
    }
};

void pointer(QEvent::Type type, QWidget *grip, QPoint at)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, grip->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(grip, &event);
}

// A column scrolled down a card at a time, and the row a column sideways every tenth step, each
// step to its painted frame.
void ScrollTheBoard(benchmark::State &state)
{
    Board board;
    KanbanBoard *kanban = board.kanban();
    QScrollBar *column = kanban->cardsOf(0)->verticalScrollBar();
    QScrollBar *row = kanban->horizontalScrollBar();
    int step = 0;
    for (auto _ : state) {
        ++step;
        column->setValue((step * 135) % std::max(1, column->maximum()));
        if (step % 10 == 0)
            row->setValue((step / 10 * 390) % std::max(1, row->maximum()));
        kanban->viewport()->repaint();
    }
    state.counters["built"] = double(board.builtCards());
}

// A card held and carried across the row of columns, one pointer move a step, each to its frame.
void DragAcrossColumns(benchmark::State &state)
{
    Board board;
    KanbanBoard *kanban = board.kanban();
    QWidget *card = kanban->cardAt(0, 1);
    QWidget *grip = card ? card->findChild<QWidget *>(u"taskTitle"_s) : nullptr;
    if (!grip) {
        state.SkipWithError("no card to drag");
        return;
    }
    pointer(QEvent::MouseButtonPress, grip, grip->rect().center());
    const QPoint start = grip->mapTo(kanban, grip->rect().center());
    const int span = kanban->viewport()->width() - 80;
    int step = 0;
    for (auto _ : state) {
        const int x = 40 + (step * 37) % span;
        ++step;
        pointer(QEvent::MouseMove, grip,
                grip->mapFrom(kanban, QPoint(x, start.y() + (step % 7) * 11)));
        kanban->viewport()->repaint();
    }
    pointer(QEvent::MouseButtonRelease, grip, grip->rect().center());
    state.counters["built"] = double(board.builtCards());
}

// The stages given to the board again, as the read after a move does, to the frame that shows it
// (measured, no goal: it follows the server's answer, not a key or the pointer).
void StagesHandedToTheBoard(benchmark::State &state)
{
    Board board;
    const QList<TaskStageModel> stages = stagesWithTasks();
    for (auto _ : state) {
        board.controller->stageList.assign(stages);
        QCoreApplication::processEvents();
        board.page->repaint();
    }
    state.counters["built"] = double(board.builtCards());
}

} // namespace

BENCHMARK(ScrollTheBoard)->Unit(benchmark::kMillisecond);
BENCHMARK(DragAcrossColumns)->Unit(benchmark::kMillisecond);
BENCHMARK(StagesHandedToTheBoard)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    goal_report::Keeping kept;
    benchmark::RunSpecifiedBenchmarks(&kept);
    goal_report::heading();
    goal_report::atMost("a scroll step of the board, to its frame", kept.time("ScrollTheBoard"),
                        "ms", 16);
    goal_report::atMost("a pointer move of a drag, to its frame", kept.time("DragAcrossColumns"),
                        "ms", 16);
    // A screenful a column and a row either side: at most six cards a column of the twelve,
    // against the 6,000 a board that made every card would hold.
    goal_report::atMost("cards made while dragging (12 columns of 500)",
                        kept.counter("DragAcrossColumns", "built"), "", 72);
    benchmark::Shutdown();
    return 0;
}
