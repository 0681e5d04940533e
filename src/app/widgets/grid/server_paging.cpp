#include "app/widgets/grid/server_paging.h"

#include <algorithm>

namespace grid {

ServerPageRule::ServerPageRule(ServerPaging paging)
    : m_paging(std::move(paging))
{}

void ServerPageRule::ask(api::PagedListBase &list, const GridPageRequest &request)
{
    std::optional<GridSort> sort = request.sort;
    if (sort && (sort->field.isEmpty() || sort->order == SortOrder::none))
        sort.reset();
    const qint64 pageNo = std::max(0, request.page - 1);
    const api::Query sorting = m_paging.writes({.page = request.page,
                                                .pageSize = request.pageSize,
                                                .sort = sort,
                                                .filters = request.filters});
    if (!m_paging.keepsPage) {
        m_sort = sort;
        m_filters = request.filters;
        list.ask(pageNo, request.pageSize, sorting);
        return;
    }
    // "All" is asked for again as "All", whatever the server last counted.
    const qint64 shownLimit = list.showsAll() ? 0 : list.limit();
    const bool newFilters = !request.filters.isEmpty() && request.filters != m_filters;
    const bool filtersGone = request.filters.isEmpty() && !m_filters.isEmpty();
    if (newFilters || filtersGone || sort != m_sort) {
        m_sort = sort;
        m_filters = request.filters;
        // What the filters narrow to may have fewer pages than the page shown.
        list.ask(newFilters ? 0 : list.pageNo(), shownLimit, sorting);
        return;
    }
    if (request.forQuery)
        return;
    const bool sameSize = request.pageSize <= 0
                              ? list.showsAll()
                              : !list.showsAll() && request.pageSize == list.limit();
    if (pageNo != list.pageNo() || !sameSize)
        list.ask(pageNo, request.pageSize, sorting);
}

void ServerPageRule::restart(api::PagedListBase &list)
{
    m_sort.reset();
    m_filters.clear();
    list.setSorting({});
}

} // namespace grid
