#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>
#include <utility>

// The plain values the program and its network module pass each other (network.h,
// network_engine.h): nothing here names a Qt Network type.
namespace net {

// Why an exchange brought no usable reply.
enum class Failure {
    none,
    cancelled,     // aborted, by the caller or by the transfer's time-out
    resendRefused, // the connection closed before the reply and the body could not be sent again
    unreached,     // no connection was ever made (refused, no such host or proxy)
    transport,     // any other network, proxy or TLS failure
    http,          // the exchange ended with an HTTP error status (the status says which)
};

enum class CacheLoad { preferNetwork, alwaysNetwork, preferCache };

struct Request
{
    QUrl url;
    QList<std::pair<QByteArray, QByteArray>> headers;
    // 0: no bound on a stretch without data.
    int transferTimeoutMs = 0;
    // Off: no cookie is sent or stored (the client outlives logins).
    bool cookies = true;
    bool http2 = false;
    CacheLoad cacheLoad = CacheLoad::preferNetwork;
    bool cacheSave = true;
    // Redirects are followed only to a scheme as safe (never from https to http).
    bool safeRedirectsOnly = false;
    // Above -1, the body's length announced in its header.
    qint64 contentLength = -1;
    // The body is sent as read instead of being copied first into a buffer that could be rewound.
    bool unbufferedBody = false;

    void addHeader(QByteArray name, QByteArray value)
    {
        headers.emplaceBack(std::move(name), std::move(value));
    }
};

// The order of the sockets' own states.
enum class SocketState {
    unconnected,
    hostLookup,
    connecting,
    connected,
    bound,
    listening,
    closing
};

enum class SocketError { remoteHostClosed, other };

// The operating system's view of the network; a change of either is a change of the network.
struct SystemReport
{
    int reachability = -1;
    int medium = -1;
};

enum class DiskCachePolicy {
    // Entries as the server's caching headers say.
    asTold,
    // As told, and never for more than a day; trimmed to the bound after every entry as well.
    boundedToADay,
};

// A client's pictures and pages on disk, by address.
class DiskCache
{
public:
    virtual QString directory() const = 0;
    virtual void setDirectory(const QString &directory) = 0;
    virtual qint64 maximumSize() const = 0;
    virtual void setMaximumSize(qint64 bytes) = 0;
    // Null without an entry for `url`; else until when the entry is taken as it is (an invalid
    // time when the server said nothing and no bound applies).
    virtual std::optional<QDateTime> expiry(const QUrl &url) const = 0;
    virtual std::unique_ptr<QIODevice> contents(const QUrl &url) = 0;
    virtual bool remove(const QUrl &url) = 0;
    virtual void clear() = 0;

protected:
    ~DiskCache() = default;
};

} // namespace net
