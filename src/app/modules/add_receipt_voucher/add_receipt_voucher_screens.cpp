#include "app/modules/add_receipt_voucher/add_receipt_voucher_screens.h"

#include "app/core/container.h"
#include "app/modules/add_payment_voucher/shared/voucher_entry_view.h"
#include "app/modules/add_receipt_voucher/controllers/add_receipt_voucher_controller.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/accounts.h"
#include "app/routes/controller_start.h"
#include "app/routes/page_stack.h"
#include "app/routes/placeholder_page.h"
#include "app/routes/route_names.h"

using namespace Qt::StringLiterals;

void registerAddReceiptVoucherScreens()
{
    AppPages::provideScreen(
        routes::addReceiptVoucher,
        [] { return new VoucherEntryView(Container::find<AddReceiptVoucherController>()); },
        {controller_start::startedAt<AddReceiptVoucherController, routes::addReceiptVoucher>()});
    // Until the receipt list stands, its menu entry leads to a new voucher.
    PlaceholderPage::offer(u"/receipts", u"Add New Receipt"_s,
                           [] { PageStack::push(routes::addReceiptVoucher.name); });
}
