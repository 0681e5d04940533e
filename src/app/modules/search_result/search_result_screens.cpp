#include "app/modules/search_result/search_result_screens.h"

#include "app/modules/search_result/controllers/search_result_controller.h"
#include "app/modules/search_result/views/search_result_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerSearchResultScreens()
{
    AppPages::provideScreen(routes::searchResult, [] { return new SearchResultView; },
                            {ControllerKind::of<SearchResultController>()});
}
