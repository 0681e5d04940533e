#include "app/modules/repairs/views/job_sheet_action_dialogs.h"

#include "app/core/container.h"
#include "app/core/provided.h"
#include "app/helpers/picker_sources.h"
#include "app/modules/repairs/controllers/jobsheet_actions_controller.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "app/widgets/picker/picker_field.h"
#include "app/widgets/user_dropdown_search.h"

#include <QPointer>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

QList<UserModel> serviceStaff()
{
    QList<UserModel> staff;
    if (const UserListSource *users = provided::find<UserListSource>()) {
        for (const UserModel &user : users->userList().get())
            if (user.isServiceStaff.value_or(false))
                staff.append(user);
    }
    return staff;
}

} // namespace

CustomDialogue *changeStaffAssign(const JobSheetModel &jobSheet, std::function<void()> onClosed,
                                  QWidget *context)
{
    auto *c = Container::find<JobsheetActionsController>();
    if (!c)
        return nullptr;
    c->setData(jobSheet);
    bindPicker<UserDropDownSearch>(c->servicerText, serviceStaff());
    QWidget *window = context ? context->window() : nullptr;
    const int width = window ? int(window->width() * (isMobileScreen(context) ? 0.9 : 0.4)) : 520;
    const QPointer<JobsheetActionsController> guard(c);
    CustomDialogue *dialog = DialogFrame::show(
        u"Change Servicer"_s, new FormView(c->servicerForm()),
        [guard]() -> QCoro::Task<bool> {
            if (!guard)
                co_return false;
            const bool kept = co_await guard->chnageTechnicianHandler();
            if (kept && guard)
                guard->resetData();
            co_return kept;
        },
        {.width = std::max(360, width)}, context);
    if (dialog) {
        QObject::connect(dialog, &QDialog::finished, dialog, [onClosed = std::move(onClosed)](int) {
            if (onClosed)
                onClosed();
        });
    }
    return dialog;
}

CustomDialogue *changeStatusDialog(const JobSheetModel &jobSheet, std::function<void()> onClosed,
                                   const std::optional<RepairLogModel> &editData, QWidget *context)
{
    auto *c = Container::find<JobsheetActionsController>();
    if (!c)
        return nullptr;
    c->setData(jobSheet, editData);
    QWidget *window = context ? context->window() : nullptr;
    const int width = window ? int(window->width() * (isMobileScreen(context) ? 0.9 : 0.4)) : 520;
    const QPointer<JobsheetActionsController> guard(c);
    CustomDialogue *dialog = DialogFrame::show(
        u"Change Status"_s, new FormView(c->statusForm()),
        [guard]() -> QCoro::Task<bool> {
            if (!guard)
                co_return false;
            co_return co_await guard->changeStatusHandler();
        },
        {.width = std::max(360, width)}, context);
    if (dialog) {
        QObject::connect(dialog, &QDialog::finished, dialog, [onClosed = std::move(onClosed)](int) {
            if (onClosed)
                onClosed();
        });
    }
    return dialog;
}
