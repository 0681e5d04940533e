#include "app/modules/voucher_details/voucher_details_screens.h"

#include "app/modules/voucher_details/controllers/voucher_details_controller.h"
#include "app/modules/voucher_details/views/voucher_details_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerVoucherDetailsScreens()
{
    AppPages::provideScreen(routes::voucherDetails, [] { return new VoucherDetailsView; },
                            {ControllerKind::of<VoucherDetailsController>()});
}
