#include "app/modules/vouchers/vouchers_screens.h"

#include "app/core/container.h"
#include "app/modules/vouchers/controllers/voucher_list_controller.h"
#include "app/modules/vouchers/views/voucher_list_views.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

namespace {

// The side menu's visit shows the list as it stands on the server now; within the first pause
// it replaces the load the list asked for when it was made, so the visit sends one request.
void reloadVouchers(QObject *controller)
{
    static_cast<VoucherListController *>(controller)->getVouchers();
}

template<typename C>
void provideList(QStringView route)
{
    AppPages::provideScreen(route, [] { return voucherListPage(Container::find<C>()); },
                            {ControllerKind::of<C>(&reloadVouchers)});
}

} // namespace

void registerVouchersScreens()
{
    provideList<PaymentsController>(routes::payments.name);
    provideList<ReceiptsController>(routes::receipts.name);
    provideList<JournalController>(routes::journal.name);
}
