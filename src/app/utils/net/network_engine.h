#pragma once

#include "app/utils/net/network_types.h"

#include <QByteArray>
#include <QDateTime>
#include <QIODevice>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QObject;

// What the program needs of Qt Network and Qt WebSockets, built apart as the module
// "orvane_network" (src/app/utils/net_module) and opened right after the first window is on
// screen, or by the first request if that comes sooner: Qt Network brings Kerberos, libproxy and
// the resolver with it, which the loader would otherwise map and relocate before the first
// window. The module and the program share nothing but these plain interfaces and one entry
// function; the program's own classes (network.h) wrap them in Qt objects with signals.
// Every object is used on the thread that made it; its hooks are called there, from its loop.
namespace net::engine {

struct ReplyHooks
{
    std::function<void()> finished;
    std::function<void(qint64 received, qint64 total)> progress;
};

class Reply
{
public:
    // Aborts a reply still running; its hooks are never called again.
    virtual ~Reply() = default;
    virtual bool isFinished() const = 0;
    virtual int status() const = 0;
    virtual Failure failure() const = 0;
    virtual QString errorName() const = 0;
    virtual QString errorString() const = 0;
    virtual QByteArray readAll() = 0;
    virtual void abort() = 0;
};

class Client
{
public:
    // Its replies still running are aborted.
    virtual ~Client() = default;
    virtual Reply *get(const Request &request, ReplyHooks hooks) = 0;
    virtual Reply *post(const Request &request, const QByteArray &body, ReplyHooks hooks) = 0;
    // `body` is kept until the transfer is over, which may be after the reply is deleted.
    virtual Reply *send(const Request &request, const QByteArray &verb,
                        std::shared_ptr<QIODevice> body, ReplyHooks hooks) = 0;
    virtual void clearConnections() = 0;
    // The client's disk cache, made by the first call and owned by the client.
    virtual DiskCache *diskCache(DiskCachePolicy policy) = 0;
};

struct SocketHooks
{
    std::function<void()> connected;
    std::function<void()> disconnected;
    std::function<void()> stateChanged;
    std::function<void(SocketError error, const QString &name)> failed;
    std::function<void(qint64 bytes)> bytesWritten;
    std::function<void(const QString &text)> text;
    std::function<void(const QByteArray &data)> binary;
};

// A web socket or a TCP socket; a TCP socket has no messages and a web socket no raw writes.
class Socket
{
public:
    // Aborts the connection; its hooks are never called again.
    virtual ~Socket() = default;
    virtual void open(const QUrl &url) = 0;
    virtual void connectToHost(const QString &host, quint16 port) = 0;
    virtual void sendTextMessage(const QString &text) = 0;
    virtual void setMaxAllowedIncomingMessageSize(quint64 bytes) = 0;
    virtual qint64 write(const QByteArray &bytes) = 0;
    virtual qint64 bytesToWrite() const = 0;
    virtual void close() = 0;
    virtual void abort() = 0;
    virtual SocketState state() const = 0;
    virtual QString errorString() const = 0;
};

struct Table
{
    Client *(*makeClient)();
    Socket *(*makeWebSocket)(SocketHooks hooks);
    Socket *(*makeTcpSocket)(SocketHooks hooks);
    bool (*isHostAddress)(const QString &text);
    // The operating system's network reports: loads a backend when none is loaded yet.
    bool (*systemReportsAvailable)();
    SystemReport (*systemReport)();
    // `changed` runs on every report, for as long as `context` lives.
    void (*watchSystemReports)(QObject *context, std::function<void()> changed);
};

// The module's one exported function, `extern "C" const Table *orvaneNetworkEngines()`.
inline constexpr char entryPoint[] = "orvaneNetworkEngines";

// For tests of what the program does without the module: objects made from now on use `table`
// instead of the module's, and a null table stands for a module that is missing.
void replaceTable(const Table *table);
// Objects made from now on use the module's table again.
void restoreTable();

} // namespace net::engine
