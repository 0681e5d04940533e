#pragma once

#include "app/data/models/task_model.h"
#include "app/widgets/screen_base.h"

#include <QFrame>
#include <QPointer>

class CustomSideNavigationBar;
class KanbanBoard;
class ModuleBottomBar;
class QStackedWidget;
class TaskController;
class TileGrid;
class AppbarIconButton;
template<typename R>
class RecordGrid;

// "/task": the top bar over the tab chosen ("Dashboard", "Task", "Group", "Settings"); a side
// menu beside it from 768 logical pixels of width, a bottom bar under it below. The tab is the
// controller's, so a window resized across 768 keeps it.
QWidget *taskPage(TaskController *controller);

class TaskView : public ScreenBase
{
    Q_OBJECT
public:
    TaskView(TaskController *c, bool small, QWidget *parent = nullptr);

    static QStringList tabTitles();
    QStackedWidget *tabs() const { return m_tabs; }
    CustomSideNavigationBar *sideBar() const { return m_side; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showTab();
    void rebuildSideBar();

    QPointer<TaskController> m_c;
    bool m_small;
    QStackedWidget *m_tabs;
    QWidget *m_sideHost = nullptr;
    CustomSideNavigationBar *m_side = nullptr;
    ModuleBottomBar *m_bottom = nullptr;
    QWidget *m_search = nullptr;
};

// The Task tab on a large window: "Tasks" over the board, a column a stage.
class TaskHomeView : public QWidget
{
    Q_OBJECT
public:
    explicit TaskHomeView(TaskController *c, QWidget *parent = nullptr);

    KanbanBoard *board() const { return m_board; }
    AppbarIconButton *viewSwitch() const { return m_viewSwitch; }
    // The task table while the table is shown; null on the board.
    RecordGrid<TaskModel> *table() const { return m_table; }

private:
    void showBoard();
    void showBusyColumns();
    void showViewMode();

    QPointer<TaskController> m_c;
    KanbanBoard *m_board;
    QStringList m_columnIds;
    AppbarIconButton *m_viewSwitch;
    QStackedWidget *m_views;
    QWidget *m_tablePage;
    RecordGrid<TaskModel> *m_table = nullptr;
    QWidget *m_empty = nullptr;
};

// The Task tab on a small window: the stages as chips, the chosen stage's tasks as cards.
class TaskHomeSmallView : public QWidget
{
    Q_OBJECT
public:
    explicit TaskHomeSmallView(TaskController *c, QWidget *parent = nullptr);

    TileGrid *cards() const { return m_cards; }

private:
    void showStages();
    const TaskStageModel *shownStage() const;

    QPointer<TaskController> m_c;
    QWidget *m_chips;
    QWidget *m_chipRow;
    TileGrid *m_cards;
};

// A column's header: the stage's name, the count of its tasks ("1 Tasks"), over a border in
// the stage's colour.
class TaskStageHeader : public QFrame
{
    Q_OBJECT
public:
    TaskStageHeader(const TaskStageModel &stage, std::function<void()> onAdd,
                    QWidget *parent = nullptr);

    QColor edge() const { return m_edge; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_edge;
};

// A task's card: its title, the start and end dates, the owner and the assigned staff; on the
// board the handle that reorders it, on a small window's list the "Change Stage" button.
class TaskStageItem : public QFrame
{
    Q_OBJECT
public:
    struct Actions
    {
        std::function<void()> edit;
        std::function<void()> changeStage; // the small window's list only
        // A tap on a small window's card (the board tells its own taps).
        std::function<void()> open;
    };
    TaskStageItem(const TaskModel &task, bool onBoard, Actions actions = {},
                  QWidget *parent = nullptr);
    // What follows the pointer while a board card is dragged: 380 wide, framed in the primary
    // colour, the owner's avatar without the name and one fixed "AS S" avatar for the staff.
    static TaskStageItem *dragImage(const TaskModel &task);

    QWidget *handle() const { return m_handle; }
    // While the card is dragged to another column its place shows it framed in the primary
    // colour, the people as the drag image shows them.
    void setDragged(bool dragged);
    bool isDragged() const { return m_dragged; }
    static constexpr int boardHeight = 130;
    static constexpr int listHeight = 150;
    static constexpr int dragImageWidth = 380;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    enum class Look { board, list, dragImage };
    TaskStageItem(const TaskModel &task, Look look, Actions actions, QWidget *parent);

    Look m_look;
    bool m_dragged = false;
    QWidget *m_handle = nullptr;
    // What a drag shows in place of the owner's name and the staff's avatars.
    QList<QWidget *> m_people;
    QWidget *m_fixedStaff = nullptr;
    std::function<void()> m_open;
};

class CustomDialogue;

namespace task_view {

// "Add Task Group" at the right edge.
// "Add Task Group", or "Edit Task Group" over `group`.
CustomDialogue *openGroupDialog(QWidget *context, std::optional<TaskGroupModel> group = {});

// The task dialog for a new task (in `stage`, else the board's first) or to edit `task`.
void openTaskDialog(TaskController *c, std::optional<TaskModel> task,
                    std::optional<TaskStageModel> stage, QWidget *context);

// "dd-MM-yyyy", or nothing without a date.
QString cardDate(const std::optional<DateTimeValue> &value);
// "Change Stage": a choice a stage with the task's own marked; another moves the task there as
// a drop on its column does.
void openChangeStageSheet(TaskController *c, const TaskModel &task, QWidget *context);

} // namespace task_view
