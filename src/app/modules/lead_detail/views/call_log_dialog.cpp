#include "app/modules/lead_detail/views/call_log_dialog.h"

#include "app/modules/lead_detail/controllers/crm_call_log_controller.h"
#include "app/widgets/busy_overlay.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "app/widgets/panel_parts.h"

#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

CustomDialogue *showAddCallLogDialogCrm(const StageItemModel &lead,
                                        std::optional<CrmFollowUpLogModel> editData,
                                        std::function<void()> saved, QWidget *context)
{
    auto *body = new QWidget;
    body->setObjectName(u"callLogForm"_s);
    auto *c = new CrmCallLogController(lead, std::move(editData), body);
    const QPointer<CrmCallLogController> guard(c);
    auto *form = new FormView(c->form);
    form->setMaxColumns(1);
    auto *column = new QVBoxLayout;
    column->addWidget(form);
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
        {.dismissible = false, .then = std::move(saved), .dockedRight = true}, context);
}
