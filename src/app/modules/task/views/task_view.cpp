#include "app/modules/task/views/task_view.h"

#include "app/core/rx.h"
#include "app/core/toast_center.h"
#include "app/helpers/account_button.h"
#include "app/modules/task/controllers/task_controller.h"
#include "app/modules/task/controllers/task_group_draft.h"
#include "app/modules/task/views/task_dialog.h"
#include "app/modules/task/views/task_stage_manager.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/projects.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/avathar_helper.h"
#include "app/widgets/busy_overlay.h"
#include "app/widgets/buttons/appbar_icon_button.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/buttons/refresh_button.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_side_navigation_bar.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/kanban_board.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/module_bottom_bar.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/screen_layouts.h"
#include "app/widgets/tap_area.h"
#include "app/widgets/tile_grid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int taskTab = 1;

const QStringList tabIcons{u":/assets/icons/dashboard.svg"_s, u":/assets/icons/tasks.svg"_s,
                           u":/assets/icons/users.svg"_s, u":/assets/icons/settings.svg"_s};

CustomText *text(const QString &shown, int size, int weight, QColor colour = {}, int lines = 1)
{
    CustomText::Style style = CustomText::style(size, weight, Qt::AlignLeft, lines);
    style.color = colour;
    return new CustomText(shown, style);
}

QString name(const std::optional<UserModel> &user)
{
    return user ? user->name.value_or(QString()) : QString();
}

// A stage's chip on a small window: rounded, filled with the primary colour when chosen.
class StageChip : public TapArea
{
public:
    StageChip(const QString &title, bool chosen)
        : m_chosen(chosen)
    {
        setObjectName(u"stageChip"_s);
        setAccessibleName(title);
        const ThemeRoles &roles = ThemeHelper::roles();
        ui::setLayout(
            this,
            ui::row({text(title, 13, chosen ? 500 : 400, chosen ? roles.onPrimary : QColor())}, 0));
        layout()->setContentsMargins(20, 5, 20, 5);
    }
    bool isChosen() const { return m_chosen; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const ThemeRoles &roles = ThemeHelper::roles();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(QPen(roles.border, 1));
        painter.setBrush(m_chosen ? roles.primary : roles.surface);
        painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    }

private:
    bool m_chosen;
};

// The Group tab: its title and "Add Group" (a "+" on a small window) over the groups' table, of
// which no row can be read yet: it shows its heads and the grid's empty picture.
QWidget *groupsPage(TaskController *c, bool small)
{
    auto *page = new QWidget;
    page->setObjectName(u"taskGroups"_s);
    const auto open = [page] { task_view::openGroupDialog(page); };
    QWidget *add = nullptr;
    if (small) {
        const ThemeRoles &roles = ThemeHelper::roles();
        add = new RoundedIconButton({.icon = u":/assets/icons/plus.svg"_s,
                                     .iconColor = roles.onPrimary,
                                     .bgColor = roles.primary,
                                     .splashColor = roles.primaryTint40,
                                     .onTap = open,
                                     .iconSize = 16,
                                     .padding = 8});
    } else {
        add = new IconButtonV2({.title = u"Add Group"_s, .onTap = open});
    }
    add->setObjectName(u"addGroup"_s);
    add->setAccessibleName(u"Add Group"_s);
    auto *table = new RecordGrid<TaskGroupModel>(TaskController::groupColumns());
    table->setObjectName(u"taskGroupTable"_s);
    table->setFilterRowVisible(true);
    table->onAction(u"edit"_s, page,
                    [page](const TaskGroupModel &g) { task_view::openGroupDialog(page, g); });
    const QPointer<TaskController> guarded(c);
    const auto show = [guarded, table] {
        table->setRecords(guarded ? guarded->taskGroupList() : QList<TaskGroupModel>{});
    };
    show();
    if (c)
        QObject::connect(&c->taskGroupList, &RxBase::changed, table, show);
    ui::setLayout(page, ui::column({ui::row({text(u"Task Group"_s, 16, 600), ui::stretch(), add}),
                                    ui::divider(), ui::Item(table).grow(1)}));
    page->layout()->setContentsMargins(10, 10, 10, 10);
    return page;
}

QWidget *settingsPage()
{
    auto *page = new QWidget;
    page->setObjectName(u"taskSettings"_s);
    auto *line =
        new CustomText(u"Settings is working"_s, CustomText::style(20, 400, Qt::AlignCenter));
    ui::setLayout(page, ui::column({ui::stretch(), line, ui::stretch()}));
    return page;
}

} // namespace

namespace task_view {

void openTaskDialog(TaskController *c, std::optional<TaskModel> task,
                    std::optional<TaskStageModel> stage, QWidget *context)
{
    if (!c)
        return;
    const bool edit = task.has_value();
    task_dialog::open(c, {.isEdit = edit, .task = std::move(task), .stage = std::move(stage)},
                      context);
}

QString cardDate(const std::optional<DateTimeValue> &value)
{
    if (!value || !value->dateTime().isValid())
        return QString();
    return value->dateTime().toString(u"dd-MM-yyyy"_s);
}

CustomDialogue *openGroupDialog(QWidget *context, std::optional<TaskGroupModel> group)
{
    auto *body = new QWidget;
    body->setObjectName(u"taskGroupForm"_s);
    auto *draft = new TaskGroupDraft(body);
    if (group)
        draft->load(*group);
    const QPointer<TaskGroupDraft> guard(draft);
    auto *form = new FormView(draft->form);
    form->setMaxColumns(1);
    ui::setLayout(body, ui::column({form, ui::stretch()}));
    return DialogFrame::show(group ? u"Edit Task Group"_s : u"Add Task Group"_s, body,
                             DialogFrame::atOnce([guard] { return guard && guard->save(); }),
                             {.dismissible = false, .dockedRight = true}, context);
}

void openChangeStageSheet(TaskController *c, const TaskModel &task, QWidget *context)
{
    const QPointer guarded(c);
    const QString own = task.parentStage ? task.parentStage->id.value_or(QString()) : QString();
    const QString taskId = task.id.value_or(QString());
    QList<QWidget *> rows;
    rows.append(text(u"Change Stage"_s, 16, 500));
    for (const TaskStageModel &stage : c->stageList()) {
        const QString stageId = stage.id.value_or(QString());
        auto *tile = new QRadioButton(stage.name.value_or(QString()));
        tile->setObjectName(u"stageTile"_s);
        tile->setChecked(!own.isEmpty() && stageId == own);
        QObject::connect(tile, &QRadioButton::clicked, tile, [guarded, tile, stageId, own, taskId] {
            ui::closeSurface(tile);
            if (!guarded || stageId == own)
                return;
            // The task's place found again: the board may have been read while the sheet was
            // open.
            qsizetype index = -1;
            for (const TaskStageModel &s : guarded->stageList()) {
                if (s.id.value_or(QString()) != own)
                    continue;
                for (qsizetype i = 0; i < s.taskLines.size(); ++i) {
                    if (s.taskLines.at(i).id.value_or(QString()) == taskId)
                        index = i;
                }
            }
            guarded->onDragStageItemToStageHandler(own, index, stageId);
        });
        rows.append(tile);
    }
    DialogFrame::sheet(rows, context);
}

} // namespace task_view

QWidget *taskPage(TaskController *controller)
{
    const QPointer guarded(controller);
    return screenLayouts(
        [guarded](QWidget *parent) { return new TaskView(guarded, false, parent); },
        [guarded](QWidget *parent) { return new TaskView(guarded, true, parent); });
}

QStringList TaskView::tabTitles()
{
    return {u"Dashboard"_s, u"Task"_s, u"Group"_s, u"Settings"_s};
}

TaskView::TaskView(TaskController *c, bool small, QWidget *parent)
    : ScreenBase(u"Task"_s, parent)
    , m_c(c)
    , m_small(small)
    , m_tabs(new QStackedWidget)
{
    setObjectName(small ? u"taskSmall"_s : u"taskLarge"_s);
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (small) {
        addTrailing(new AccountButtonMobile);
    } else {
        // The search of the top bar is not there yet: it says so.
        auto *search = new QLineEdit;
        search->setObjectName(u"taskSearch"_s);
        search->setPlaceholderText(u"Search here..."_s);
        search->setReadOnly(true);
        search->setMinimumWidth(280);
        search->installEventFilter(this);
        m_search = search;
        addControl(search);
        addAction(u"Add Task"_s, u"plus"_s,
                  [this] { task_view::openTaskDialog(m_c, std::nullopt, std::nullopt, this); });
        addTrailing(new AccountButtonLarge);
    }
    m_tabs->setObjectName(u"taskTabs"_s);
    // The dashboard is the "Coming Soon..." page, which follows the window's width itself.
    const PageEntry *comingSoon = AppPages::find(routes::comingSoon);
    m_tabs->addWidget(comingSoon && comingSoon->page ? comingSoon->page() : new QWidget);
    m_tabs->addWidget(small ? static_cast<QWidget *>(new TaskHomeSmallView(c))
                            : new TaskHomeView(c));
    m_tabs->addWidget(groupsPage(c, small));
    m_tabs->addWidget(settingsPage());
    auto *body = ui::widget(ui::column({m_tabs}, 0), QMargins());
    if (small) {
        QList<ModuleBottomBar::Destination> destinations;
        for (int i = 0; i < tabTitles().size(); ++i)
            destinations.append({tabTitles().at(i), tabIcons.at(i)});
        const QPointer guarded(c);
        m_bottom = new ModuleBottomBar(destinations, [guarded](int tab) {
            if (guarded)
                guarded->selectedTabIndex.set(tab);
        });
        m_bottom->setObjectName(u"taskBottomBar"_s);
        setBody(ui::widget(ui::column({ui::Item(body).grow(1), m_bottom}, 0)));
    } else {
        m_sideHost = new QWidget;
        ui::setLayout(m_sideHost, new QVBoxLayout);
        m_sideHost->layout()->setContentsMargins(0, 0, 0, 0);
        setBody(ui::widget(ui::row({m_sideHost, ui::Item(body).grow(1)}, 0)));
    }
    if (!c)
        return;
    BusyOverlay::follow(body, c->isLoading);
    rx::observe(this, {&c->selectedTabIndex}, [this] { showTab(); });
    showTab();
    c->start();
}

bool TaskView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_search && event->type() == QEvent::MouseButtonRelease)
        snackbarV2(AlertType::info, u"Can't be used right now"_s);
    return ScreenBase::eventFilter(watched, event);
}

void TaskView::showTab()
{
    if (!m_c)
        return;
    const int tab = std::clamp(m_c->selectedTabIndex(), 0, int(tabTitles().size()) - 1);
    m_tabs->setCurrentIndex(tab);
    if (m_bottom) {
        m_bottom->setSelected(tab);
        // The Task tab brings its own bar on a small window.
        setTitleBarVisible(tab != taskTab);
    } else {
        rebuildSideBar();
    }
}

void TaskView::rebuildSideBar()
{
    const QPointer guarded(m_c);
    QList<CustomSideMenuItem *> items;
    for (int i = 0; i < tabTitles().size(); ++i) {
        auto *item = new CustomSideMenuItem(
            tabTitles().at(i), tabIcons.at(i),
            [guarded, i] {
                if (guarded)
                    guarded->selectedTabIndex.set(i);
            },
            m_c->selectedTabIndex() == i, false);
        item->setObjectName(u"sideMenu:"_s + tabTitles().at(i));
        items.append(item);
    }
    auto *side = new CustomSideNavigationBar(items, false);
    side->setObjectName(u"taskSideMenu"_s);
    QLayout *host = m_sideHost->layout();
    while (QLayoutItem *item = host->takeAt(0)) {
        if (item->widget())
            item->widget()->deleteLater();
        delete item;
    }
    host->addWidget(side);
    m_side = side;
}

TaskHomeView::TaskHomeView(TaskController *c, QWidget *parent)
    : QWidget(parent)
    , m_c(c)
    , m_board(new KanbanBoard)
    , m_views(new QStackedWidget)
    , m_tablePage(new QWidget)
{
    setObjectName(u"taskHome"_s);
    m_board->setObjectName(u"taskBoard"_s);
    m_board->setColumnWidth(380);
    m_board->setFactories(
        [this](int column) -> QWidget * {
            if (!m_c || column >= m_c->stageList.size())
                return nullptr;
            const TaskStageModel stage = m_c->stageList.at(column);
            return new TaskStageHeader(stage, [this, stage] {
                task_view::openTaskDialog(m_c, std::nullopt, stage, this);
            });
        },
        [this](int column, qsizetype index) -> KanbanBoard::Card {
            if (!m_c || column >= m_c->stageList.size())
                return {};
            const TaskStageModel &stage = m_c->stageList.at(column);
            if (index >= stage.taskLines.size())
                return {};
            const TaskModel task = stage.taskLines.at(index);
            auto *card =
                new TaskStageItem(task, true, {.edit = [this, task] {
                                      task_view::openTaskDialog(m_c, task, std::nullopt, this);
                                  }});
            return {card, card->handle()};
        },
        [](int, qsizetype) { return TaskStageItem::boardHeight; });
    connect(m_board, &KanbanBoard::cardDragged, this,
            [this](int column, qsizetype index, bool dragging) {
                if (auto *card = qobject_cast<TaskStageItem *>(m_board->cardAt(column, index)))
                    card->setDragged(dragging);
            });
    m_board->setDragImageFactory([this](int column, qsizetype index) -> QWidget * {
        if (!m_c || column >= m_c->stageList.size() ||
            index >= m_c->stageList.at(column).taskLines.size())
            return nullptr;
        return TaskStageItem::dragImage(m_c->stageList.at(column).taskLines.at(index));
    });
    connect(m_board, &KanbanBoard::cardMoved, this, [this](int from, qsizetype index, int to) {
        if (!m_c || from >= m_c->stageList.size() || to >= m_c->stageList.size())
            return;
        m_c->onDragStageItemToStageHandler(m_c->stageList.at(from).id.value_or(QString()), index,
                                           m_c->stageList.at(to).id.value_or(QString()));
    });
    // A tap opens the task's page with the place of its stage on the board.
    connect(m_board, &KanbanBoard::cardTapped, this, [this](int column, qsizetype index) {
        if (!m_c || column >= m_c->stageList.size() ||
            index >= m_c->stageList.at(column).taskLines.size())
            return;
        const TaskModel &task = m_c->stageList.at(column).taskLines.at(index);
        PageStack::push(routes::taskDetail, {.id = task.id.value_or(QString()),
                                             .stageIndex = m_c->getStageIndex(task)});
    });
    connect(m_board, &KanbanBoard::cardReordered, this,
            [this](int column, qsizetype from, qsizetype slot) {
                if (m_c && column < m_c->stageList.size())
                    m_c->onDragStageItemHandler(from, slot,
                                                m_c->stageList.at(column).id.value_or(QString()));
            });
    auto *title = text(u"Tasks"_s, 16, 600);
    const QPointer guarded(c);
    auto *refresh = new RefreshButton([guarded] {
        if (guarded)
            startTask(guarded->getStageData());
    });
    refresh->setObjectName(u"refreshTasks"_s);
    auto *stages = new IconButtonV2({.title = u"Manage Stages"_s, .onTap = [this] {
                                         if (m_c)
                                             task_stage_manager::open(m_c, this);
                                     }});
    stages->setObjectName(u"manageStages"_s);
    m_viewSwitch = new AppbarIconButton({.onTap =
                                             [this] {
                                                 if (m_c)
                                                     m_c->toggleView();
                                             },
                                         .icon = u"table_bar"_s});
    m_viewSwitch->setObjectName(u"viewSwitch"_s);
    m_viewSwitch->setToolTip(u"Board or table"_s);
    m_viewSwitch->setAccessibleName(u"Board or table"_s);
    auto *header = ui::widget(ui::row({title, ui::stretch(), refresh, m_viewSwitch, stages}, 5),
                              QMargins(10, 10, 10, 5));
    m_tablePage->setObjectName(u"taskTablePage"_s);
    m_tablePage->setLayout(new QVBoxLayout);
    m_tablePage->layout()->setContentsMargins(10, 0, 0, 0);
    m_empty =
        text(u"No stages yet: add one in Manage Stages"_s, 14, 400, ThemeHelper::roles().muted);
    m_empty->setObjectName(u"boardEmpty"_s);
    m_empty->setVisible(false);
    auto *boardPage = ui::widget(ui::column({m_empty, ui::Item(m_board).grow(1)}, 0), QMargins());
    m_views->addWidget(boardPage);
    m_views->addWidget(m_tablePage);
    ui::setLayout(this, ui::column({header, ui::Item(m_views).grow(1)}, 0));
    layout()->setContentsMargins(0, 0, 10, 10);
    if (!c)
        return;
    rx::observe(this, {&c->stageList, &c->isLoading}, [this] { showBoard(); });
    rx::observe(this, {&c->isKanbanView}, [this] { showViewMode(); });
    showViewMode();
    rx::observe(this, {&c->isStageUpdating, &c->updatingStageIds}, [this] { showBusyColumns(); });
    showBoard();
}

void TaskHomeView::showBoard()
{
    if (!m_c)
        return;
    QStringList ids;
    for (const TaskStageModel &stage : m_c->stageList())
        ids.append(stage.id.value_or(QString()));
    if (ids != m_columnIds) {
        m_columnIds = ids;
        m_board->setColumns(int(ids.size()));
    }
    for (int i = 0; i < m_c->stageList.size(); ++i)
        m_board->setCardCount(i, m_c->stageList.at(i).taskLines.size());
    m_empty->setVisible(m_c->stageList.isEmpty() && !m_c->isLoading());
    showBusyColumns();
}

void TaskHomeView::showViewMode()
{
    if (!m_c)
        return;
    if (m_c->isKanbanView()) {
        m_views->setCurrentIndex(0);
        if (m_table) {
            m_table->deleteLater();
            m_table = nullptr;
        }
        return;
    }
    m_table = new RecordGrid<TaskModel>(TaskController::taskColumns());
    m_table->setObjectName(u"taskTable"_s);
    m_table->setFilterRowVisible(true);
    m_table->follow(&m_c->tasks);
    m_tablePage->layout()->addWidget(m_table);
    m_views->setCurrentIndex(1);
}

void TaskHomeView::showBusyColumns()
{
    if (!m_c)
        return;
    const QStringList busy = m_c->isStageUpdating() ? m_c->updatingStageIds() : QStringList();
    for (int i = 0; i < m_columnIds.size(); ++i)
        m_board->setColumnBusy(i, busy.contains(m_columnIds.at(i)));
}

TaskHomeSmallView::TaskHomeSmallView(TaskController *c, QWidget *parent)
    : QWidget(parent)
    , m_c(c)
    , m_chips(new QWidget)
    , m_cards(new TileGrid)
{
    setObjectName(u"taskHomeSmall"_s);
    const QPointer guarded(c);
    auto *refresh = new RefreshButton([guarded] {
        if (guarded)
            startTask(guarded->getStageData());
    });
    refresh->setObjectName(u"refreshTasks"_s);
    auto *stages = new IconButtonV2({.title = u"Stages"_s, .onTap = [this] {
                                         if (m_c)
                                             task_stage_manager::open(m_c, this);
                                     }});
    stages->setObjectName(u"manageStages"_s);
    const ThemeRoles &roles = ThemeHelper::roles();
    auto *add = new RoundedIconButton(
        {.icon = u":/assets/icons/plus.svg"_s,
         .iconColor = roles.onPrimary,
         .bgColor = roles.primary,
         .splashColor = roles.primaryTint40,
         .onTap = [this] { task_view::openTaskDialog(m_c, std::nullopt, std::nullopt, this); },
         .iconSize = 16,
         .padding = 8});
    add->setObjectName(u"addTask"_s);
    add->setAccessibleName(u"Add Task"_s);
    auto *bar =
        ui::widget(ui::row({text(u"Task"_s, 16, 500), ui::stretch(), refresh, stages, add}, 5),
                   QMargins(10, 6, 10, 6));
    bar->setFixedHeight(65);
    auto *chipRow = new QScrollArea;
    chipRow->setObjectName(u"stageChips"_s);
    chipRow->setFrameShape(QFrame::NoFrame);
    chipRow->setWidgetResizable(true);
    chipRow->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chipRow->setFixedHeight(48);
    chipRow->setWidget(m_chips);
    ui::setLayout(m_chips, new QHBoxLayout);
    m_chips->layout()->setContentsMargins(10, 4, 10, 4);
    m_chips->layout()->setSpacing(10);
    m_chipRow = chipRow;

    m_cards->setObjectName(u"stageTasks"_s);
    m_cards->setFrameShape(QFrame::NoFrame);
    m_cards->setSpacing(10);
    m_cards->setRowHeight([](qsizetype) { return TaskStageItem::listHeight; });
    m_cards->setFactory([this](qsizetype index) -> QWidget * {
        const TaskStageModel *stage = shownStage();
        if (!stage || index >= stage->taskLines.size())
            return nullptr;
        const TaskModel task = stage->taskLines.at(index);
        const QPointer board(m_c);
        return new TaskStageItem(
            task, false,
            {.edit = [this, task] { task_view::openTaskDialog(m_c, task, std::nullopt, this); },
             .changeStage =
                 [this, board, task] {
                     if (board)
                         task_view::openChangeStageSheet(board, task, this);
                 }});
    });
    auto *body = ui::widget(ui::column({m_cards}, 0), QMargins(10, 10, 10, 10));
    ui::setLayout(this, ui::column({bar, ui::divider(), chipRow, ui::Item(body).grow(1)}, 0));
    if (!c)
        return;
    rx::observe(this, {&c->stageList, &c->selectedStageIndex}, [this] { showStages(); });
    showStages();
}

const TaskStageModel *TaskHomeSmallView::shownStage() const
{
    if (!m_c)
        return nullptr;
    const int index = m_c->selectedStageIndex();
    return index >= 0 && index < m_c->stageList.size() ? &m_c->stageList.at(index) : nullptr;
}

void TaskHomeSmallView::showStages()
{
    if (!m_c)
        return;
    QLayout *chips = m_chips->layout();
    while (QLayoutItem *item = chips->takeAt(0)) {
        if (item->widget())
            item->widget()->deleteLater();
        delete item;
    }
    const QPointer guarded(m_c);
    for (int i = 0; i < m_c->stageList.size(); ++i) {
        auto *chip = new StageChip(m_c->stageList.at(i).name.value_or(QString()),
                                   i == m_c->selectedStageIndex());
        connect(chip, &TapArea::tapped, this, [guarded, i] {
            if (guarded)
                guarded->selectedStageIndex.set(i);
        });
        chips->addWidget(chip);
    }
    static_cast<QHBoxLayout *>(chips)->addStretch(1);
    m_chipRow->setVisible(!m_c->stageList.isEmpty());
    const TaskStageModel *stage = shownStage();
    m_cards->setCount(stage ? stage->taskLines.size() : 0);
}

TaskStageHeader::TaskStageHeader(const TaskStageModel &stage, std::function<void()> onAdd,
                                 QWidget *parent)
    : QFrame(parent)
    , m_edge(TaskController::stageColor(stage.color))
{
    setObjectName(u"taskStageHeader"_s);
    auto *title = text(stage.name.value_or(QString()), 15, 500);
    title->setObjectName(u"stageName"_s);
    auto *count = text(QString::number(stage.taskLines.size()) + u" Tasks"_s, 12, 400,
                       ThemeHelper::roles().muted);
    count->setObjectName(u"stageCount"_s);
    const ThemeRoles &roles = ThemeHelper::roles();
    auto *add = new RoundedIconButton({.icon = u":/assets/icons/plus.svg"_s,
                                       .iconColor = roles.onPrimary,
                                       .bgColor = roles.primary,
                                       .splashColor = roles.primaryTint40,
                                       .onTap = std::move(onAdd),
                                       .iconSize = 14,
                                       .padding = 6});
    add->setObjectName(u"addTask"_s);
    add->setAccessibleName(u"Add Task"_s);
    ui::setLayout(this, ui::column({ui::row({ui::Item(title).grow(1), add}), count}, 2));
    layout()->setContentsMargins(8, 8, 8, 8);
}

void TaskStageHeader::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(QRect(0, height() - 3, width(), 3), m_edge);
}

TaskStageItem::TaskStageItem(const TaskModel &task, bool onBoard, Actions actions, QWidget *parent)
    : TaskStageItem(task, onBoard ? Look::board : Look::list, std::move(actions), parent)
{}

TaskStageItem *TaskStageItem::dragImage(const TaskModel &task)
{
    return new TaskStageItem(task, Look::dragImage, {}, nullptr);
}

TaskStageItem::TaskStageItem(const TaskModel &task, Look look, Actions actions, QWidget *parent)
    : QFrame(parent)
    , m_look(look)
{
    const bool onBoard = look != Look::list;
    const bool image = look == Look::dragImage;
    setObjectName(image ? u"taskDragImage"_s : u"taskCard"_s);
    m_open = std::move(actions.open);
    const ThemeRoles &roles = ThemeHelper::roles();
    setFixedHeight(onBoard ? boardHeight : listHeight);
    if (image)
        setFixedWidth(dragImageWidth);
    auto *title = text(task.title.value_or(QString()), 15, 500);
    title->setObjectName(u"taskTitle"_s);
    auto *head = new QHBoxLayout;
    head->addWidget(title, 1);
    if (!onBoard) {
        auto *change = new RoundedIconButton({.icon = u":/assets/icons/switch.svg"_s,
                                              .iconColor = roles.text,
                                              .bgColor = Qt::transparent,
                                              .splashColor = roles.primaryTint20,
                                              .onTap = std::move(actions.changeStage),
                                              .iconSize = 16,
                                              .padding = 4});
        change->setObjectName(u"Change Stage"_s);
        change->setAccessibleName(u"Change Stage"_s);
        change->setToolTip(u"Change Stage"_s);
        head->addWidget(change);
    }
    auto *edit = new RoundedIconButton({.icon = u":/assets/icons/edit.svg"_s,
                                        .iconColor = roles.primary,
                                        .bgColor = Qt::transparent,
                                        .splashColor = roles.primaryTint20,
                                        .onTap = std::move(actions.edit),
                                        .iconSize = 20,
                                        .padding = 2});
    edit->setObjectName(u"editTask"_s);
    edit->setAccessibleName(u"Edit Task"_s);
    head->addWidget(edit);
    if (onBoard) {
        auto *grip = new QLabel(u"\u2630"_s);
        grip->setObjectName(u"taskHandle"_s);
        grip->setToolTip(u"Drag to reorder"_s);
        m_handle = grip;
        head->addWidget(grip);
    }
    auto *start = text(u"Start Date : "_s + task_view::cardDate(task.createdAt), 13, 400);
    start->setObjectName(u"taskStart"_s);
    auto *end = text(u"End Date : "_s + task_view::cardDate(task.deadline), 13, 400);
    end->setObjectName(u"taskEnd"_s);
    const QString owner = name(task.addedBy);
    auto *ownerRow = new QHBoxLayout;
    // The drag image shows the people as avatars only, the staff as one fixed avatar.
    ownerRow->addWidget(AvatharHelper::getAvatharCustomSize(owner, 26, image ? 15 : 13));
    if (!image) {
        auto *ownerName = text(owner, 12, 400);
        ownerName->setObjectName(u"taskOwner"_s);
        ownerRow->addWidget(ownerName, 1);
        m_people.append(ownerName);
    }
    ownerRow->addStretch(image ? 1 : 0);
    auto *assigned = new QHBoxLayout;
    assigned->setSpacing(2);
    if (!image) {
        for (const UserModel &staff : task.assignedStaffs) {
            auto *avatar =
                AvatharHelper::getAvatharCustomSize(staff.name.value_or(QString()), 26, 13);
            avatar->setObjectName(u"taskAssignee"_s);
            avatar->setToolTip(staff.name.value_or(QString()));
            assigned->addWidget(avatar);
            m_people.append(avatar);
        }
    }
    if (onBoard) {
        m_fixedStaff = AvatharHelper::getAvatharCustomSize(u"AS S"_s, 26, 15);
        m_fixedStaff->setObjectName(image ? u"taskAssignee"_s : u"taskDragStaff"_s);
        m_fixedStaff->setVisible(image);
        assigned->addWidget(m_fixedStaff);
    }
    assigned->addStretch(1);
    auto *owners = new QVBoxLayout;
    owners->addWidget(text(u"Owner Name"_s, 11, 400, roles.muted));
    owners->addLayout(ownerRow);
    auto *staff = new QVBoxLayout;
    staff->addWidget(text(u"Assign By"_s, 11, 400, roles.muted));
    staff->addLayout(assigned);
    auto *people = new QHBoxLayout;
    people->addLayout(owners, 1);
    people->addLayout(staff, 1);
    auto *dates = new QHBoxLayout;
    dates->addWidget(start);
    dates->addStretch(1);
    dates->addWidget(end);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(10, 6, 10, 6);
    column->setSpacing(4);
    column->addLayout(head);
    column->addLayout(dates);
    column->addLayout(people);
    column->addStretch(1);
}

void TaskStageItem::setDragged(bool dragged)
{
    if (m_look != Look::board || dragged == m_dragged)
        return;
    m_dragged = dragged;
    for (QWidget *shown : std::as_const(m_people))
        shown->setVisible(!dragged);
    if (m_fixedStaff)
        m_fixedStaff->setVisible(dragged);
    update();
}

void TaskStageItem::mouseReleaseEvent(QMouseEvent *event)
{
    QFrame::mouseReleaseEvent(event);
    if (m_open && event->button() == Qt::LeftButton && rect().contains(event->pos()))
        m_open();
}

void TaskStageItem::paintEvent(QPaintEvent *)
{
    const ThemeRoles &roles = ThemeHelper::roles();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    painter.fillPath(path, roles.surface);
    painter.setPen(QPen(m_look == Look::dragImage || m_dragged ? roles.primary : roles.border, 1));
    painter.drawPath(path);
}
