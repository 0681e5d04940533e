#include "app/modules/add_receipt_voucher/add_receipt_voucher_screens.h"

#include "app/core/container.h"
#include "app/modules/add_payment_voucher/shared/voucher_entry_view.h"
#include "app/modules/add_receipt_voucher/controllers/add_receipt_voucher_controller.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/accounts.h"
#include "app/routes/page_stack.h"
#include "app/routes/placeholder_page.h"
#include "app/routes/route_names.h"

using namespace Qt::StringLiterals;

namespace {

// Every visit's controller is made when the route is shown, so it starts with that route's
// arguments: a voucher to edit, or none for a new one.
void startReceiptVisit(AddReceiptVoucherController *controller)
{
    const std::optional<route_args::AddReceiptVoucher> arguments =
        PageStack::arguments(routes::addReceiptVoucher);
    if (arguments)
        controller->start(arguments->isEdit, arguments->voucher, arguments->onClose);
    else
        controller->start(false, std::nullopt, {});
}

} // namespace

void registerAddReceiptVoucherScreens()
{
    AppPages::provideScreen(
        routes::addReceiptVoucher,
        [] { return new VoucherEntryView(Container::find<AddReceiptVoucherController>()); },
        {ControllerKind::withViews<AddReceiptVoucherController, startReceiptVisit>()});
    // Until the receipt list stands, its menu entry leads to a new voucher.
    PlaceholderPage::offer(u"/receipts", u"Add New Receipt"_s,
                           [] { PageStack::push(routes::addReceiptVoucher.name); });
}
