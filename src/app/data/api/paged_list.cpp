#include "app/data/api/paged_list.h"

#include <utility>

namespace api {

ListBase::ListBase(QObject *parent)
    : RxBase(parent)
{}

void ListBase::setParams(Query params, bool samePage)
{
    m_params = std::move(params);
    if (!samePage)
        toFirstPage();
    startLoad();
}

void ListBase::keepParams(Query params)
{
    m_params = std::move(params);
}

void ListBase::reload()
{
    startLoad();
}

void ListBase::loadOnce()
{
    if (!m_asked)
        startLoad();
}

std::function<void()> ListBase::reloader()
{
    return [list = QPointer<ListBase>(this)] {
        if (list)
            list->reload();
    };
}

quint64 ListBase::begin(bool busy)
{
    m_asked = true;
    if (busy)
        isLoading = true;
    return ++m_serial;
}

void ListBase::settle(std::optional<Error> error)
{
    m_error = std::move(error);
    m_loaded = true;
    // The records and the error are in place before anyone hears the load is over.
    Q_EMIT changed();
    isLoading = false;
    if (m_error)
        failureToast(*m_error, failure);
}

PagedListBase::PagedListBase(PageKeys keys, QObject *parent)
    : ListBase(parent)
    , m_keys(std::move(keys))
{}

void PagedListBase::goTo(qint64 pageNo, qint64 limit)
{
    m_all = limit <= 0;
    // Before the first count "All" asks for a page of the size it has.
    if (m_all && m_totalDocs > 0)
        m_limit = m_totalDocs;
    else if (!m_all)
        m_limit = limit;
    m_pageNo = m_all ? 0 : std::max<qint64>(0, pageNo);
    takeMoveParams();
    startLoad();
}

void PagedListBase::ask(qint64 pageNo, qint64 limit, Query sorting)
{
    m_sorting = std::move(sorting);
    goTo(pageNo, limit);
}

void PagedListBase::ask(qint64 pageNo, qint64 limit, Query sorting, Query params)
{
    keepParams(std::move(params));
    ask(pageNo, limit, std::move(sorting));
}

Query PagedListBase::query() const
{
    Query query = m_keys.fixed;
    query.append({m_keys.page, QString::number(m_pageNo + m_keys.first)});
    query.append({m_keys.limit, QString::number(m_limit)});
    if (m_keys.ownKeysFirst)
        query.append(params());
    query.append(m_sorting);
    if (!m_keys.ownKeysFirst)
        query.append(params());
    return query;
}

void PagedListBase::sendLater(std::function<void()> send)
{
    if (!m_delay) {
        m_delay = new QTimer(this);
        m_delay->setSingleShot(true);
        connect(m_delay, &QTimer::timeout, this, [this] {
            if (std::function<void()> send = std::exchange(m_pending, {}))
                send();
        });
    }
    m_pending = std::move(send);
    m_delay->start(m_keys.delayMs);
}

bool PagedListBase::takeCounters(const Answer &answer)
{
    // The list grew since it was counted: every record is asked for again. A server that
    // gives fewer than it counts (a cap of its own) is not asked twice.
    if (m_all && answer.totalDocs > m_limit) {
        m_limit = answer.totalDocs;
        startLoad();
        return false;
    }
    m_totalDocs = answer.totalDocs;
    m_totalPages = answer.totalPages;
    if (answer.limit > 0 && !m_all)
        m_limit = answer.limit;
    const bool any = answer.records > 0;
    m_from = answer.from > 0 ? answer.from : any ? m_pageNo * m_limit + 1 : 0;
    m_to = answer.to > 0 ? answer.to : any ? m_from + answer.records - 1 : 0;
    return true;
}

} // namespace api
