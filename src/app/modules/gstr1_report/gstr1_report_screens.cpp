#include "app/modules/gstr1_report/gstr1_report_screens.h"

#include "app/modules/gstr1_report/controllers/gstr1_report_controller.h"
#include "app/modules/gstr1_report/views/gstr1_report_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerGstr1ReportScreens()
{
    AppPages::provideScreen(
        routes::gstr1Report,
        {.permissions = Gstr1ReportController::viewPermissions,
         .large = [](QWidget *parent) { return new Gstr1ReportView(false, parent); },
         .small = [](QWidget *parent) { return new Gstr1ReportView(true, parent); }},
        {ControllerKind::of<Gstr1ReportController>()});
}
