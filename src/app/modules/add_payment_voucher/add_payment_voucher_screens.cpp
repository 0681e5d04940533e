#include "app/modules/add_payment_voucher/add_payment_voucher_screens.h"

#include "app/core/container.h"
#include "app/modules/add_payment_voucher/controllers/add_payment_voucher_controller.h"
#include "app/modules/add_payment_voucher/shared/voucher_entry_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/accounts.h"
#include "app/routes/controller_start.h"
#include "app/routes/page_stack.h"
#include "app/routes/placeholder_page.h"
#include "app/routes/route_names.h"

using namespace Qt::StringLiterals;

void registerAddPaymentVoucherScreens()
{
    AppPages::provideScreen(
        routes::addPaymentVoucher,
        [] { return new VoucherEntryView(Container::find<AddPaymentVoucherController>()); },
        {controller_start::startedAt<AddPaymentVoucherController, routes::addPaymentVoucher>()});
    // Until the payment list stands, its menu entry leads to a new voucher.
    PlaceholderPage::offer(u"/payments", u"Add New Payment"_s,
                           [] { PageStack::push(routes::addPaymentVoucher.name); });
}
