#include "app/modules/add_payment_voucher/shared/voucher_entry_view.h"

#include "app/modules/add_payment_voucher/shared/voucher_entry_controller.h"
#include "app/modules/add_payment_voucher/shared/voucher_entry_large_view.h"
#include "app/modules/add_payment_voucher/shared/voucher_entry_small_view.h"
#include "app/modules/add_payment_voucher/shared/voucher_line_steps.h"

#include <QPointer>

using namespace Qt::StringLiterals;

VoucherEntryView::VoucherEntryView(VoucherEntryController *controller, QWidget *parent)
    : ScreenGate(parent)
{
    setObjectName(u"voucherEntryView"_s);
    if (!controller)
        return;
    // The splits' dialogs stand over this screen's window.
    voucher_line_steps::install(*controller, this);
    QPointer<VoucherEntryController> c = controller;
    guard({&controller->isEdit}, [c] { return c ? c->permissions() : QStringList(); },
          {.large = [c](QWidget *parent) -> QWidget * {
               return c ? new VoucherEntryLargeView(*c, parent) : nullptr;
           },
           .small = [c](QWidget *parent) -> QWidget * {
               return c ? new VoucherEntrySmallView(*c, parent) : nullptr;
           }});
}
