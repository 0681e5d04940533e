#include "app/modules/add_project_stage_group/widgets/add_task_line_view.h"

#include "app/modules/add_project_stage_group/controllers/add_task_line_controller.h"
#include "app/modules/add_project_stage_group/widgets/project_task_widget.h"
#include "app/routes/page_stack.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

using Task = project_stage_group_model::StageGroupTask;

AddTaskLineView::AddTaskLineView(QWidget *parent)
    : ScreenBase(u"Tasks Lines"_s, parent)
    , m_controller(new AddProjectTaskLineController(this))
{
    setObjectName(u"addTaskLineView"_s);
    addAction(u"Add Task"_s, u"plus"_s, [this] { addTaskDialog(); });

    auto *content = new QWidget;
    m_cards = new QVBoxLayout;
    m_cards->setSpacing(10);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(ui::pagePadding(this));
    m_empty = new CustomText(u"No Task Lines Added"_s, CustomText::style(14, 400, Qt::AlignCenter));
    m_empty->setObjectName(u"taskLinesEmpty"_s);
    column->addWidget(m_empty);
    column->addLayout(m_cards);

    auto *cancel = new CancelButton(
        {.icon = u":/assets/icons/close.svg"_s, .onTap = [] { PageStack::back(); }});
    cancel->setObjectName(u"taskLinesCancel"_s);
    auto *save =
        new SaveButton({.title = u"Save"_s, .icon = u":/assets/icons/done.svg"_s, .onTap = [this] {
                            PageStack::finish(m_controller->taskLines());
                        }});
    save->setObjectName(u"taskLinesSave"_s);
    m_buttons = ui::widget(ui::row({ui::stretch(), cancel, save}));
    column->addWidget(m_buttons);
    column->addStretch(1);
    setBody(ui::scrolling(content));

    connect(&m_controller->taskLines, &RxBase::changed, this, [this] {
        showCards();
        arrange();
    });
    connect(this, &ScreenBase::smallChanged, this, [this] {
        setTitle(isSmall() ? u"Add  Task Line"_s : u"Tasks Lines"_s);
        showCards();
        arrange();
    });
    showCards();
    arrange();
}

void AddTaskLineView::provide()
{
    PageStack::provide(pageName, []() -> QWidget * { return new AddTaskLineView; });
}

QCoro::Task<std::optional<AddTaskLineView::Tasks>> AddTaskLineView::open()
{
    return PageStack::pushForResult<Tasks>(pageName);
}

void AddTaskLineView::arrange()
{
    // A small window always offers both; a large one only once there is something to save.
    m_buttons->setVisible(isSmall() || !m_controller->taskLines.isEmpty());
    m_empty->setVisible(m_controller->taskLines.isEmpty());
}

void AddTaskLineView::showCards()
{
    while (QLayoutItem *item = m_cards->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QList<Task> &tasks = m_controller->taskLines();
    for (qsizetype i = 0; i < tasks.size(); ++i) {
        const QPointer<AddTaskLineView> self(this);
        m_cards->addWidget(new ProjectTaskWidget(tasks.at(i), false, isSmall(), [self, i] {
            if (self)
                self->addTaskDialog(i);
        }));
    }
}

CustomDialogue *AddTaskLineView::addTaskDialog(std::optional<qsizetype> parent)
{
    const QPointer<AddProjectTaskLineController> c(m_controller);
    return DialogFrame::show(
        u"Add Task"_s, ui::scrolling(task_dialog::body(m_controller)),
        [c, parent]() -> QCoro::Task<bool> {
            if (!c)
                co_return true;
            const std::optional<Task> task = c->takeTask();
            if (!task)
                co_return false;
            if (parent)
                c->addSubTask(*parent, *task);
            else
                c->addTask(*task);
            co_return true;
        },
        {.dismissible = false, .dockedRight = true}, this);
}

namespace task_dialog {

namespace {

// One checklist item: its tick and its title, both kept in the controller as they change.
QWidget *checkRow(AddProjectTaskLineController *c, qsizetype at)
{
    const auto &item = c->checkLists().at(at);
    auto *tick = new QCheckBox;
    tick->setObjectName(u"checkListDone"_s);
    tick->setChecked(item.isCompleted.value_or(false));
    auto *title = new QLineEdit(item.title.value_or(QString()));
    title->setObjectName(u"checkListTitle"_s);
    const QPointer<AddProjectTaskLineController> guard(c);
    QObject::connect(tick, &QCheckBox::toggled, tick, [guard, at](bool on) {
        if (guard)
            guard->setCheckListDone(at, on);
    });
    QObject::connect(title, &QLineEdit::textEdited, title, [guard, at](const QString &text) {
        if (guard)
            guard->setCheckListTitle(at, text);
    });
    return ui::widget(ui::row({tick, ui::Item(title).grow(1)}));
}

} // namespace

QWidget *body(AddProjectTaskLineController *c)
{
    auto *host = new QWidget;
    host->setObjectName(u"taskDialog"_s);
    auto *fields = new FormView(c->form, host);
    fields->setMaxColumns(1);

    // The checklist: closed at first; its items are rebuilt as they are added.
    IconButtonV2Options toggleLook;
    toggleLook.title = u"CheckList"_s;
    toggleLook.icon = u":/assets/icons/chevron_down.svg"_s;
    toggleLook.iconAtEnd = true;
    toggleLook.showBorder = false;
    toggleLook.titleWeight = 500;
    auto *toggle = new IconButtonV2(toggleLook);
    toggle->setObjectName(u"checkListToggle"_s);
    auto *section = new QWidget(host);
    section->setObjectName(u"checkListSection"_s);
    auto *items = new QVBoxLayout;
    auto *entry = new FormView(c->checkListForm, section);
    entry->setMaxColumns(1);
    IconButtonV2Options addLook;
    addLook.icon = u":/assets/icons/plus.svg"_s;
    addLook.radius = 16;
    const QPointer<AddProjectTaskLineController> guard(c);
    addLook.onTap = [guard] {
        if (guard)
            guard->addCheckListHandler();
    };
    auto *add = new IconButtonV2(addLook);
    add->setObjectName(u"addCheckList"_s);
    add->setAccessibleName(u"Add Checklist"_s);
    add->setFixedSize(32, 32);
    auto *sectionColumn = new QVBoxLayout(section);
    sectionColumn->setContentsMargins(0, 0, 0, 0);
    sectionColumn->addLayout(items);
    sectionColumn->addLayout(ui::row({ui::Item(entry).grow(1), add}));
    const auto showItems = [guard, items] {
        if (!guard)
            return;
        while (QLayoutItem *item = items->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        for (qsizetype i = 0; i < guard->checkLists().size(); ++i)
            items->addWidget(checkRow(guard, i));
    };
    showItems();
    // Items are rebuilt when one is added or the dialog is emptied, not while a title is typed.
    QObject::connect(&c->checkLists, &RxBase::changed, section,
                     [guard, items, showItems, previous = c->checkLists().size()]() mutable {
                         if (!guard)
                             return;
                         const qsizetype now = guard->checkLists().size();
                         if (now != previous || items->count() != now)
                             showItems();
                         previous = now;
                     });
    section->setVisible(c->checkListOpen());
    QObject::connect(toggle, &QAbstractButton::clicked, section, [guard, section] {
        if (!guard)
            return;
        guard->checkListOpen = !guard->checkListOpen();
        section->setVisible(guard->checkListOpen());
    });

    auto *priority = new FormView(c->priorityForm, host);
    priority->setMaxColumns(1);

    auto *column = new QVBoxLayout(host);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(fields);
    column->addWidget(toggle);
    column->addWidget(section);
    column->addWidget(priority);
    column->addStretch(1);
    return host;
}

} // namespace task_dialog
