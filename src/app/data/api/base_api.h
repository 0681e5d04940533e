#pragma once

#include "app/data/api/api_result.h"
#include "app/data/json/codec.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <QCoroTask>
#include <boost/json.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <typeinfo>

namespace net {
class Client;
}

// The one door to the REST server. Callers pass a path relative to the API root (already
// percent-encoded where it holds user or record data: see url_encode.h) and, where there is
// one, a JSON text body. ApiReq adds the common headers, bounds the wait, decodes the reply off
// the UI thread and applies the reply convention. It hands back the decoded object or an error
// with its kind, logs transport and decoding failures, and draws nothing: the caller shows the
// failure through api::failureToast (failure_toast.h). It never throws to its callers.
class ApiReq
{
public:
    using Result = api::Result<boost::json::object>;

    static QCoro::Task<Result> get(QString path);
    static QCoro::Task<Result> post(QString path, QByteArray body);
    static QCoro::Task<Result> patch(QString path, QByteArray body);
    // The server's DELETE; `delete` is reserved in C++.
    static QCoro::Task<Result> del(QString path, QByteArray body);
    // Multipart upload: the file (when `filePath` is not empty) under `fileField`, and always
    // the text field "data". `reqType` is the HTTP method ("POST" or "PATCH").
    static QCoro::Task<Result> postFormData(QString path, QString fileField, QString filePath,
                                            QString data, QString reqType = QStringLiteral("POST"));
    // A plain GET of an absolute image URL (not under the API root), without our headers; only
    // status 200 gives bytes.
    static QCoro::Task<api::Result<QByteArray>> getLogoBytes(QUrl url);

    // The deadline of every JSON call and download, and the floor of an upload's: 120 s in
    // production; tests shorten it.
    static std::chrono::milliseconds timeoutDuration;
    // An upload's deadline is its size at this rate, but never less than timeoutDuration: a
    // 20 MB spreadsheet over a slow uplink must not be cut at 120 s.
    static qint64 uploadBytesPerSecond;
    static std::chrono::milliseconds uploadDeadline(qint64 bytes);

    // The session supplies the bearer token and the test-mode flag when it starts; until then
    // requests go out with "Bearer " and failures show the plain texts.
    static void setSessionAccessors(std::function<QString()> token,
                                    std::function<bool()> isTestMode);

    static QUrl urlFor(const QString &path);
};

namespace api {

using Query = QList<QPair<QString, QString>>;

// The session's one network manager: connections (and TLS sessions) are kept alive between
// calls and HTTP/2 is used where the server offers it. Lives until the application goes.
net::Client *network();
// Drops the kept connections and the kept list replies, so nothing of one login is reused by
// the next: called when the session ends (logout, business or year switch).
void clearConnections();

QString currentToken();
bool isTestMode();

namespace detail {

// What came back from the wire, before decoding.
struct Transfer
{
    QString method;
    QString path;
    int status = 0;
    QByteArray body;
    std::optional<Error> failure; // no usable reply (network, deadline, cancel)
};

QCoro::Task<Transfer> transfer(QString method, QString path, QByteArray body);
// The reply convention on a finished transfer: the object on a success status of the method,
// otherwise the error. Pure; runs on a worker.
Result<boost::json::object> convention(Transfer transfer);
// A reply object from this many bytes up is let go of behind every other thread once read: the
// parsed tree of a long list took the worker a frame's tenth to free while its records waited.
inline constexpr qsizetype replyLetGoBehindFrom = 64 * 1024;
void letGoOfReply(boost::json::object reply);
Error unreadableData(const QString &method, const QString &path, const codec::ReadError &error);
// Writes the failure to the log when it is one the log keeps (transport, deadline, unreadable).
void logFailure(const Error &error);
// Runs `work` on a worker and resumes the awaiting coroutine once it has run; an exception it
// throws comes out of the await. Not a template, so that the worker's machinery (QtConcurrent,
// the future and its awaiter) is compiled once here and not for each reply type in each unit.
QCoro::Task<void> offThread(std::function<void()> work);

} // namespace detail

namespace detail {

// Sends the request, then runs `decode` on the finished transfer on a worker and hands back
// what it made; a failure is logged.
template<typename T, typename Decode>
QCoro::Task<Result<T>> transferAndDecode(QString method, QString path, QByteArray body,
                                         Decode decode)
{
    Transfer wire = co_await transfer(std::move(method), std::move(path), std::move(body));
    // The worker owns what it reads and what it writes: the slot outlives this frame should the
    // awaiting coroutine be dropped while the worker runs.
    auto slot = std::make_shared<std::optional<Result<T>>>();
    std::function<void()> work = [decode, wire = std::move(wire), slot]() mutable {
        slot->emplace(decode(std::move(wire)));
    };
    co_await offThread(std::move(work));
    Result<T> result = std::move(**slot);
    if (!result)
        logFailure(result.error());
    co_return result;
}

// The reply convention on the transfer, then `read` on the reply object.
template<typename T, typename Read>
Result<T> decodeWith(Transfer t, const Read &read)
{
    const QString verb = t.method;
    const QString path = t.path;
    const qsizetype bytes = t.body.size();
    Result<boost::json::object> reply = convention(std::move(t));
    if (!reply)
        return reply.error();
    Result<T> out = [&]() -> Result<T> {
        try {
            return read(*reply);
        } catch (const codec::ReadError &e) {
            return unreadableData(verb, path, e);
        }
    }();
    if (bytes >= replyLetGoBehindFrom)
        letGoOfReply(std::move(*reply));
    return out;
}

} // namespace detail

// Any method; `read` turns the reply object into T on a worker (it may throw codec::ReadError,
// which makes the call unreadable). The typed calls below are this with the record readers.
// Decoding and reading the records run off the UI thread: list replies can be megabytes.
template<typename T, typename Read>
QCoro::Task<Result<T>> call(QString method, QString path, QByteArray body, Read read)
{
    return detail::transferAndDecode<T>(
        std::move(method), std::move(path), std::move(body),
        [read](detail::Transfer t) { return detail::decodeWith<T>(std::move(t), read); });
}

namespace detail {

template<typename R>
R readData(const boost::json::object &reply)
{
    const boost::json::value *data = reply.if_contains("data");
    if (!data || !data->is_object())
        throw codec::ReadError(QStringLiteral("data"), QStringLiteral("expected an object"));
    return codec::read<R>(data->get_object());
}

template<typename R>
QList<R> readDataList(const boost::json::object &reply)
{
    const boost::json::value *data = reply.if_contains("data");
    if (!data || !data->is_array())
        throw codec::ReadError(QStringLiteral("data"), QStringLiteral("expected a JSON list"));
    return codec::readObjects<R>(data->get_array(), QStringLiteral("data"));
}

QString withQuery(const QString &path, const Query &query);

} // namespace detail

// The whole reply object of any method ("GET", "POST", "PATCH", "DELETE").
QCoro::Task<Result<boost::json::object>> send(QString method, QString path, QByteArray body);

// GET path?query and read the reply's "data" object with the record's reader.
template<typename R>
QCoro::Task<Result<R>> get(QString path, Query query = Query())
{
    return call<R>(QStringLiteral("GET"), detail::withQuery(path, query), QByteArray(),
                   &detail::readData<R>);
}

// What the asker of a list does with its records on the worker that read them, before they
// come to the window's thread (the rows a grid makes of them): one worker's wait, not two.
template<typename R>
using AfterRead = std::function<void(const QList<R> &)>;

namespace detail {

// A list asked for again often comes back byte for byte as it came last time (a filter reset,
// a screen opened again): the last few list replies are kept with the records read from them,
// by path and query, and equal bytes give those records again (shared; nobody changes them)
// instead of parsing and reading megabytes once more. Only bytes equal to the last reply of
// the same path read as the same type count; a reply too large to keep is read each time.
// Everything kept goes when the session ends (clearConnections).

// The records last read as `type` from a GET of `path` when `body` equals the bytes they were
// read from; null otherwise.
std::shared_ptr<const void> keptRecords(const QString &path, const std::type_info &type,
                                        const QByteArray &body);
// Keeps `records`, read as `type` from `body`, for `path`, dropping the least recently used
// reply beyond the few kept; nothing is kept when the session that asked (`session`, taken
// before the request went) has ended since.
void keepRecords(const QString &path, const std::type_info &type, const QByteArray &body,
                 std::shared_ptr<const void> records, quint64 session);
// Counts the sessions ended: taken on the window's thread as a request goes.
quint64 keptSession();

template<typename R>
Result<QList<R>> readListKept(Transfer t, const AfterRead<R> &after, quint64 session)
{
    const std::type_info &type = typeid(QList<R>);
    // Only a status the reply convention takes as done was ever kept.
    if (!t.failure && t.status == 200) {
        if (const std::shared_ptr<const void> kept = keptRecords(t.path, type, t.body)) {
            QList<R> records = *static_cast<const QList<R> *>(kept.get());
            if (after)
                after(records);
            return records;
        }
    }
    const QString path = t.path;
    const QByteArray body = t.body; // shared, not copied
    Result<QList<R>> read = decodeWith<QList<R>>(std::move(t), &readDataList<R>);
    if (read) {
        keepRecords(path, type, body, std::make_shared<const QList<R>>(*read), session);
        if (after)
            after(*read);
    }
    return read;
}

template<typename R>
QCoro::Task<Result<QList<R>>> listKept(QString path, AfterRead<R> after)
{
    const quint64 session = keptSession();
    return transferAndDecode<QList<R>>(QStringLiteral("GET"), std::move(path), QByteArray(),
                                       [after = std::move(after), session](Transfer t) {
                                           return readListKept<R>(std::move(t), after, session);
                                       });
}

} // namespace detail

// GET path?query and read the reply's "data" list with the record's reader.
template<typename R>
QCoro::Task<Result<QList<R>>> list(QString path, Query query = Query())
{
    return detail::listKept<R>(detail::withQuery(path, query), AfterRead<R>());
}

// The same, `after` (when set) run on the records read, on the worker.
template<typename R>
QCoro::Task<Result<QList<R>>> list(QString path, Query query, AfterRead<R> after)
{
    return detail::listKept<R>(detail::withQuery(path, query), std::move(after));
}

// Any method, the reply's "data" object read as R.
template<typename R>
QCoro::Task<Result<R>> sendFor(QString method, QString path, QByteArray body)
{
    return call<R>(std::move(method), std::move(path), std::move(body), &detail::readData<R>);
}

} // namespace api
