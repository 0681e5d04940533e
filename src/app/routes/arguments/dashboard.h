#pragma once

// What the routes of the dashboard and its search are opened with (app/routes/route.h says how
// route arguments work). An area that opens one of them includes this header, never the feature
// that shows it.

#include "app/data/models/ledger_aio_item_model.h"
#include "app/routes/route_names.h"

namespace route_args {

// "/search-result": the ledger entry the global search found.
struct SearchResult
{
    LedgerAioItemModel entry;
};

} // namespace route_args
