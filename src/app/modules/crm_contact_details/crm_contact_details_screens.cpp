#include "app/modules/crm_contact_details/crm_contact_details_screens.h"

#include "app/modules/crm_contact_details/controllers/crm_contact_details_controller.h"
#include "app/modules/crm_contact_details/views/crm_contact_details_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_kind.h"
#include "app/routes/route_names.h"

void registerCrmContactDetailsScreens()
{
    AppPages::provideScreen(routes::crmContactDetails, &crmContactDetailsPage,
                            {ControllerKind::of<CrmContactDetailsController>()});
}
