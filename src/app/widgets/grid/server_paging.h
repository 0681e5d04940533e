#pragma once

#include "app/data/api/paged_list.h"
#include "app/widgets/grid/grid_query.h"
#include "app/widgets/grid/grid_types.h"

#include <functional>
#include <optional>

// How a grid over a server's pages turns what the user does (a sort, a column filter, a page,
// a page size) into its list's loads. The list says where the page goes in the query and how
// long a load waits for the next change (api::PageKeys); this says what a change asks for.
namespace grid {

struct ServerPaging
{
    // Off: every new sort or filter asks the first page again. On, as the business's document
    // lists page: a new sort reloads the page the user is on, and so does taking the last column
    // filter away (neither makes the page run past the list's end); only a new set of filters
    // goes back to the first page; and what changes nothing (the same filter typed again, the
    // page on screen chosen again) sends nothing.
    bool keepsPage = false;
    // The sort and the column filters as the server reads them: "sort" and "filter" after the
    // page keys (sortQuery), unless the screen writes them its own way.
    std::function<api::Query(const GridPageRequest &)> writes = &sortQuery;
    // On: the server is asked for pages only, and the grid's sort and column filters order and
    // narrow the page on screen without a request (a report whose server reads its filters from
    // a panel of its own); the next page comes narrowed by them too.
    bool withinPage = false;
};

// The rule one grid follows over its list: it remembers the sort and filters it last asked for,
// so that it can tell a new query from a page move and from nothing new.
class ServerPageRule
{
public:
    explicit ServerPageRule(ServerPaging paging = {});

    // Hands the grid's request to `list` as the paging says: a load, or nothing.
    void ask(api::PagedListBase &list, const GridPageRequest &request);
    // A grid made anew shows no sort and no filter, and the list's next load asks for none
    // (the grid of a window that was narrowed and widened again).
    void restart(api::PagedListBase &list);

private:
    ServerPaging m_paging;
    std::optional<GridSort> m_sort;
    QList<GridFilterRow> m_filters;
};

} // namespace grid
