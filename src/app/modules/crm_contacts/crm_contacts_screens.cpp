#include "app/modules/crm_contacts/crm_contacts_screens.h"

#include "app/core/container.h"
#include "app/modules/crm_contacts/controllers/crm_contacts_controller.h"
#include "app/modules/crm_contacts/views/crm_contacts_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_kind.h"
#include "app/routes/route_names.h"

void registerCrmContactsScreens()
{
    AppPages::provideScreen(
        routes::crmContacts,
        [] { return crmContactsPage(Container::find<CrmContactsController>()); },
        {ControllerKind::of<CrmContactsController>()});
}
