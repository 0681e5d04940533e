#include "app/modules/price_groups/price_groups_screens.h"

#include "app/core/provided.h"
#include "app/helpers/picker_sources.h"
#include "app/helpers/settings_getters.h"
#include "app/modules/price_groups/controllers/price_groups_controller.h"
#include "app/modules/price_groups/views/price_groups_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"
#include "app/session/session_controllers.h"

void registerPriceGroupsScreens()
{
    constexpr ControllerKind kind = ControllerKind::of<PriceGroupsController>();
    SessionControllers::provide({.kind = kind, .when = &isPriceGroupEnabled});
    provided::provideBy<PriceGroupListSource, PriceGroupsController>();
    AppPages::provideScreen(routes::priceGroups, [] { return new PriceGroupsView; }, {kind});
}
