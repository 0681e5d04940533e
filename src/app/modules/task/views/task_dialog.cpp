#include "app/modules/task/views/task_dialog.h"

#include "app/core/provided.h"
#include "app/core/toast_center.h"
#include "app/helpers/picker_sources.h"
#include "app/modules/task/controllers/task_controller.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/picker/picker_field.h"
#include "app/widgets/removable_chips.h"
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

// The check list's items: a tick and a title each, edited in place.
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
            column->addWidget(ui::widget(ui::row({done, ui::Item(title).grow(1)}), QMargins()));
        }
    };
    show();
    QObject::connect(&c->checkLists, &RxBase::changed, box, show);
    return box;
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

    auto *column = new QVBoxLayout;
    column->addWidget(formOf(c->mainForm, 2));
    column->addWidget(staffChips);
    column->addWidget(new CustomText(u"Add Task Check List"_s, CustomText::style(13, 500)));
    column->addWidget(checkListRows(c));
    column->addLayout(
        ui::row({ui::Item(checkEntry).grow(1), ui::aligned(addCheck, Qt::AlignBottom)}));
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
