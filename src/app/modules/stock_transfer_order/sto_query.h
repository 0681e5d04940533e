#pragma once

#include "app/data/api/base_api.h"
#include "app/widgets/grid/grid_types.h"

#include <QString>

// The order list's query text. The server reads the separators the list writes itself (the
// "&" and "=" between parts, the ":" and "," of a sort or a filter) as they stand, so only the
// values (a status, a filter's type and text, an id) are percent-encoded, each on its own: a
// blank goes as %20, and no "&", "=", "#", "+" or "%" in a value can start another part.
namespace sto_query {

// "key=value" parts joined with "&", as given: the values are encoded already.
QString text(const api::Query &parts);
// One value as a URL query value.
QString value(const QString &raw);
// "field:ascending" or "field:descending"; empty when nothing is sorted.
QString sort(const std::optional<grid::GridSort> &sort);
// "field:type:value" items, each type and value encoded, joined with ","; grouped by field as
// every server-filtered grid groups them.
QString filter(const QList<grid::GridFilterRow> &filters);
// The grid's "sort" and "filter" as the list writes them, each left out when empty.
api::Query sorting(const grid::GridPageRequest &request);

} // namespace sto_query
