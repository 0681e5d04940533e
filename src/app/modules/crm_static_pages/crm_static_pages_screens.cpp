#include "app/modules/crm_static_pages/crm_static_pages_screens.h"

#include "app/modules/crm_static_pages/views/static_pages.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

using namespace crm_static_pages;

void registerCrmStaticPagesScreens()
{
    const auto both = [](QWidget *(*make)(bool)) {
        return ScreenLayouts{.large = [make] { return make(false); },
                             .small = [make] { return make(true); }};
    };
    AppPages::provideScreen(routes::leads, both(&leadsPage));
    AppPages::provideScreen(routes::leadGroups, both(&leadGroupsPage));
    AppPages::provideScreen(routes::addLead, both(&addLeadPage));
    AppPages::provideScreen(routes::addNewLeadGroup, both(&addLeadGroupPage));
    AppPages::provideScreen(routes::addNewClient, both(&addClientPage));
    AppPages::provideScreen(routes::addNewClientLogActivity, both(&addClientActivityPage));
    AppPages::provideScreen(routes::chat, both(&chatPage));
}
