#include "support/fake_server.h"

#include <QFile>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

QString methodName(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get: return u"GET"_s;
    case QHttpServerRequest::Method::Post: return u"POST"_s;
    case QHttpServerRequest::Method::Patch: return u"PATCH"_s;
    case QHttpServerRequest::Method::Delete: return u"DELETE"_s;
    case QHttpServerRequest::Method::Put: return u"PUT"_s;
    case QHttpServerRequest::Method::Head: return u"HEAD"_s;
    case QHttpServerRequest::Method::Options: return u"OPTIONS"_s;
    default: return u"OTHER"_s;
    }
}

const QString apiPrefix = u"/api/v1/"_s;

} // namespace

QByteArray FakeServer::Request::header(const QByteArray &name) const
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return {};
}

QList<QByteArray> FakeServer::Request::headerNames() const
{
    QList<QByteArray> names;
    for (const auto &h : headers)
        names.append(h.first.toLower());
    return names;
}

FakeServer::FakeServer(QObject *parent)
    : QObject(parent)
    , m_server(std::make_unique<QHttpServer>())
{
    m_server->setMissingHandler([this](const QHttpServerRequest &request,
                                       QHttpServerResponder &&responder) {
        Request seen;
        seen.method = methodName(request.method());
        seen.path = request.url().path();
        seen.rawPath = request.url().path(QUrl::FullyEncoded);
        seen.rawQuery = request.url().query(QUrl::FullyEncoded);
        seen.query = request.query();
        seen.headers = request.headers();
        seen.body = request.body();
        m_requests.append(seen);
        Q_EMIT requestReceived(seen);

        QString relative = seen.path;
        if (relative.startsWith(apiPrefix))
            relative = relative.mid(apiPrefix.size());
        const Reply *reply = match(seen.method, relative);
        Reply answer = reply
                           ? *reply
                           : Reply{404, R"({"success":false,"response":"No fake reply declared"})",
                                   "application/json", 0};
        auto shared = std::make_shared<QHttpServerResponder>(std::move(responder));
        auto send = [shared, answer] {
            if (answer.headers.isEmpty()) {
                shared->write(answer.body, answer.contentType,
                              QHttpServerResponder::StatusCode(answer.status));
                return;
            }
            shared->writeStatusLine(QHttpServerResponder::StatusCode(answer.status));
            shared->writeHeader("Content-Type", answer.contentType);
            shared->writeHeader("Content-Length", QByteArray::number(answer.body.size()));
            for (const auto &[key, value] : answer.headers)
                shared->writeHeader(key, value);
            shared->writeBody(answer.body);
        };
        if (answer.delayMs > 0)
            QTimer::singleShot(answer.delayMs, this, send);
        else
            send();
    });
}

FakeServer::~FakeServer() = default;

bool FakeServer::start()
{
    m_port = m_server->listen(QHostAddress::LocalHost, 0);
    for (QTcpServer *listener : m_server->servers())
        connect(listener, &QTcpServer::newConnection, this, [this] { ++m_accepted; });
    return m_port != 0;
}

std::optional<FakeServer::TlsIdentity> FakeServer::makeTlsIdentity()
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return std::nullopt;
    const QString keyPath = dir.filePath(u"key.pem"_s);
    const QString certPath = dir.filePath(u"cert.pem"_s);
    QProcess openssl;
    openssl.start(u"openssl"_s,
                  {u"req"_s, u"-x509"_s, u"-newkey"_s, u"rsa:2048"_s, u"-nodes"_s, u"-keyout"_s,
                   keyPath, u"-out"_s, certPath, u"-days"_s, u"1"_s, u"-subj"_s, u"/CN=127.0.0.1"_s,
                   u"-addext"_s, u"subjectAltName=IP:127.0.0.1"_s});
    if (!openssl.waitForFinished(60000) || openssl.exitStatus() != QProcess::NormalExit ||
        openssl.exitCode() != 0)
        return std::nullopt;
    QFile certFile(certPath);
    QFile keyFile(keyPath);
    if (!certFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly))
        return std::nullopt;
    TlsIdentity identity{QSslCertificate(&certFile, QSsl::Pem),
                         QSslKey(&keyFile, QSsl::Rsa, QSsl::Pem)};
    if (identity.certificate.isNull() || identity.key.isNull())
        return std::nullopt;
    return identity;
}

bool FakeServer::startTls(const QSslCertificate &certificate, const QSslKey &key)
{
    m_server->sslSetup(certificate, key);
    m_tls = true;
    return start();
}

QString FakeServer::baseUrl() const
{
    return (m_tls ? u"https"_s : u"http"_s) + u"://127.0.0.1:"_s + QString::number(m_port) +
           u"/api/v1"_s;
}

void FakeServer::on(const QString &method, const QString &path, Reply reply)
{
    m_replies.prepend(qMakePair(qMakePair(method.toUpper(), path), std::move(reply)));
}

void FakeServer::onJson(const QString &method, const QString &path, int status,
                        const QByteArray &json, int delayMs)
{
    on(method, path, Reply{status, json, "application/json", delayMs});
}

const FakeServer::Reply *FakeServer::match(const QString &method, const QString &relativePath) const
{
    for (const auto &entry : m_replies) {
        const QString &pattern = entry.first.second;
        if (entry.first.first != method)
            continue;
        const bool hit = pattern.endsWith(u'*') ? relativePath.startsWith(pattern.chopped(1))
                                                : relativePath == pattern;
        if (hit)
            return &entry.second;
    }
    return nullptr;
}

const FakeServer::Request *FakeServer::lastRequest(const QString &method, const QString &path) const
{
    const QString full = apiPrefix + path;
    for (auto it = m_requests.crbegin(); it != m_requests.crend(); ++it) {
        if (it->method == method && it->path == full)
            return &*it;
    }
    return nullptr;
}
