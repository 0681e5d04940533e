#include "app/modules/projects_view/project_query.h"

#include "app/data/api/url_encode.h"
#include "app/widgets/grid/grid_query.h"
#include "app/widgets/grid/grid_types.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace project_query {

const QStringList &queryOrder()
{
    static const QStringList order{u"location"_s, u"limit"_s,    u"pageNo"_s,
                                   u"search"_s,   u"customer"_s, u"status"_s,
                                   u"priority"_s, u"sort"_s,     u"filter"_s};
    return order;
}

api::Query ordered(api::Query query)
{
    const QStringList &order = queryOrder();
    const auto rank = [&order](const QPair<QString, QString> &item) {
        const qsizetype at = order.indexOf(item.first);
        return at < 0 ? order.size() : at;
    };
    std::stable_sort(query.begin(), query.end(),
                     [&rank](const auto &a, const auto &b) { return rank(a) < rank(b); });
    return query;
}

api::Query sorting(const grid::GridPageRequest &request)
{
    api::Query keys;
    if (const QString sort = grid::sortParameter(request.sort); !sort.isEmpty())
        keys.append({u"sort"_s, sort});
    QList<grid::GridFilterRow> encoded;
    encoded.reserve(request.filters.size());
    for (const grid::GridFilterRow &row : request.filters)
        encoded.append({row.field, row.op, UrlEncode::component(row.value)});
    if (const QString filter = grid::filterParameter(encoded); !filter.isEmpty())
        keys.append({u"filter"_s, filter});
    return keys;
}

} // namespace project_query
