// Qt Network and Qt WebSockets behind the plain interfaces of network_engine.h. Opened by the
// program after its first window is on screen, or by its first request.
#include "app/utils/net/network_engine.h"

#include <QHostAddress>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTcpSocket>
#include <QWebSocket>

using namespace Qt::StringLiterals;

namespace {

using namespace net;
using namespace net::engine;

Failure failureOf(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::NoError: return Failure::none;
    case QNetworkReply::OperationCanceledError: return Failure::cancelled;
    case QNetworkReply::ContentReSendError: return Failure::resendRefused;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError: return Failure::unreached;
    default:
        // Qt's codes from 200 on are the HTTP exchange's own (content, protocol, server).
        return int(error) < 200 ? Failure::transport : Failure::http;
    }
}

template<typename Error>
QString nameOf(Error error)
{
    const char *name = QMetaEnum::fromType<Error>().valueToKey(int(error));
    return name ? QString::fromLatin1(name) : QString::number(int(error));
}

class QtReply final : public Reply
{
public:
    QtReply(QNetworkReply *reply, ReplyHooks hooks)
        : m_reply(reply)
    {
        QObject::connect(reply, &QNetworkReply::finished, reply,
                         [finished = std::move(hooks.finished)] {
                             if (finished)
                                 finished();
                         });
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                         [progress = std::move(hooks.progress)](qint64 received, qint64 total) {
                             if (progress)
                                 progress(received, total);
                         });
    }
    ~QtReply() override
    {
        if (!m_reply)
            return;
        // Deleted later: this may run inside the reply's own signal, and the network module
        // writes into the reply until that returns.
        m_reply->disconnect();
        if (!m_reply->isFinished())
            m_reply->abort();
        m_reply->deleteLater();
    }

    bool isFinished() const override { return !m_reply || m_reply->isFinished(); }
    int status() const override
    {
        return m_reply ? m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
    }
    Failure failure() const override
    {
        return m_reply ? failureOf(m_reply->error()) : Failure::cancelled;
    }
    QString errorName() const override
    {
        return m_reply ? nameOf(m_reply->error()) : u"OperationCanceledError"_s;
    }
    QString errorString() const override { return m_reply ? m_reply->errorString() : QString(); }
    QByteArray readAll() override { return m_reply ? m_reply->readAll() : QByteArray(); }
    void abort() override
    {
        if (m_reply)
            m_reply->abort();
    }

private:
    QPointer<QNetworkReply> m_reply;
};

// Entries as the server's headers say, or bounded to a day (and trimmed after every entry, so
// what is on disk never stays above the bound).
class QtDiskCache final
    : public QNetworkDiskCache
    , public DiskCache
{
public:
    QtDiskCache(DiskCachePolicy policy, QObject *parent)
        : QNetworkDiskCache(parent)
        , m_policy(policy)
    {}

    QIODevice *prepare(const QNetworkCacheMetaData &meta) override
    {
        return QNetworkDiskCache::prepare(bounded(meta));
    }
    void updateMetaData(const QNetworkCacheMetaData &meta) override
    {
        QNetworkDiskCache::updateMetaData(bounded(meta));
    }
    void insert(QIODevice *device) override
    {
        QNetworkDiskCache::insert(device);
        if (m_policy == DiskCachePolicy::boundedToADay)
            expire();
    }

    QString directory() const override { return cacheDirectory(); }
    void setDirectory(const QString &directory) override { setCacheDirectory(directory); }
    qint64 maximumSize() const override { return maximumCacheSize(); }
    void setMaximumSize(qint64 bytes) override { setMaximumCacheSize(bytes); }
    std::optional<QDateTime> expiry(const QUrl &url) const override
    {
        const QNetworkCacheMetaData meta = const_cast<QtDiskCache *>(this)->metaData(url);
        if (!meta.isValid())
            return std::nullopt;
        return meta.expirationDate();
    }
    std::unique_ptr<QIODevice> contents(const QUrl &url) override
    {
        return std::unique_ptr<QIODevice>(QNetworkDiskCache::data(url));
    }
    bool remove(const QUrl &url) override { return QNetworkDiskCache::remove(url); }
    void clear() override { QNetworkDiskCache::clear(); }

private:
    QNetworkCacheMetaData bounded(QNetworkCacheMetaData meta) const
    {
        if (m_policy != DiskCachePolicy::boundedToADay)
            return meta;
        const QDateTime dayAhead = QDateTime::currentDateTimeUtc().addDays(1);
        const QDateTime told = meta.expirationDate();
        meta.setExpirationDate(told.isValid() && told < dayAhead ? told : dayAhead);
        return meta;
    }

    DiskCachePolicy m_policy;
};

QNetworkRequest toQt(const Request &from)
{
    QNetworkRequest request(from.url);
    for (const auto &[name, value] : from.headers)
        request.setRawHeader(name, value);
    if (from.transferTimeoutMs > 0)
        request.setTransferTimeout(from.transferTimeoutMs);
    if (from.http2)
        request.setAttribute(QNetworkRequest::Http2AllowedAttribute, true);
    if (!from.cookies) {
        request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    }
    switch (from.cacheLoad) {
    case CacheLoad::preferNetwork: break;
    case CacheLoad::alwaysNetwork:
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                             QNetworkRequest::AlwaysNetwork);
        break;
    case CacheLoad::preferCache:
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                             QNetworkRequest::PreferCache);
        break;
    }
    if (!from.cacheSave)
        request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    if (from.safeRedirectsOnly)
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::NoLessSafeRedirectPolicy);
    if (from.contentLength >= 0)
        request.setHeader(QNetworkRequest::ContentLengthHeader, from.contentLength);
    if (from.unbufferedBody)
        request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    return request;
}

class QtClient final : public Client
{
public:
    ~QtClient() override { delete m_manager; }

    Reply *get(const Request &request, ReplyHooks hooks) override
    {
        return new QtReply(m_manager->get(toQt(request)), std::move(hooks));
    }
    Reply *post(const Request &request, const QByteArray &body, ReplyHooks hooks) override
    {
        return new QtReply(m_manager->post(toQt(request), body), std::move(hooks));
    }
    Reply *send(const Request &request, const QByteArray &verb, std::shared_ptr<QIODevice> body,
                ReplyHooks hooks) override
    {
        QNetworkReply *reply = m_manager->sendCustomRequest(toQt(request), verb, body.get());
        // The reply reads the body until it goes.
        QObject::connect(reply, &QObject::destroyed, [body] {});
        return new QtReply(reply, std::move(hooks));
    }
    void clearConnections() override
    {
        m_manager->clearConnectionCache();
        m_manager->clearAccessCache();
    }
    DiskCache *diskCache(DiskCachePolicy policy) override
    {
        if (!m_cache) {
            m_cache = new QtDiskCache(policy, m_manager);
            m_manager->setCache(m_cache);
        }
        return m_cache;
    }

private:
    QNetworkAccessManager *m_manager = new QNetworkAccessManager;
    QtDiskCache *m_cache = nullptr;
};

SocketState stateOf(QAbstractSocket::SocketState state)
{
    return SocketState(int(state));
}

class QtWebSocket final : public Socket
{
public:
    explicit QtWebSocket(SocketHooks hooks)
        : m_hooks(std::move(hooks))
    {
        QObject::connect(&m_socket, &QWebSocket::connected, &m_socket, [this] {
            if (m_hooks.connected)
                m_hooks.connected();
        });
        QObject::connect(&m_socket, &QWebSocket::disconnected, &m_socket, [this] {
            if (m_hooks.disconnected)
                m_hooks.disconnected();
        });
        QObject::connect(&m_socket, &QWebSocket::textMessageReceived, &m_socket,
                         [this](const QString &text) {
                             if (m_hooks.text)
                                 m_hooks.text(text);
                         });
        QObject::connect(&m_socket, &QWebSocket::binaryMessageReceived, &m_socket,
                         [this](const QByteArray &data) {
                             if (m_hooks.binary)
                                 m_hooks.binary(data);
                         });
        QObject::connect(&m_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error),
                         &m_socket, [this](QAbstractSocket::SocketError error) {
                             if (m_hooks.failed)
                                 m_hooks.failed(error == QAbstractSocket::RemoteHostClosedError
                                                    ? SocketError::remoteHostClosed
                                                    : SocketError::other,
                                                nameOf(error));
                         });
    }
    ~QtWebSocket() override
    {
        m_socket.disconnect();
        m_socket.abort();
    }

    void open(const QUrl &url) override { m_socket.open(url); }
    void connectToHost(const QString &, quint16) override {}
    void sendTextMessage(const QString &text) override { m_socket.sendTextMessage(text); }
    void setMaxAllowedIncomingMessageSize(quint64 bytes) override
    {
        m_socket.setMaxAllowedIncomingMessageSize(bytes);
    }
    qint64 write(const QByteArray &) override { return -1; }
    qint64 bytesToWrite() const override { return 0; }
    void close() override { m_socket.close(); }
    void abort() override { m_socket.abort(); }
    SocketState state() const override { return stateOf(m_socket.state()); }
    QString errorString() const override { return m_socket.errorString(); }

private:
    SocketHooks m_hooks;
    QWebSocket m_socket{QString(), QWebSocketProtocol::VersionLatest};
};

class QtTcpSocket final : public Socket
{
public:
    explicit QtTcpSocket(SocketHooks hooks)
        : m_hooks(std::move(hooks))
    {
        QObject::connect(&m_socket, &QAbstractSocket::connected, &m_socket, [this] {
            if (m_hooks.connected)
                m_hooks.connected();
        });
        QObject::connect(&m_socket, &QAbstractSocket::stateChanged, &m_socket, [this] {
            if (m_hooks.stateChanged)
                m_hooks.stateChanged();
        });
        QObject::connect(&m_socket, &QAbstractSocket::errorOccurred, &m_socket,
                         [this](QAbstractSocket::SocketError error) {
                             if (m_hooks.failed)
                                 m_hooks.failed(error == QAbstractSocket::RemoteHostClosedError
                                                    ? SocketError::remoteHostClosed
                                                    : SocketError::other,
                                                nameOf(error));
                         });
        QObject::connect(&m_socket, &QIODevice::bytesWritten, &m_socket, [this](qint64 bytes) {
            if (m_hooks.bytesWritten)
                m_hooks.bytesWritten(bytes);
        });
    }
    ~QtTcpSocket() override
    {
        m_socket.disconnect();
        m_socket.abort();
    }

    void open(const QUrl &) override {}
    void connectToHost(const QString &host, quint16 port) override
    {
        m_socket.connectToHost(host, port);
    }
    void sendTextMessage(const QString &) override {}
    void setMaxAllowedIncomingMessageSize(quint64) override {}
    qint64 write(const QByteArray &bytes) override { return m_socket.write(bytes); }
    qint64 bytesToWrite() const override { return m_socket.bytesToWrite(); }
    void close() override { m_socket.close(); }
    void abort() override { m_socket.abort(); }
    SocketState state() const override { return stateOf(m_socket.state()); }
    QString errorString() const override { return m_socket.errorString(); }

private:
    SocketHooks m_hooks;
    QTcpSocket m_socket;
};

bool systemReportsAvailable()
{
    if (QNetworkInformation::instance() || QNetworkInformation::loadDefaultBackend())
        return true;
    const QStringList backends = QNetworkInformation::availableBackends();
    for (const QString &name : backends) {
        if (QNetworkInformation::loadBackendByName(name))
            return true;
    }
    return false;
}

SystemReport systemReport()
{
    const QNetworkInformation *info = QNetworkInformation::instance();
    if (!info)
        return {};
    return {int(info->reachability()), int(info->transportMedium())};
}

void watchSystemReports(QObject *context, std::function<void()> changed)
{
    QNetworkInformation *info = QNetworkInformation::instance();
    if (!info)
        return;
    QObject::connect(info, &QNetworkInformation::reachabilityChanged, context, changed);
    QObject::connect(info, &QNetworkInformation::transportMediumChanged, context, changed);
}

} // namespace

extern "C" Q_DECL_EXPORT const Table *orvaneNetworkEngines()
{
    static const Table table{
        .makeClient = []() -> Client * { return new QtClient; },
        .makeWebSocket = [](SocketHooks hooks) -> Socket * {
            return new QtWebSocket(std::move(hooks));
        },
        .makeTcpSocket = [](SocketHooks hooks) -> Socket * {
            return new QtTcpSocket(std::move(hooks));
        },
        .isHostAddress = [](const QString &text) { return QHostAddress().setAddress(text); },
        .systemReportsAvailable = &systemReportsAvailable,
        .systemReport = &systemReport,
        .watchSystemReports = &watchSystemReports,
    };
    return &table;
}
