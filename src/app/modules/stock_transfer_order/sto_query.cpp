#include "app/modules/stock_transfer_order/sto_query.h"

#include "app/data/api/url_encode.h"
#include "app/widgets/grid/grid_query.h"

using namespace Qt::StringLiterals;

namespace sto_query {

QString text(const api::Query &parts)
{
    QStringList joined;
    joined.reserve(parts.size());
    for (const auto &[key, value] : parts)
        joined.append(key + u'=' + value);
    return joined.join(u'&');
}

QString value(const QString &raw)
{
    return UrlEncode::component(raw);
}

QString sort(const std::optional<grid::GridSort> &sort)
{
    return grid::sortParameter(sort);
}

QString filter(const QList<grid::GridFilterRow> &filters)
{
    QList<grid::GridFilterRow> encoded;
    encoded.reserve(filters.size());
    for (const grid::GridFilterRow &row : filters)
        encoded.append({row.field, value(row.op), value(row.value)});
    return grid::filterParameter(encoded);
}

api::Query sorting(const grid::GridPageRequest &request)
{
    api::Query keys;
    if (const QString sorted = sort(request.sort); !sorted.isEmpty())
        keys.append({u"sort"_s, sorted});
    if (const QString filtered = filter(request.filters); !filtered.isEmpty())
        keys.append({u"filter"_s, filtered});
    return keys;
}

} // namespace sto_query
