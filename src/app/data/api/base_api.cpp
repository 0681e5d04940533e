#include "app/data/api/base_api.h"

#include "app/core/app_config.h"
#include "app/utils/background_process_handler.h"
#include "app/utils/log.h"
#include "app/widgets/snackbar.h"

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

using namespace Qt::StringLiterals;

std::chrono::milliseconds ApiReq::timeoutDuration = std::chrono::seconds(120);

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

QString currentToken()
{
    return accessors().token ? accessors().token() : QString();
}

bool testMode()
{
    return accessors().isTestMode && accessors().isTestMode();
}

const QString genericFailure = u"Failed, Please try again"_s;
const QString missingResponse = u"Something is wrong"_s;

// What the background decoder hands back: the object, or why there is none.
struct Decoded
{
    std::optional<boost::json::object> object;
    QString error;
};

Decoded decodeObject(const QByteArray &body)
{
    boost::system::error_code ec;
    boost::json::value value = boost::json::parse(
        boost::json::string_view(body.constData(), std::size_t(body.size())), ec);
    if (ec) {
        return {std::nullopt, u"FormatException: the reply is not JSON ("_s +
                                  QString::fromStdString(ec.message()) + u')'};
    }
    if (!value.is_object())
        return {std::nullopt, u"FormatException: the reply is not a JSON object"_s};
    return {std::move(value.get_object()), {}};
}

// The "response" text of a failed reply; nullopt when it is there but not text.
std::optional<QString> responseText(const boost::json::object &object)
{
    const auto it = object.find("response");
    if (it == object.end() || it->value().is_null())
        return missingResponse;
    if (!it->value().is_string())
        return std::nullopt;
    const boost::json::string &text = it->value().get_string();
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

void applyHeaders(QNetworkRequest &request, bool json)
{
    if (json) {
        request.setRawHeader("Content-Type", "application/json");
        request.setRawHeader("Accept", "application/json");
    }
    request.setRawHeader("Authorization", "Bearer " + currentToken().toUtf8());
    request.setRawHeader("x-api-key", AppConfig::current().apiKey.toUtf8());
}

// Logs and reports a transport or decoding failure. A text that carries the token stays out of
// the log: the log file is handed to support staff.
void reportException(const QString &method, const QString &failure)
{
    const QString token = currentToken();
    if (token.isEmpty() || !failure.contains(token))
        writeLog(u"[WARNING] API "_s + method + u" ERROR: "_s + failure);
    const bool showText = testMode() && method != u"DELETE"_s;
    snackbarV2(AlertType::error, showText ? failure : genericFailure);
}

QCoro::Task<ApiReq::Result> sendJson(QString method, QString path, QByteArray body)
{
    QNetworkRequest request(ApiReq::urlFor(path));
    applyHeaders(request, true);

    // One client per request, so no connection outlives the request that opened it.
    QNetworkAccessManager client;
    QNetworkReply *reply = method == u"GET"_s
                               ? client.get(request)
                               : client.sendCustomRequest(request, method.toLatin1(), body);
    std::unique_ptr<QNetworkReply> owner(reply);

    bool timedOut = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, reply, [&timedOut, reply] {
        timedOut = true;
        reply->abort();
    });
    deadline.start(ApiReq::timeoutDuration);

    co_await reply;
    deadline.stop();

    QString failure;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (timedOut) {
        failure = u"TimeoutException: no complete reply within %1 ms"_s.arg(
            ApiReq::timeoutDuration.count());
    } else if (!status.isValid()) {
        failure = reply->errorString();
    } else {
        // The body is decoded before the status is looked at, whatever the status.
        Decoded decoded = co_await BackgroundProcessHandler::run(&decodeObject, reply->readAll());
        if (!decoded.object) {
            failure = decoded.error;
        } else {
            const int code = status.toInt();
            if (code == 200 || (code == 201 && method != u"GET"_s))
                co_return std::move(decoded.object);
            if (const std::optional<QString> text = responseText(*decoded.object)) {
                snackbarV2(AlertType::error, *text);
                co_return std::nullopt;
            }
            failure = u"TypeError: the reply's \"response\" is not a text"_s;
        }
    }
    reportException(method, failure);
    co_return std::nullopt;
}

} // namespace

void ApiReq::setSessionAccessors(std::function<QString()> token, std::function<bool()> isTestMode)
{
    accessors() = {std::move(token), std::move(isTestMode)};
}

QUrl ApiReq::urlFor(const QString &path)
{
    return QUrl(AppConfig::current().baseUrl + u'/' + path, QUrl::TolerantMode);
}

QCoro::Task<ApiReq::Result> ApiReq::get(QString path)
{
    return sendJson(u"GET"_s, std::move(path), {});
}

QCoro::Task<ApiReq::Result> ApiReq::post(QString path, QByteArray body)
{
    return sendJson(u"POST"_s, std::move(path), std::move(body));
}

QCoro::Task<ApiReq::Result> ApiReq::patch(QString path, QByteArray body)
{
    return sendJson(u"PATCH"_s, std::move(path), std::move(body));
}

QCoro::Task<ApiReq::Result> ApiReq::del(QString path, QByteArray body)
{
    return sendJson(u"DELETE"_s, std::move(path), std::move(body));
}

QCoro::Task<ApiReq::Result> ApiReq::postFormData(QString path, QString fileField, QString filePath,
                                                 QString data, QString reqType)
{
    const auto fail = [](const QString &text) {
        snackbarV2(AlertType::error, testMode() ? text : genericFailure);
    };

    QNetworkRequest request(urlFor(path));
    applyHeaders(request, false);

    auto *multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    std::unique_ptr<QHttpMultiPart> multipartOwner(multipart);
    if (!filePath.isEmpty()) {
        auto *file = new QFile(filePath, multipart);
        if (!file->open(QIODevice::ReadOnly)) {
            fail(u"FileSystemException: cannot open "_s + filePath + u": "_s + file->errorString());
            co_return std::nullopt;
        }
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
    dataPart.setBody(data.toUtf8());
    multipart->append(dataPart);

    QNetworkAccessManager client;
    QNetworkReply *reply =
        client.sendCustomRequest(request, reqType.toUpper().toLatin1(), multipart);
    std::unique_ptr<QNetworkReply> owner(reply);
    co_await reply;

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        fail(reply->errorString());
        co_return std::nullopt;
    }
    // Upload replies are small; they are decoded here rather than on a worker.
    Decoded decoded = decodeObject(reply->readAll());
    if (!decoded.object) {
        fail(decoded.error);
        co_return std::nullopt;
    }
    const int code = status.toInt();
    if (code == 200 || code == 201)
        co_return std::move(decoded.object);
    if (const std::optional<QString> text = responseText(*decoded.object))
        snackbarV2(AlertType::error, *text);
    else
        fail(u"TypeError: the reply's \"response\" is not a text"_s);
    co_return std::nullopt;
}

QCoro::Task<std::optional<QByteArray>> ApiReq::getLogoBytes(QUrl url)
{
    QNetworkAccessManager client;
    std::unique_ptr<QNetworkReply> reply(client.get(QNetworkRequest(url)));
    co_await reply.get();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        if (testMode())
            snackbarV2(AlertType::error, reply->errorString());
        co_return std::nullopt;
    }
    if (status.toInt() != 200)
        co_return std::nullopt;
    co_return reply->readAll();
}
