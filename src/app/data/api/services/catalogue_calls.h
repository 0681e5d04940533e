#pragma once

#include "app/data/api/base_api.h"
#include "app/data/api/paged.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <QCoroTask>

// What the catalogue's service classes (products, categories, inventory, manufacturing) share.
// Every failure comes back untold: the screen, list or handler over the call tells it once.
// Every value that goes into a path or a query is encoded on the way (UrlEncode).
namespace catalogue_calls {

// A path piece holding a value ("product/" + an id): encoded so that no value can reach
// another resource.
QString segment(const QString &value);

// True whenever the server answered; a failure handed on untold, for the caller to tell.
QCoro::Task<api::Result<bool>> acknowledged(QString method, QString path, QByteArray body);
// The server's "success" as the call's answer: true only for the JSON value true; a reply
// without it, or with any other value, is false. A failure handed on untold.
QCoro::Task<api::Result<bool>> granted(QString method, QString path, QByteArray body);

// A write of an entry's document, read as `acknowledged` reads it (as `granted` with `success`),
// its failure handed on untold: the entry's save tells it once (entry_save::keptIfTaken), a
// time-out as a save the server may hold, looking for it before the entry sends it again.
QCoro::Task<api::Result<bool>> documentWrite(QString method, QString path, QByteArray body,
                                             bool success = false);

// The records of the first page (or list) a look-up read, a failure untold: the save that looks
// among them after an unanswered one says it.
template<typename R>
QCoro::Task<api::Result<QList<R>>> records(QCoro::Task<api::Result<api::Page<R>>> read)
{
    api::Result<api::Page<R>> page = co_await std::move(read);
    if (!page)
        co_return page.error();
    co_return std::move(page->records);
}

// A reply whose own "success" refused what the call asked: the failure it stands for, without
// a text of the client's (the call tells its own).
api::Error refusedBy(const QString &method, const QString &path);

// The reply's "data" read as R, nothing when it is absent or null; a "data" of another shape is
// the unreadable reply it is, logged.
template<typename R>
api::Result<std::optional<R>> dataOrNone(const QString &method, const QString &path,
                                         const boost::json::object &reply)
{
    const boost::json::value *data = reply.if_contains("data");
    if (!data || data->is_null())
        return std::optional<R>();
    try {
        return std::optional<R>(api::detail::readData<R>(reply));
    } catch (const codec::ReadError &e) {
        api::Error error = api::detail::unreadableData(method, path, e);
        api::detail::logFailure(error);
        return error;
    }
}

} // namespace catalogue_calls
