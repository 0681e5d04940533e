#include "app/modules/project_wise_entry/project_wise_entry_screens.h"

#include "app/core/provided.h"
#include "app/helpers/project_split.h"
#include "app/modules/project_wise_entry/views/project_wise_entry_view.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/awaited_dialog.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_frame.h"

#include <QPointer>

namespace {

// A dialog three quarters of the window wide on a larger window, a sheet of the window's
// height on a small one; neither closes but by its own buttons.
class ProjectWiseSplit : public ProjectSplit
{
public:
    QCoro::Task<bool> split(RxList<transaction_model::ProjectLine> &lines, double amount,
                            QWidget *context) const override
    {
        const bool small = isMobileScreen(context);
        ProjectWiseEntryViewBase *view = small ? static_cast<ProjectWiseEntryViewBase *>(
                                                     new ProjectWiseEntryMobileView(lines, amount))
                                               : new ProjectWiseEntryLargeView(lines, amount);
        const std::shared_ptr<bool> saved = view->savedFlag();
        const QPointer<QDialog> dialog = DialogFrame::present(
            view,
            {.box =
                 [](QSize window) {
                     return QSize(window.width() * 3 / 4, std::min(window.height() - 80, 560));
                 },
             .sheetWhenSmall = true,
             .dismissible = false},
            context);
        co_await awaitDialog(dialog);
        co_return *saved;
    }
};

} // namespace

void registerProjectWiseEntryScreens()
{
    static ProjectWiseSplit split;
    provided::provide<ProjectSplit>([]() -> ProjectSplit * { return &split; });
}
