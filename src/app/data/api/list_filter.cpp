#include "app/data/api/list_filter.h"

#include <algorithm>

namespace api {

ListFilter::Entry::Entry(TextField &field, QString key)
    : m_field(&field)
    , m_write([&field, key = std::move(key)](Query &query) {
        query.append({key, field()});
    })
{}

ListFilter::Entry::Entry(ChoiceField &field, QString key)
    : m_field(&field)
    , m_write([&field, key = std::move(key)](Query &query) {
        query.append({key, field()});
    })
{}

ListFilter::Entry::Entry(PeriodField &field, QString fromKey, QString toKey)
    : m_field(&field)
    , m_period(true)
{
    if (fromKey.isEmpty() && toKey.isEmpty())
        return;
    m_write = [&field, fromKey = std::move(fromKey), toKey = std::move(toKey)](Query &query) {
        const std::optional<DatePeriod::Range> &range = field();
        query.append({fromKey, range ? DatePeriod::text(range->start) : QString()});
        query.append({toKey, range ? DatePeriod::text(range->end) : QString()});
    };
}

ListFilter::ListFilter(ListBase &list, std::initializer_list<Entry> entries, Options options)
    : m_list(&list)
    , m_entries(entries)
    , m_options(std::move(options))
{
    for (const Entry &entry : m_entries)
        m_form.add(*entry.field());
    if (m_options.pagesSendFields)
        m_list->setParamsOnMove([this] { return query(); });
}

ListFilter::ListFilter(std::function<void(bool reset)> apply, std::initializer_list<Entry> entries)
    : m_apply(std::move(apply))
    , m_entries(entries)
{
    for (const Entry &entry : m_entries)
        m_form.add(*entry.field());
}

Query ListFilter::query() const
{
    Query query;
    for (const Entry &entry : m_entries)
        entry.writeTo(query);
    if (m_options.keyOrder.isEmpty())
        return query;
    const auto rank = [this](const QPair<QString, QString> &item) {
        const qsizetype at = m_options.keyOrder.indexOf(item.first);
        return at < 0 ? m_options.keyOrder.size() : at;
    };
    std::stable_sort(query.begin(), query.end(),
                     [&rank](const auto &a, const auto &b) { return rank(a) < rank(b); });
    return query;
}

void ListFilter::apply() const
{
    if (m_apply)
        m_apply(false);
    else
        m_list->setParams(query(), m_options.samePage);
}

void ListFilter::reset() const
{
    m_form.reset();
    if (m_apply)
        m_apply(true);
    else
        m_list->setParams({}, m_options.samePage);
}

} // namespace api
