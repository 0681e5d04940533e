#include "app/modules/add_quotation/add_quotation_screens.h"

#include "app/modules/add_quotation/controllers/add_quotation_controller.h"
#include "app/modules/add_quotation/views/add_quotation_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"

namespace {

// Every visit's controller is made when "/add-quotation" is shown, so it starts with that
// route's arguments.
void startVisit(AddQuotationController *controller)
{
    controller->onInit(PageStack::arguments(routes::addQuotation));
}

} // namespace

void registerAddQuotationScreens()
{
    AppPages::provideScreen(routes::addQuotation, [] { return new AddQuotationView; },
                            {ControllerKind::withViews<AddQuotationController, startVisit>()});
}
