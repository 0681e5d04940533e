#include "app/modules/task/views/task_dialog.h"

#include "app/core/provided.h"
#include "app/core/toast_center.h"
#include "app/helpers/picker_sources.h"
#include "app/modules/task/controllers/task_controller.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_expansion_tile.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/picker/picker_field.h"
#include "app/widgets/removable_chips.h"
#include "app/widgets/task_group_dropdown_search.h"
#include "app/widgets/user_dropdown_search.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QList<UserModel> staffChoices()
{
    const UserListSource *source = provided::find<UserListSource>();
    return source ? source->activeUsers() : QList<UserModel>{};
}

FormView *formOf(const FormGroup &group, int columns)
{
    auto *form = new FormView(group);
    form->setMaxColumns(columns);
    return form;
}

// The check list's items: a tick and a title each, edited in place, and under a title left
// empty at Save the form's message.
QWidget *checkListRows(AddTaskItemController *c)
{
    auto *box = new QWidget;
    box->setObjectName(u"checkListItems"_s);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    const QPointer<AddTaskItemController> guard(c);
    const auto show = [guard, box, column] {
        if (!guard)
            return;
        // Rows already showing the list stay, so a title typed in keeps its focus.
        if (column->count() == guard->checkLists.size())
            return;
        while (QLayoutItem *item = column->takeAt(0)) {
            if (item->widget())
                item->widget()->deleteLater();
            delete item;
        }
        for (qsizetype i = 0; i < guard->checkLists.size(); ++i) {
            const task_model::CheckList &item = guard->checkLists.at(i);
            auto *done = new QCheckBox;
            done->setObjectName(u"checkDone"_s);
            done->setChecked(item.isCompleted.value_or(false));
            QObject::connect(done, &QCheckBox::toggled, box, [guard, i](bool on) {
                if (guard)
                    guard->setCheckDone(i, on);
            });
            auto *title = new QLineEdit(item.title.value_or(QString()));
            title->setObjectName(u"checkTitle"_s);
            QObject::connect(title, &QLineEdit::textEdited, box, [guard, i](const QString &text) {
                if (guard)
                    guard->setCheckTitle(i, text);
            });
            CustomText::Style refusal = CustomText::style(11, 400);
            refusal.color = ThemeHelper::roles().danger;
            auto *refused = new CustomText(u"This field can't be empty"_s, refusal);
            refused->setObjectName(u"checkTitleError"_s);
            refused->setVisible(guard->emptyCheckTitles().contains(i));
            column->addWidget(ui::widget(
                ui::column({ui::row({done, ui::Item(title).grow(1)}), refused}, 2), QMargins()));
        }
    };
    show();
    QObject::connect(&c->checkLists, &RxBase::changed, box, show);
    QObject::connect(&c->emptyCheckTitles, &RxBase::changed, box, [guard, box] {
        if (!guard)
            return;
        const QList<CustomText *> shown = box->findChildren<CustomText *>(u"checkTitleError"_s);
        for (qsizetype i = 0; i < shown.size(); ++i)
            shown.at(i)->setVisible(guard->emptyCheckTitles().contains(i));
    });
    return box;
}

// The board's task groups for the "Group" picker, read when it opens.
void bindGroups(AddTaskItemController *c, TaskController *board)
{
    const QPointer<TaskController> source(board);
    c->group.setEditorFactory([source](PickerField<TaskGroupModel> &bound) {
        auto *picker = new TaskGroupDropDownSearch;
        picker->setObjectName(u"taskGroupPicker"_s);
        picker->setSource(
            [source] { return source ? source->taskGroupList() : QList<TaskGroupModel>{}; });
        attachPicker<TaskGroupModel>(bound, *picker);
        return picker;
    });
}

} // namespace

namespace task_dialog {

CustomDialogue *open(TaskController *board, AddTaskItemController::Opening opening,
                     QWidget *context)
{
    if (!opening.isEdit && !opening.stage && (!board || board->stageList.isEmpty())) {
        snackbarV2(AlertType::warning, u"Please add a stage first"_s);
        return nullptr;
    }
    auto *body = new QWidget;
    body->setObjectName(u"taskForm"_s);
    auto *c = new AddTaskItemController(board, std::move(opening), body);
    const QPointer<AddTaskItemController> guard(c);
    bindPicker<UserDropDownSearch>(c->staff, staffChoices());
    bindGroups(c, board);

    auto *staffChips = new RemovableChips;
    staffChips->setObjectName(u"staffChips"_s);
    const auto showStaff = [guard, staffChips] {
        if (!guard)
            return;
        QStringList names;
        for (const UserModel &user : guard->assignedStaffs())
            names.append(user.name.value_or(QString()));
        staffChips->setTexts(names);
    };
    showStaff();
    QObject::connect(&c->assignedStaffs, &RxBase::changed, staffChips, showStaff);
    QObject::connect(staffChips, &RemovableChips::removeRequested, staffChips, [guard](int i) {
        if (guard)
            guard->removeAssignedStaff(i);
    });
    auto *tagChips = new RemovableChips;
    tagChips->setObjectName(u"tagChips"_s);
    const auto showTags = [guard, tagChips] {
        if (guard)
            tagChips->setTexts(guard->tags());
    };
    showTags();
    QObject::connect(&c->tags, &RxBase::changed, tagChips, showTags);
    QObject::connect(tagChips, &RemovableChips::removeRequested, tagChips, [guard](int i) {
        if (guard)
            guard->removeTag(i);
    });

    auto *addCheck = new IconButtonV2(
        {.title = QString(), .icon = u":/assets/icons/plus.svg"_s, .onTap = [guard] {
             if (guard)
                 guard->addCheckList();
         }});
    addCheck->setObjectName(u"addCheckList"_s);
    addCheck->setAccessibleName(u"Add Checklist"_s);
    auto *checkEntry = formOf(c->checkForm, 2);
    if (auto *input = qobject_cast<QLineEdit *>(checkEntry->inputOf(&c->checkText))) {
        // Enter adds the item instead of saving the task.
        QObject::connect(input, &QLineEdit::returnPressed, input, [guard] {
            if (guard)
                guard->addCheckList();
        });
    }

    // The check list folds away, closed at first; while it is closed its items are not checked.
    auto *checkList = new CustomExpansionTile(
        u"Check List"_s,
        {checkListRows(c),
         ui::widget(ui::row({ui::Item(checkEntry).grow(1), ui::aligned(addCheck, Qt::AlignBottom)}),
                    QMargins())},
        u"Add Task Check List"_s);
    checkList->setObjectName(u"checkListSection"_s);
    QObject::connect(checkList, &CustomExpansionTile::expansionChanged, checkList,
                     [guard](bool open) {
                         if (guard)
                             guard->setCheckListOpen(open);
                     });

    auto *column = new QVBoxLayout;
    column->addWidget(formOf(c->mainForm, 2));
    column->addWidget(staffChips);
    column->addWidget(checkList);
    column->addWidget(formOf(c->detailForm, 2));
    column->addWidget(tagChips);
    column->addStretch(1);
    body->setLayout(column);

    return DialogFrame::show(
        c->dialogTitle(), ui::scrolling(body),
        [guard]() -> QCoro::Task<bool> {
            if (!guard)
                co_return true;
            co_return co_await guard->saveTaskHandler();
        },
        {.dismissible = false, .dockedRight = true}, context);
}

} // namespace task_dialog
