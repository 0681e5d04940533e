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
    qint64 limit = 0;
    qint64 from = 0; // the first record's number over the whole list, from 1; 0 when empty
    qint64 to = 0;

    bool operator==(const Page &) const = default;
};

namespace detail {

// The counters of a page object; a count that is present but not a whole number fails the read
// naming "data.<key>". Absent counts read as 0, except that a page without "totalDocs" counts
// its own records.
void readPageCounters(const boost::json::object &data, qint64 &totalDocs, qint64 &totalPages,
                      qint64 &pageNo, qint64 &limit, qint64 &from, qint64 &to);

template<typename R>
Page<R> readDataPage(const boost::json::object &reply)
{
    const boost::json::value *data = reply.if_contains("data");
    if (!data || !data->is_object())
        throw codec::ReadError(QStringLiteral("data"), QStringLiteral("expected an object"));
    const boost::json::object &object = data->get_object();
    Page<R> page;
    if (const boost::json::value *docs = object.if_contains("docs"); docs && !docs->is_null()) {
        if (!docs->is_array())
            throw codec::ReadError(QStringLiteral("data.docs"),
                                   QStringLiteral("expected a JSON list"));
        const boost::json::array &items = docs->get_array();
        page.records.reserve(qsizetype(items.size()));
        for (std::size_t i = 0; i < items.size(); ++i) {
            const QString at = QStringLiteral("data.docs[") + QString::number(i) + u']';
            if (!items[i].is_object())
                throw codec::ReadError(at, QStringLiteral("expected an object"));
            try {
                page.records.append(R::fromJson(items[i].get_object()));
            } catch (const codec::ReadError &e) {
                throw e.nestedIn(at);
            }
        }
    }
    readPageCounters(object, page.totalDocs, page.totalPages, page.pageNo, page.limit, page.from,
                     page.to);
    if (!object.contains("totalDocs"))
        page.totalDocs = page.records.size();
    return page;
}

} // namespace detail

// GET path?query and read the reply's "data" as one page of records.
template<typename R>
QCoro::Task<Result<Page<R>>> page(QString path, Query query = Query())
{
    return call<Page<R>>(QStringLiteral("GET"), detail::withQuery(path, query), QByteArray(),
                         &detail::readDataPage<R>);
}

} // namespace api
