#include "app/modules/add_payment_voucher/shared/voucher_totals.h"

#include "app/modules/add_payment_voucher/shared/voucher_entry_controller.h"
#include "app/utils/formatting.h"

#include <QPointer>

using namespace Qt::StringLiterals;

TotalsBar *voucherTotals(VoucherEntryController &entry, std::function<void()> save,
                         std::function<void()> cancel, QWidget *parent)
{
    const QPointer<VoucherEntryController> o(&entry);
    const auto figure = [o](double (VoucherEntryController::*sum)() const, int decimals) {
        return [o, sum, decimals] { return formatting::amount(o ? (o->*sum)() : 0, decimals); };
    };
    QList<TotalsBar::Figure> figures;
    if (entry.kind().sides)
        figures = {{u"Total Credit: "_s, figure(&VoucherEntryController::totalCredit, 2)},
                   {u"Total Debit: "_s, figure(&VoucherEntryController::totalDebit, 2)}};
    else
        figures = {
            {u"Total: "_s, figure(&VoucherEntryController::grandTotal, entry.decimalPoints)}};
    return new TotalsBar({&entry.lines},
                         {.figures = std::move(figures),
                          .button = TotalsBar::Button::saveButton,
                          .onSave = std::move(save),
                          .onCancel = std::move(cancel)},
                         parent);
}
