#pragma once

#include "app/data/api/base_api.h"

#include <QList>

// Server-paged lists. The server answers a page as {"data": {"docs": [...], "totalDocs",
// "totalPages", "pageNo", "limit", "from", "to"}}; this reads it into typed records on a worker
// straight from the decoded value, never through text again.
namespace api {

template<typename R>
struct Page
{
    QList<R> records;
    qint64 totalDocs = 0;
    qint64 totalPages = 0;
    qint64 pageNo = 0; // counted from 0, as the server counts
    qint64 limit = 0;  // 0 when the reply does not say: the asker keeps the size it asked for
    qint64 from = 0;   // the first record's number over the whole list, from 1; 0 when empty
    qint64 to = 0;

    bool operator==(const Page &) const = default;
};

namespace detail {

// The counters of a page object. An absent or null count reads as 0, as every list screen takes
// it; a count that is present but not a whole number (5.0, "5") fails the read naming
// "data.<key>".
void readPageCounters(const boost::json::object &data, qint64 &totalDocs, qint64 &totalPages,
                      qint64 &pageNo, qint64 &limit, qint64 &from, qint64 &to);
// The page object under the reply's "data", and its "docs" list (null when absent or null).
const boost::json::object &pageObject(const boost::json::object &reply);
const boost::json::array *pageDocs(const boost::json::object &page);

template<typename R>
Page<R> readDataPage(const boost::json::object &reply)
{
    const boost::json::object &object = pageObject(reply);
    Page<R> page;
    if (const boost::json::array *items = pageDocs(object))
        page.records = codec::readObjects<R>(*items, QStringLiteral("data.docs"));
    readPageCounters(object, page.totalDocs, page.totalPages, page.pageNo, page.limit, page.from,
                     page.to);
    return page;
}

} // namespace detail

// GET path?query and read the reply's "data" as one page of records. A reply whose page or any
// of its records does not read is an unreadable result naming the key ("data.docs[3].name").
template<typename R>
QCoro::Task<Result<Page<R>>> page(QString path, Query query = Query())
{
    return call<Page<R>>(QStringLiteral("GET"), detail::withQuery(path, query), QByteArray(),
                         &detail::readDataPage<R>);
}

} // namespace api
