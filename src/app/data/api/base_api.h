#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <QCoroTask>
#include <boost/json.hpp>

#include <chrono>
#include <functional>
#include <optional>

// The one door to the REST server. Callers pass a path relative to the API root (already
// percent-encoded where it holds user or record data: see url_encode.h) and, where there is
// one, a JSON text body. ApiReq adds the common headers, bounds the wait, decodes the reply off
// the UI thread and applies the reply convention: on success the caller gets the decoded
// object; on failure ApiReq has already told the user and the caller gets nothing. It never
// throws to its callers.
class ApiReq
{
public:
    using Result = std::optional<boost::json::object>;

    static QCoro::Task<Result> get(QString path);
    static QCoro::Task<Result> post(QString path, QByteArray body);
    static QCoro::Task<Result> patch(QString path, QByteArray body);
    // The server's DELETE; `delete` is reserved in C++.
    static QCoro::Task<Result> del(QString path, QByteArray body);
    // Multipart upload: the file (when `filePath` is not empty) under `fileField`, and always
    // the text field "data". `reqType` is the HTTP method ("POST" or "PATCH").
    static QCoro::Task<Result> postFormData(QString path, QString fileField, QString filePath,
                                            QString data, QString reqType = QStringLiteral("POST"));
    // A plain GET of an absolute image URL (not under the API root), without our headers.
    static QCoro::Task<std::optional<QByteArray>> getLogoBytes(QUrl url);

    // 120 s in production; tests shorten it.
    static std::chrono::milliseconds timeoutDuration;

    // The session supplies the bearer token and the test-mode flag when it starts; until then
    // requests go out with "Bearer " and failures show the plain texts.
    static void setSessionAccessors(std::function<QString()> token,
                                    std::function<bool()> isTestMode);

    static QUrl urlFor(const QString &path);
};
