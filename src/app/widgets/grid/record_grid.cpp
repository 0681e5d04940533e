#include "app/widgets/grid/record_grid.h"

namespace grid::detail {

qint64 firstPosition(const GridPageRequest &request, qint64 from)
{
    if (from > 0)
        return from;
    return qint64(std::max(0, request.page - 1)) * std::max(0, request.pageSize) + 1;
}

} // namespace grid::detail
