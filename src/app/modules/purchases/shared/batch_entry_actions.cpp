#include "app/modules/purchases/shared/batch_entry_actions.h"

#include "app/core/refusal.h"
#include "app/widgets/awaited_dialog.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/dialog_keys.h"
#include "app/widgets/screen_base.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace batch_entry {

void save(ScreenBase *view, const Actions &actions, Result &result)
{
    auto [batches, refusal] = actions.save();
    if (!batches) {
        refuse(refusal);
        return;
    }
    result = std::move(batches);
    CustomDialogue::closeWith(view, true);
}

void cancel(ScreenBase *view, const Actions &actions)
{
    actions.reset();
    CustomDialogue::closeWith(view, {});
}

std::pair<QWidget *, QWidget *> buttons(ScreenBase *view, Actions actions,
                                        std::shared_ptr<Result> result, const QString &prefix,
                                        bool keys)
{
    const auto doSave = [view, actions, result] { save(view, actions, *result); };
    const auto doCancel = [view, actions] { cancel(view, actions); };
    CancelButton::Options cancelLook;
    cancelLook.onTap = doCancel;
    SaveButton::Options saveLook;
    saveLook.onTap = doSave;
    auto *cancelButton = new CancelButton(cancelLook);
    auto *saveButton = new SaveButton(saveLook);
    cancelButton->setObjectName(prefix + u"Cancel"_s);
    saveButton->setObjectName(prefix + u"Save"_s);
    // The back arrow leaves as Cancel does: the line keeps its batches.
    view->setBackHandler(doCancel);
    if (keys) {
        dialog_keys::onEscape(view, doCancel);
        dialog_keys::onSave(view, doSave);
    }
    return {cancelButton, saveButton};
}

QCoro::Task<Result> open(ScreenBase *view, std::shared_ptr<Result> result, QWidget *context)
{
    QPointer<QDialog> sheet =
        DialogFrame::present(view, {.sheetAtEveryWidth = true, .dismissible = false}, context);
    co_await awaitDialog(sheet);
    co_return *result;
}

} // namespace batch_entry
