#include "app/modules/search_result/controllers/search_result_controller.h"

#include "app/routes/arguments/dashboard.h"
#include "app/routes/page_stack.h"

SearchResultController::SearchResultController(QObject *parent)
    : QObject(parent)
{
    if (const std::optional<route_args::SearchResult> found =
            PageStack::arguments(routes::searchResult))
        results.assign({found->entry});
}
