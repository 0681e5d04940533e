#pragma once

#include "app/data/api/base_api.h"

namespace grid {
struct GridPageRequest;
}

// The projects list's query as the server reads it. Its keys go in one order
// (queryOrder), and a column filter's value is percent-encoded within its entry, so that a ","
// or ":" typed into a filter stays part of that filter's value; the client encodes the whole
// parameter again on the way.
namespace project_query {

// "location", "limit", "pageNo", "search", "customer", "status", "priority", "sort", "filter".
const QStringList &queryOrder();
// The query's keys in that order; keys outside it keep their place after them.
api::Query ordered(api::Query query);
// The grid's "sort" and "filter", each left out when empty.
api::Query sorting(const grid::GridPageRequest &request);

} // namespace project_query
