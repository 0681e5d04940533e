#include "app/modules/crm_static_pages/crm_static_pages_screens.h"

#include "app/modules/crm_static_pages/controllers/static_page_controllers.h"
#include "app/modules/crm_static_pages/views/static_pages.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_kind.h"
#include "app/routes/route_names.h"

using namespace crm_static_pages;

void registerCrmStaticPagesScreens()
{
    const auto both = [](QWidget *(*make)(bool, QWidget *)) {
        return ScreenLayouts{.large = [make](QWidget *parent) { return make(false, parent); },
                             .small = [make](QWidget *parent) { return make(true, parent); }};
    };
    AppPages::provideScreen(routes::leads, both(&leadsPage),
                            {ControllerKind::of<LeadsController>()});
    AppPages::provideScreen(routes::leadGroups, both(&leadGroupsPage),
                            {ControllerKind::of<LeadGroupsController>()});
    AppPages::provideScreen(routes::addLead, both(&addLeadPage),
                            {ControllerKind::of<AddLeadController>()});
    AppPages::provideScreen(routes::addNewLeadGroup, both(&addLeadGroupPage),
                            {ControllerKind::of<AddNewLeadGroupController>()});
    AppPages::provideScreen(routes::addNewClient, both(&addClientPage),
                            {ControllerKind::of<AddNewClientController>()});
    AppPages::provideScreen(routes::addNewClientLogActivity, both(&addClientActivityPage),
                            {ControllerKind::of<AddNewClientLogActivityController>()});
    AppPages::provideScreen(routes::chat, both(&chatPage), {ControllerKind::of<ChatController>()});
}
