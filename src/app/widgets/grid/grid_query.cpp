#include "app/widgets/grid/grid_query.h"

using namespace Qt::StringLiterals;

namespace grid {

QString sortParameter(const std::optional<GridSort> &sort)
{
    if (!sort || sort->field.isEmpty() || sort->order == SortOrder::none)
        return {};
    return sort->field +
           (sort->order == SortOrder::descending ? u":descending"_s : u":ascending"_s);
}

QString filterParameter(const QList<GridFilterRow> &filters)
{
    // Fields in the order of their first row; each field's rows keep their own order.
    QStringList fields;
    for (const GridFilterRow &filter : filters) {
        if (!fields.contains(filter.field))
            fields.append(filter.field);
    }
    QStringList items;
    items.reserve(filters.size());
    for (const QString &field : std::as_const(fields)) {
        for (const GridFilterRow &filter : filters) {
            if (filter.field == field)
                items.append(field + u':' + filter.op + u':' + filter.value);
        }
    }
    return items.join(u',');
}

QList<QPair<QString, QString>> sortQuery(const GridPageRequest &request)
{
    QList<QPair<QString, QString>> query;
    if (const QString sort = sortParameter(request.sort); !sort.isEmpty())
        query.append({u"sort"_s, sort});
    if (const QString filter = filterParameter(request.filters); !filter.isEmpty())
        query.append({u"filter"_s, filter});
    return query;
}

QList<QPair<QString, QString>> serverQuery(const GridPageRequest &request)
{
    QList<QPair<QString, QString>> query{
        {u"pageNo"_s, QString::number(std::max(0, request.page - 1))},
        {u"limit"_s, QString::number(std::max(0, request.pageSize))}};
    query.append(sortQuery(request));
    return query;
}

} // namespace grid
