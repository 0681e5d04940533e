#include "app/modules/total_payable/total_payable_screens.h"

#include "app/modules/total_payable/controllers/total_payable_controller.h"
#include "app/modules/total_payable/views/total_payable_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerTotalPayableScreens()
{
    AppPages::provideScreen(
        routes::totalPayable,
        {.permissions = PayablesReportController::viewPermissions,
         .large =
             [](QWidget *parent) {
                 return new TotalPayableView(PayableKind::payable, false, parent);
             },
         .small =
             [](QWidget *parent) {
                 return new TotalPayableView(PayableKind::payable, true, parent);
             }},
        {ControllerKind::of<TotalPayableController>()});
    AppPages::provideScreen(
        routes::totalReceivable,
        {.permissions = PayablesReportController::viewPermissions,
         .large =
             [](QWidget *parent) {
                 return new TotalPayableView(PayableKind::receivable, false, parent);
             },
         .small =
             [](QWidget *parent) {
                 return new TotalPayableView(PayableKind::receivable, true, parent);
             }},
        {ControllerKind::of<TotalReceivableController>()});
}
