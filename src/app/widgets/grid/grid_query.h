#pragma once

#include "app/widgets/grid/grid_types.h"

#include <QList>
#include <QPair>
#include <QString>

// The query of a server-paged grid, the same for every list the server pages, sorts and filters.
namespace grid {

// "field:ascending" or "field:descending"; empty when nothing is sorted.
QString sortParameter(const std::optional<GridSort> &sort);

// The filter rows as "field:Filter title:value" items joined with ",", grouped by field ("all"
// for a filter on every column), the groups in the order of their first row; empty without
// filters. Values go as typed: the REST client encodes the whole parameter once.
QString filterParameter(const QList<GridFilterRow> &filters);

// The sort and the column filters as the server reads them: "sort" when a column is sorted,
// then "filter" when filters are set. A list that pages on the server puts them after its page
// keys (api::PagedListBase::query).
QList<QPair<QString, QString>> sortQuery(const GridPageRequest &request);

// The page's parameters in the order the server reads them: "pageNo" (the page counted from 0),
// "limit", then sortQuery(). The result is an api::Query, to be followed by a screen's own
// parameters.
QList<QPair<QString, QString>> serverQuery(const GridPageRequest &request);

} // namespace grid
