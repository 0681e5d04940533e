#include "app/modules/lead_detail/views/reminder_dialog.h"

#include "app/core/provided.h"
#include "app/helpers/picker_sources.h"
#include "app/modules/lead_detail/controllers/add_reminder_controller.h"
#include "app/widgets/busy_overlay.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/removable_chips.h"
#include "app/widgets/user_multi_select_dropdown_search.h"

#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The users a reminder can go to: those not blocked.
QList<UserModel> reminderUsers()
{
    const UserListSource *source = provided::find<UserListSource>();
    return source ? source->activeUsers() : QList<UserModel>{};
}

} // namespace

CustomDialogue *showAddReminderDialog(bool isEdit, std::optional<ReminderModel> editData,
                                      std::function<void()> callback, QWidget *context)
{
    auto *body = new QWidget;
    body->setObjectName(u"reminderForm"_s);
    auto *c = new AddReminderController(isEdit, std::move(editData), body);
    const QPointer<AddReminderController> guard(c);

    auto *form = new FormView(c->form);
    form->setMaxColumns(1);
    auto *users = new UserMultiSelectDropdownSearch(reminderUsers(), &c->toUsers);
    users->setObjectName(u"reminderUsers"_s);
    auto *chips = new RemovableChips;
    chips->setObjectName(u"reminderUserChips"_s);
    const auto showUsers = [guard, chips] {
        if (!guard)
            return;
        QStringList names;
        for (const UserModel &user : guard->toUsers())
            names.append(user.name.value_or(QString()));
        chips->setTexts(names);
    };
    showUsers();
    QObject::connect(&c->toUsers, &RxBase::changed, chips, showUsers);
    QObject::connect(chips, &RemovableChips::removeRequested, chips, [guard](int index) {
        if (guard && index >= 0 && index < guard->toUsers.size())
            guard->toUsers.removeAt(index);
    });
    auto *column = new QVBoxLayout;
    column->addWidget(form);
    column->addWidget(new CustomText(u"Add Users"_s, CustomText::style(13, 500)));
    column->addWidget(users);
    column->addWidget(chips);
    column->addStretch(1);
    body->setLayout(column);
    BusyOverlay::follow(body, c->isSaving);

    return DialogFrame::show(
        c->dialogTitle(), ui::scrolling(body),
        [guard]() -> QCoro::Task<bool> {
            if (!guard)
                co_return true;
            co_return co_await guard->saveHandler();
        },
        {.dismissible = false, .then = std::move(callback), .dockedRight = true}, context);
}
