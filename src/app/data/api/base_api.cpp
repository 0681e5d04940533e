#include "app/data/api/base_api.h"

#include "app/core/app_config.h"
#include "app/data/api/url_encode.h"
#include "app/utils/log.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QMimeDatabase>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <QCoroNetworkReply>

#include <algorithm>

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

void applyHeaders(QNetworkRequest &request, bool json)
{
    if (json) {
        request.setRawHeader("Content-Type", "application/json");
        request.setRawHeader("Accept", "application/json");
    }
    request.setRawHeader("Authorization", "Bearer " + api::currentToken().toUtf8());
    request.setRawHeader("x-api-key", AppConfig::current().apiKey.toUtf8());
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, true);
    // The manager outlives logins: a cookie a server sets must not ride along with the next
    // user's requests, so none is stored or sent.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
}

// Network and proxy failures leave no usable status; a finished HTTP exchange with a status
// other than 2xx is reported by Qt as a content, protocol or server error and is read by the
// reply convention instead.
bool isTransportFailure(QNetworkReply::NetworkError error)
{
    return error != QNetworkReply::NoError && int(error) < 200;
}

// Sends one request, bounded by `deadline`; the transfer is aborted when it passes. The reply
// is read to the end before it is deleted.
QCoro::Task<api::detail::Transfer> exchange(QString method, QNetworkRequest request,
                                            QByteArray body, QHttpMultiPart *multipart,
                                            std::chrono::milliseconds deadline)
{
    api::detail::Transfer out;
    out.method = method;
    QNetworkAccessManager *manager = api::network();
    QNetworkReply *raw = nullptr;
    if (multipart)
        raw = manager->sendCustomRequest(request, method.toLatin1(), multipart);
    else if (method == u"GET"_s)
        raw = manager->get(request);
    else
        raw = manager->sendCustomRequest(request, method.toLatin1(), body);
    std::unique_ptr<QNetworkReply> reply(raw);

    bool timedOut = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, raw, [&timedOut, raw] {
        timedOut = true;
        raw->abort();
    });
    timer.start(deadline);
    co_await raw;
    timer.stop();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (timedOut) {
        out.failure =
            api::Error{api::ErrorKind::timeout, 0, method, std::nullopt,
                       u"TimeoutException: no complete reply within %1 ms"_s.arg(deadline.count())};
    } else if (reply->error() == QNetworkReply::OperationCanceledError) {
        out.failure =
            api::Error{api::ErrorKind::cancelled, 0, method, std::nullopt, reply->errorString()};
    } else if (!status.isValid() || isTransportFailure(reply->error())) {
        out.failure = api::Error{api::ErrorKind::noNetwork, status.toInt(), method, std::nullopt,
                                 reply->errorString()};
    } else {
        out.status = status.toInt();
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

QNetworkAccessManager *api::network()
{
    // Owned by the application object, so it goes before the event dispatcher it needs; a test
    // that makes a new application gets a new manager.
    static QPointer<QNetworkAccessManager> manager;
    if (!manager)
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    return manager;
}

void api::clearConnections()
{
    network()->clearConnectionCache();
    network()->clearAccessCache();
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
    QNetworkRequest request(ApiReq::urlFor(path));
    applyHeaders(request, true);
    co_return co_await exchange(std::move(method), std::move(request), std::move(body), nullptr,
                                ApiReq::timeoutDuration);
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

api::Error api::detail::unreadableData(const QString &method, const codec::ReadError &error)
{
    return Error{ErrorKind::unreadable, 200, method, std::nullopt,
                 u"the reply's data is unreadable at \""_s + error.key() + u"\": "_s +
                     error.reason()};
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

// Upload failures are not written to the log; their replies are small and decoded here.
QCoro::Task<ApiReq::Result> ApiReq::postFormData(QString path, QString fileField, QString filePath,
                                                 QString data, QString reqType)
{
    const QString method = reqType.toUpper();
    QNetworkRequest request(urlFor(path));
    applyHeaders(request, false);

    auto *multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    std::unique_ptr<QHttpMultiPart> multipartOwner(multipart);
    const QByteArray dataBytes = data.toUtf8();
    qint64 bytes = dataBytes.size();
    if (!filePath.isEmpty()) {
        auto *file = new QFile(filePath, multipart);
        if (!file->open(QIODevice::ReadOnly)) {
            co_return api::Error{api::ErrorKind::unreadable, 0, method, std::nullopt,
                                 u"FileSystemException: cannot open "_s + filePath + u": "_s +
                                     file->errorString()};
        }
        bytes += file->size();
        QHttpPart filePart;
        const QString fileName = QFileInfo(filePath).fileName();
        filePart.setHeader(QNetworkRequest::ContentTypeHeader,
                           QMimeDatabase().mimeTypeForFile(filePath).name());
        filePart.setHeader(QNetworkRequest::ContentDispositionHeader,
                           u"form-data; name=\"%1\"; filename=\"%2\""_s.arg(fileField, fileName));
        filePart.setBodyDevice(file);
        multipart->append(filePart);
    }
    QHttpPart dataPart;
    dataPart.setHeader(QNetworkRequest::ContentDispositionHeader, u"form-data; name=\"data\""_s);
    dataPart.setBody(dataBytes);
    multipart->append(dataPart);

    api::detail::Transfer wire =
        co_await exchange(method, request, QByteArray(), multipart, uploadDeadline(bytes));
    co_return api::detail::convention(std::move(wire));
}

QCoro::Task<api::Result<QByteArray>> ApiReq::getLogoBytes(QUrl url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    api::detail::Transfer wire =
        co_await exchange(u"GET"_s, request, QByteArray(), nullptr, timeoutDuration);
    if (wire.failure)
        co_return *wire.failure;
    if (wire.status != 200) {
        co_return api::Error{statusKind(wire.status), wire.status, u"GET"_s, std::nullopt,
                             u"HTTP %1"_s.arg(wire.status)};
    }
    co_return std::move(wire.body);
}
