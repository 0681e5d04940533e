#include "app/modules/add_quotation/add_quotation_screens.h"

#include "app/modules/add_quotation/controllers/add_quotation_controller.h"
#include "app/modules/add_quotation/views/add_quotation_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_start.h"
#include "app/routes/route_names.h"

void registerAddQuotationScreens()
{
    AppPages::provideScreen(
        routes::addQuotation, [] { return new AddQuotationView; },
        {controller_start::startedAt<AddQuotationController, routes::addQuotation>()});
}
