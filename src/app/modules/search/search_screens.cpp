#include "app/modules/search/search_screens.h"

#include "app/modules/search/controllers/search_app_controller.h"
#include "app/modules/search/views/search_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerSearchScreens()
{
    AppPages::provideScreen(routes::search, [] { return new SearchView; },
                            {ControllerKind::of<SearchAppController>()});
}
