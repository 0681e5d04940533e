#include "app/data/api/base_api.h"

#include "app/core/app_config.h"
#include "app/data/api/url_encode.h"
#include "app/utils/background_process_handler.h"
#include "app/utils/let_go_behind.h"
#include "app/utils/log.h"
#include "app/utils/net/network.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>

#include <QMutex>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <coroutine>
#include <cstring>
#include <list>
#include <memory>
#include <typeindex>
#include <vector>

using namespace Qt::StringLiterals;

std::chrono::milliseconds ApiReq::timeoutDuration = std::chrono::seconds(120);
qint64 ApiReq::uploadBytesPerSecond = 32 * 1024;

namespace {

struct SessionAccessors
{
    std::function<QString()> token;
    std::function<bool()> isTestMode;
};

SessionAccessors &accessors()
{
    static SessionAccessors instance;
    return instance;
}

QString fromJson(const boost::json::string &text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

void applyHeaders(net::Request &request, bool json)
{
    if (json) {
        request.addHeader("Content-Type", "application/json");
        request.addHeader("Accept", "application/json");
    }
    request.addHeader("Authorization", "Bearer " + api::currentToken().toUtf8());
    request.addHeader("x-api-key", AppConfig::current().apiKey.toUtf8());
    request.http2 = true;
    // The client outlives logins: a cookie a server sets must not ride along with the next
    // user's requests, so none is stored or sent.
    request.cookies = false;
}

// A request body that can be read once. Qt resends a request whose connection closes before the
// reply starts, and it can do so only by rewinding the body; this body refuses to rewind, so a
// sale the server may already have saved is never posted twice (the resend fails instead, and
// the caller hears of a lost connection). Pieces are byte arrays or open devices (a file),
// read in order, so an upload is streamed rather than held in memory.
class OneShotBody : public QIODevice
{
public:
    void append(QByteArray bytes)
    {
        m_total += bytes.size();
        m_pieces.push_back({std::move(bytes), nullptr});
    }
    // Takes the device; `size` is how much of it is sent.
    void append(std::unique_ptr<QIODevice> device, qint64 size)
    {
        m_total += size;
        m_pieces.push_back({QByteArray(), std::move(device)});
    }
    qint64 total() const { return m_total; }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return m_total - m_sent; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        qint64 done = 0;
        while (done < maxSize && m_index < m_pieces.size()) {
            Piece &piece = m_pieces[m_index];
            qint64 got = 0;
            if (piece.device) {
                got = piece.device->read(data + done, maxSize - done);
                if (got < 0) {
                    setErrorString(piece.device->errorString());
                    return -1;
                }
            } else {
                got = std::min<qint64>(maxSize - done, piece.bytes.size() - m_offset);
                std::memcpy(data + done, piece.bytes.constData() + m_offset, std::size_t(got));
                m_offset += got;
            }
            done += got;
            if (got == 0 || (!piece.device && m_offset >= piece.bytes.size())) {
                ++m_index;
                m_offset = 0;
            }
        }
        m_sent += done;
        // A sequential device says "no more" with -1; 0 would mean "wait for readyRead".
        return done == 0 && maxSize > 0 ? -1 : done;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    struct Piece
    {
        QByteArray bytes;
        std::unique_ptr<QIODevice> device;
    };
    std::vector<Piece> m_pieces;
    std::size_t m_index = 0;
    qint64 m_offset = 0;
    qint64 m_total = 0;
    qint64 m_sent = 0;
};

// A file name goes into a quoted header value: a quotation mark or a line break in it (both
// allowed in Linux file names) must not end the value or start a header of its own, so they
// are percent-encoded as browsers do.
QByteArray quotedFileName(const QString &name)
{
    QByteArray out = name.toUtf8();
    out.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
    return out;
}

std::shared_ptr<QIODevice> prepareOneShot(net::Request &request, std::shared_ptr<OneShotBody> body)
{
    body->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    request.contentLength = body->total();
    // Streamed as read, not copied first into a buffer Qt could rewind.
    request.unbufferedBody = true;
    return body;
}

// A GET changes nothing on the server, so it may go twice. Qt reuses a kept-alive connection;
// when the server closes it for idleness just as the request goes out (Node's time-out is five
// seconds, so this happens under load), Qt sends the request again on a new connection, and
// that needs a body it can rewind. The bytes on the wire are those of a one-shot body.
std::shared_ptr<QIODevice> prepareRewindable(net::Request &request, QByteArray bytes)
{
    auto body = std::make_shared<QBuffer>();
    body->setData(bytes);
    body->open(QIODevice::ReadOnly);
    request.contentLength = body->size();
    return body;
}

// Network and proxy failures leave no usable status; a finished HTTP exchange with a status
// other than 2xx is reported as an HTTP failure and is read by the reply convention instead.
bool isTransportFailure(net::Failure failure)
{
    return failure == net::Failure::unreached || failure == net::Failure::transport;
}

struct LaterDeleter
{
    void operator()(QObject *object) const
    {
        if (object)
            object->deleteLater();
    }
};

// Resumes the waiting coroutine inside the reply's own finished signal, so that the answer is
// read, and whoever awaits it answered, in the turn of the event loop that brought it, before
// the events queued meanwhile (a queued resume hands every answer over a turn later).
class ReplyFinished
{
public:
    explicit ReplyFinished(net::Reply *reply)
        : m_reply(reply)
    {}
    bool await_ready() const { return m_reply->isFinished(); }
    void await_suspend(std::coroutine_handle<> waiting) const
    {
        QObject::connect(
            m_reply, &net::Reply::finished, m_reply, [waiting] { waiting.resume(); },
            Qt::SingleShotConnection);
    }
    void await_resume() const {}

private:
    net::Reply *m_reply;
};

// Sends one request, bounded by `deadline`; the transfer is aborted when it passes. The reply
// is read to the end before it is deleted.
QCoro::Task<api::detail::Transfer> exchange(QString method, net::Request request,
                                            std::shared_ptr<QIODevice> body,
                                            std::chrono::milliseconds deadline)
{
    api::detail::Transfer out;
    out.method = method;
    net::Client *client = api::network();
    // Only the logo download has no body.
    net::Reply *raw =
        body ? client->send(request, method.toLatin1(), std::move(body)) : client->get(request);
    // The coroutine resumes inside the reply's own signal (and, on a time-out, inside the timer's
    // and the abort's): the reply and its timer go only once those have returned. Deleted at
    // once, the network module went on writing into the freed reply after every time-out.
    std::unique_ptr<net::Reply, LaterDeleter> reply(raw);

    auto timedOut = std::make_shared<bool>(false);
    auto *timer = new QTimer(raw);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, raw, [timedOut, raw] {
        *timedOut = true;
        raw->abort();
    });
    timer->start(deadline);
    co_await ReplyFinished(raw);
    timer->stop();

    const int status = reply->status();
    const net::Failure failure = reply->failure();
    if (*timedOut) {
        out.failure =
            api::Error{api::ErrorKind::timeout, 0, method, std::nullopt,
                       u"TimeoutException: no complete reply within %1 ms"_s.arg(deadline.count())};
    } else if (failure == net::Failure::cancelled) {
        out.failure =
            api::Error{api::ErrorKind::cancelled, 0, method, std::nullopt, reply->errorString()};
    } else if (status == 0 || isTransportFailure(failure) ||
               failure == net::Failure::resendRefused) {
        const bool unreached = status == 0 && failure == net::Failure::unreached;
        out.failure = api::Error{api::ErrorKind::noNetwork, status,   method, std::nullopt,
                                 reply->errorString(),      unreached};
    } else {
        out.status = status;
        out.body = reply->readAll();
    }
    co_return out;
}

bool acceptsStatus(const QString &method, int status)
{
    return status == 200 || (status == 201 && method != u"GET"_s);
}

api::ErrorKind statusKind(int status)
{
    switch (status) {
    case 401: return api::ErrorKind::unauthorised;
    case 403: return api::ErrorKind::forbidden;
    case 404: return api::ErrorKind::notFound;
    default: return status >= 500 ? api::ErrorKind::serverError : api::ErrorKind::refused;
    }
}

// The list replies kept with their records (see base_api.h). A few entries, each at most a
// few megabytes of reply: enough for a screen's list and the filters the user goes back and
// forth between, without holding a year's ledger twice.
class ReplyCache
{
public:
    static constexpr std::size_t capacity = 4;
    static constexpr qsizetype largestKept = 8 * 1024 * 1024;

    std::shared_ptr<const void> find(const QString &path, std::type_index type,
                                     const QByteArray &body)
    {
        const QMutexLocker lock(&m_mutex);
        for (auto at = m_entries.begin(); at != m_entries.end(); ++at) {
            if (at->path != path || at->type != type)
                continue;
            if (at->body != body)
                return nullptr;
            m_entries.splice(m_entries.begin(), m_entries, at);
            return at->records;
        }
        return nullptr;
    }

    void keep(const QString &path, std::type_index type, const QByteArray &body,
              std::shared_ptr<const void> records, quint64 session)
    {
        std::list<Entry> dropped;
        {
            const QMutexLocker lock(&m_mutex);
            if (session != m_session)
                return;
            for (auto at = m_entries.begin(); at != m_entries.end(); ++at) {
                if (at->path == path && at->type == type) {
                    dropped.splice(dropped.end(), m_entries, at);
                    break;
                }
            }
            if (body.size() <= largestKept) {
                m_entries.push_front({path, type, body, std::move(records)});
                while (m_entries.size() > capacity)
                    dropped.splice(dropped.end(), m_entries, std::prev(m_entries.end()));
            }
        }
        release(std::move(dropped));
    }

    void clear()
    {
        std::list<Entry> dropped;
        {
            const QMutexLocker lock(&m_mutex);
            ++m_session;
            dropped.swap(m_entries);
        }
        release(std::move(dropped));
    }

    quint64 session()
    {
        const QMutexLocker lock(&m_mutex);
        return m_session;
    }

private:
    struct Entry
    {
        QString path;
        std::type_index type;
        QByteArray body;
        std::shared_ptr<const void> records;
    };

    // Thousands of records no screen holds any longer are freed on a thread behind every other,
    // not on the worker whose reply the user is waiting for.
    static void release(std::list<Entry> dropped)
    {
        if (dropped.empty())
            return;
        auto held = std::make_shared<std::list<Entry>>(std::move(dropped));
        let_go_behind::run([held = std::move(held)]() mutable { held.reset(); });
    }

    QMutex m_mutex;
    std::list<Entry> m_entries;
    quint64 m_session = 0;
};

ReplyCache &replyCache()
{
    static ReplyCache cache;
    return cache;
}

} // namespace

QString api::kindName(ErrorKind kind)
{
    switch (kind) {
    case ErrorKind::noNetwork: return u"noNetwork"_s;
    case ErrorKind::timeout: return u"timeout"_s;
    case ErrorKind::unauthorised: return u"unauthorised"_s;
    case ErrorKind::forbidden: return u"forbidden"_s;
    case ErrorKind::notFound: return u"notFound"_s;
    case ErrorKind::refused: return u"refused"_s;
    case ErrorKind::serverError: return u"serverError"_s;
    case ErrorKind::unreadable: return u"unreadable"_s;
    case ErrorKind::cancelled: return u"cancelled"_s;
    }
    return {};
}

net::Client *api::network()
{
    // Owned by the application object, so it goes before the event dispatcher it needs; a test
    // that makes a new application gets a new client.
    static QPointer<net::Client> manager;
    if (!manager) {
        manager = new net::Client(QCoreApplication::instance());
        // Deleted while the application object still stands: a child would go after it, and
        // the manager's HTTP thread, still delivering events as it ends, then crashed at exit.
        qAddPostRoutine([] { delete manager.data(); });
    }
    return manager;
}

void api::clearConnections()
{
    network()->clearConnections();
    replyCache().clear();
}

std::shared_ptr<const void>
api::detail::keptRecords(const QString &path, const std::type_info &type, const QByteArray &body)
{
    return replyCache().find(path, std::type_index(type), body);
}

void api::detail::keepRecords(const QString &path, const std::type_info &type,
                              const QByteArray &body, std::shared_ptr<const void> records,
                              quint64 session)
{
    replyCache().keep(path, std::type_index(type), body, std::move(records), session);
}

quint64 api::detail::keptSession()
{
    return replyCache().session();
}

QString api::currentToken()
{
    return accessors().token ? accessors().token() : QString();
}

bool api::isTestMode()
{
    return accessors().isTestMode && accessors().isTestMode();
}

QString api::detail::withQuery(const QString &path, const Query &query)
{
    return query.isEmpty() ? path : UrlEncode::withQuery(path, query);
}

QCoro::Task<api::detail::Transfer> api::detail::transfer(QString method, QString path,
                                                         QByteArray body)
{
    net::Request request{.url = ApiReq::urlFor(path)};
    applyHeaders(request, true);
    // A GET goes out with its (empty) body too, as the server has always received it.
    std::shared_ptr<QIODevice> sent;
    if (method == u"GET"_s) {
        sent = prepareRewindable(request, std::move(body));
    } else {
        auto once = std::make_shared<OneShotBody>();
        once->append(std::move(body));
        sent = prepareOneShot(request, std::move(once));
    }
    Transfer wire = co_await exchange(std::move(method), std::move(request), std::move(sent),
                                      ApiReq::timeoutDuration);
    wire.path = std::move(path);
    co_return wire;
}

void api::detail::letGoOfReply(boost::json::object reply)
{
    auto held = std::make_shared<boost::json::object>(std::move(reply));
    let_go_behind::run([held = std::move(held)]() mutable { held.reset(); });
}

// The body is decoded before the status is looked at, whatever the status: a status the method
// does not accept is read for the server's "response" text, and a body that is not one JSON
// object (an HTML error page, a list) is unreadable whatever its status.
api::Result<boost::json::object> api::detail::convention(Transfer transfer)
{
    if (transfer.failure)
        return *transfer.failure;
    const QString &method = transfer.method;
    const int status = transfer.status;
    boost::system::error_code ec;
    boost::json::value value = boost::json::parse(
        boost::json::string_view(transfer.body.constData(), std::size_t(transfer.body.size())), ec);
    if (ec) {
        return Error{ErrorKind::unreadable, status, method, std::nullopt,
                     u"FormatException: the reply is not JSON ("_s +
                         QString::fromStdString(ec.message()) + u')'};
    }
    if (!value.is_object()) {
        return Error{ErrorKind::unreadable, status, method, std::nullopt,
                     u"FormatException: the reply is not a JSON object"_s};
    }
    boost::json::object &object = value.get_object();
    if (acceptsStatus(method, status))
        return std::move(object);

    std::optional<QString> response;
    const boost::json::value *text = object.if_contains("response");
    if (text && !text->is_null()) {
        if (!text->is_string()) {
            return Error{ErrorKind::unreadable, status, method, std::nullopt,
                         u"TypeError: the reply's \"response\" is not a text"_s};
        }
        response = fromJson(text->get_string());
    }
    return Error{statusKind(status), status, method, response,
                 u"HTTP %1"_s.arg(status) + (response ? u": "_s + *response : QString())};
}

// The path without its query, which may hold a name or a number a user typed.
api::Error api::detail::unreadableData(const QString &method, const QString &path,
                                       const codec::ReadError &error)
{
    return Error{ErrorKind::unreadable, 200, method, std::nullopt,
                 path.section(u'?', 0, 0) + u": the reply's data is unreadable at \""_s +
                     error.key() + u"\": "_s + error.reason()};
}

// A text that carries the token stays out of the log: the log file is handed to support staff.
void api::detail::logFailure(const Error &error)
{
    if (error.kind != ErrorKind::noNetwork && error.kind != ErrorKind::timeout &&
        error.kind != ErrorKind::unreadable)
        return;
    const QString token = currentToken();
    if (!token.isEmpty() && error.detail.contains(token))
        return;
    writeLog(u"[WARNING] API "_s + error.method + u" ERROR: "_s + error.detail);
}

QCoro::Task<void> api::detail::offThread(std::function<void()> work)
{
    const auto run = [](std::function<void()> job) { job(); };
    co_await BackgroundProcessHandler::run(run, std::move(work));
}

QCoro::Task<api::Result<boost::json::object>> api::send(QString method, QString path,
                                                        QByteArray body)
{
    return call<boost::json::object>(std::move(method), std::move(path), std::move(body),
                                     [](const boost::json::object &reply) { return reply; });
}

void ApiReq::setSessionAccessors(std::function<QString()> token, std::function<bool()> isTestMode)
{
    accessors() = {std::move(token), std::move(isTestMode)};
}

QUrl ApiReq::urlFor(const QString &path)
{
    return QUrl(AppConfig::current().baseUrl + u'/' + path, QUrl::TolerantMode);
}

std::chrono::milliseconds ApiReq::uploadDeadline(qint64 bytes)
{
    const qint64 perSecond = std::max<qint64>(1, uploadBytesPerSecond);
    const std::chrono::milliseconds scaled(bytes * 1000 / perSecond);
    return std::max(timeoutDuration, scaled);
}

QCoro::Task<ApiReq::Result> ApiReq::get(QString path)
{
    return api::send(u"GET"_s, std::move(path), {});
}

QCoro::Task<ApiReq::Result> ApiReq::post(QString path, QByteArray body)
{
    return api::send(u"POST"_s, std::move(path), std::move(body));
}

QCoro::Task<ApiReq::Result> ApiReq::patch(QString path, QByteArray body)
{
    return api::send(u"PATCH"_s, std::move(path), std::move(body));
}

QCoro::Task<ApiReq::Result> ApiReq::del(QString path, QByteArray body)
{
    return api::send(u"DELETE"_s, std::move(path), std::move(body));
}

// The multipart body is written here rather than by QHttpMultiPart, whose device Qt may rewind
// and send again. Upload failures are not written to the log; their replies are small and
// decoded here.
QCoro::Task<ApiReq::Result> ApiReq::postFormData(QString path, QString fileField, QString filePath,
                                                 QString data, QString reqType)
{
    const QString method = reqType.toUpper();
    const QByteArray boundary = "boundary_.oOo._" +
                                QByteArray::number(QRandomGenerator::global()->generate64(), 36) +
                                QByteArray::number(QRandomGenerator::global()->generate64(), 36);
    net::Request request{.url = urlFor(path)};
    request.addHeader("Content-Type", "multipart/form-data; boundary=" + boundary);
    applyHeaders(request, false);

    auto body = std::make_shared<OneShotBody>();
    if (!filePath.isEmpty()) {
        auto file = std::make_unique<QFile>(filePath);
        if (!file->open(QIODevice::ReadOnly)) {
            co_return api::Error{api::ErrorKind::unreadable, 0, method, std::nullopt,
                                 u"FileSystemException: cannot open "_s + filePath + u": "_s +
                                     file->errorString()};
        }
        body->append(
            "--" + boundary +
            "\r\nContent-Type: " + QMimeDatabase().mimeTypeForFile(filePath).name().toUtf8() +
            "\r\nContent-Disposition: form-data; name=\"" + fileField.toUtf8() + "\"; filename=\"" +
            quotedFileName(QFileInfo(filePath).fileName()) + "\"\r\n\r\n");
        const qint64 size = file->size();
        body->append(std::move(file), size);
        body->append("\r\n");
    }
    body->append("--" + boundary + "\r\nContent-Disposition: form-data; name=\"data\"\r\n\r\n" +
                 data.toUtf8() + "\r\n--" + boundary + "--\r\n");

    const std::chrono::milliseconds deadline = uploadDeadline(body->total());
    std::shared_ptr<QIODevice> sent = prepareOneShot(request, std::move(body));
    api::detail::Transfer wire = co_await exchange(method, request, std::move(sent), deadline);
    co_return api::detail::convention(std::move(wire));
}

QCoro::Task<api::Result<QByteArray>> ApiReq::getLogoBytes(QUrl url)
{
    net::Request request{.url = url};
    request.cookies = false;
    api::detail::Transfer wire = co_await exchange(u"GET"_s, request, nullptr, timeoutDuration);
    if (wire.failure)
        co_return *wire.failure;
    if (wire.status != 200) {
        co_return api::Error{statusKind(wire.status), wire.status, u"GET"_s, std::nullopt,
                             u"HTTP %1"_s.arg(wire.status)};
    }
    co_return std::move(wire.body);
}
