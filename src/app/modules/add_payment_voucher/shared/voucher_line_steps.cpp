#include "app/modules/add_payment_voucher/shared/voucher_line_steps.h"

#include "app/core/provided.h"
#include "app/core/toast_center.h"
#include "app/helpers/project_split.h"
#include "app/helpers/settings_getters.h"
#include "app/modules/add_payment_voucher/shared/bill_wise_entry_view.h"
#include "app/modules/add_payment_voucher/shared/cost_centre_wise_entry_view.h"
#include "app/modules/add_payment_voucher/shared/voucher_entry_controller.h"

#include <QPointer>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

using StepEntry = QPointer<VoucherEntryController>;
using StepContext = QPointer<QWidget>;

bool stepLineValid(const StepEntry &entry, qsizetype index)
{
    return entry && index >= 0 && index < entry->lines.size();
}

// A payment settles bills of its parties only; a receipt those of any account it is paid from.
bool settlesBills(const VoucherEntryController &entry, const VoucherLine &line)
{
    if (!entry.kind().paysOut)
        return true;
    const QString type = line.account ? line.account->type.value_or(QString()) : QString();
    return type == u"sundry-debtors" || type == u"sundry-creditors";
}

// The project split first, then the bills. The split dialogs edit copies: the line changes only
// by what a save hands back, so a row added and then cancelled never reaches the server.
QCoro::Task<> runLineSteps(StepEntry entry, StepContext context, qsizetype index, double amount,
                           bool adding)
{
    if (!stepLineValid(entry, index) || !context)
        co_return;
    if (const ProjectSplit *projects = provided::find<ProjectSplit>()) {
        RxList<transaction_model::ProjectLine> copy;
        copy.assign(entry->lines.at(index).projectLines);
        const bool saved = co_await projects->split(copy, amount, context);
        if (!stepLineValid(entry, index) || !context)
            co_return;
        if (saved)
            entry->lines.update([&](QList<VoucherLine> &all) {
                all[index].isProjectWiseEnabled = true;
                all[index].projectLines = copy.get();
            });
    }
    if (!isZOZEnabled())
        co_return;
    const VoucherLine line = entry->lines.at(index);
    if (!settlesBills(*entry, line))
        co_return;
    // A new line's bills come from the server; an edited line's show its saved allocation
    // until the user fetches.
    const BillWiseKind kind{.receipt = !entry->kind().paysOut};
    std::optional<QList<transaction_model::BbbmLine>> allocation = co_await bill_wise::split(
        kind, line, amount, entry->openedAt, entry->decimalPoints, adding, context);
    if (!stepLineValid(entry, index) || !allocation)
        co_return;
    entry->lines.update([&](QList<VoucherLine> &all) {
        all[index].isBbbmEnabled = true;
        all[index].bbbmLines = *allocation;
    });
}

CostCentreWiseEntryController *costCentreState(VoucherEntryController &entry)
{
    // The dialog's choices outlive one opening: they belong to the entry.
    auto *state =
        entry.findChild<CostCentreWiseEntryController *>(QString(), Qt::FindDirectChildrenOnly);
    return state ? state : new CostCentreWiseEntryController(entry.decimalPoints, &entry);
}

double stepAmountOf(const StepEntry &entry, qsizetype line)
{
    if (!entry)
        return 0;
    if (line < 0)
        return entry->entryLine().amount.value;
    return line < entry->lines.size() ? entry->lines.at(line).amount.value : 0;
}

// True when the keys go on to the row's narration; false when they stay on the amount (a row
// without an account).
QCoro::Task<bool> runCostCentreStep(StepEntry entry, StepContext context, qsizetype line)
{
    if (!entry || !context || !isCostCenterEnabled())
        co_return true;
    if (line >= entry->lines.size())
        co_return true;
    const VoucherLine row = line < 0 ? entry->entryLine() : entry->lines.at(line);
    if (!row.account) {
        snackbarV2(AlertType::error, u"Please select a account first"_s);
        co_return false;
    }
    if (!CostCentreWiseEntryController::callsForSplit(row.account))
        co_return true;
    std::function<double()> amountNow = [entry, line] { return stepAmountOf(entry, line); };
    std::optional<QList<transaction_model::CostCentreLine>> split =
        co_await cost_centre_wise::split(costCentreState(*entry), row.costCentreLines,
                                         row.amount.value, std::move(amountNow), context);
    if (!entry || !split)
        co_return true;
    if (line < 0)
        entry->entryLine.update([&](VoucherLine &r) { r.costCentreLines = *split; });
    else if (line < entry->lines.size())
        entry->lines.update([&](QList<VoucherLine> &all) { all[line].costCentreLines = *split; });
    co_return true;
}

} // namespace

namespace voucher_line_steps {

void install(VoucherEntryController &controller, QWidget *context)
{
    const StepEntry entry(&controller);
    const StepContext where(context);
    // A journal has no project or bill step: its lines keep the allocations they were saved with.
    if (!controller.kind().sides)
        controller.lineSteps = [entry, where](qsizetype line, double amount, bool adding) {
            return runLineSteps(entry, where, line, amount, adding);
        };
    controller.costCentreStep = [entry, where](qsizetype line) {
        return runCostCentreStep(entry, where, line);
    };
}

} // namespace voucher_line_steps
