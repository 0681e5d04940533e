#pragma once

#include "app/utils/net/network_types.h"

#include <QObject>

#include <functional>
#include <memory>

// The program's HTTP clients, web sockets and TCP sockets. Their work is done by the network
// module (network_engine.h), opened after the first window is on screen (preload()) or by the
// first of these objects, whichever comes first. Without the module every exchange fails at
// once with a reason that says so, and the log names the module.
namespace net {

namespace engine {
class Client;
class Reply;
class Socket;
} // namespace engine

// Opens the module on a worker thread; `then` runs on the calling thread once it is open (or
// known to be missing), unless `context` has gone. A first request made meanwhile waits for it.
void preload(QObject *context, std::function<void()> then);
// Whether the module is at hand (opens it when it is not yet).
bool available();
// The reason an exchange gives when the module is missing.
QString missingReason();

// One exchange. Deleted by its owner (deleteLater from its own signal); a reply still running is
// aborted then.
class Reply : public QObject
{
    Q_OBJECT
public:
    ~Reply() override;

    bool isFinished() const;
    // The HTTP status, 0 when none came.
    int status() const;
    Failure failure() const;
    // The failure's own name ("ConnectionRefusedError"), for logs: it never carries the address.
    QString errorName() const;
    QString errorString() const;
    QByteArray readAll();
    void abort();

Q_SIGNALS:
    void finished();
    void downloadProgress(qint64 received, qint64 total);

private:
    friend class Client;
    explicit Reply(QObject *parent);
    void failWithoutModule();

    std::unique_ptr<engine::Reply> m_engine;
    bool m_finished = false;
};

// An HTTP client: its connections, its cache. Replies are its children.
class Client : public QObject
{
    Q_OBJECT
public:
    explicit Client(QObject *parent = nullptr);
    ~Client() override;

    Reply *get(const Request &request);
    Reply *post(const Request &request, const QByteArray &body);
    // Sends `body` with the method `verb`; the body is kept until the transfer is over.
    Reply *send(const Request &request, const QByteArray &verb, std::shared_ptr<QIODevice> body);
    void clearConnections();
    // Its disk cache, made with `policy` by the first call; null without the module.
    DiskCache *diskCache(DiskCachePolicy policy = DiskCachePolicy::asTold);

private:
    template<typename Start>
    Reply *start(Start &&send);

    std::unique_ptr<engine::Client> m_engine;
};

// A web socket (no origin named: the browser's debugging endpoint refuses one it was not told
// to allow).
class WebSocket : public QObject
{
    Q_OBJECT
public:
    explicit WebSocket(QObject *parent = nullptr);
    ~WebSocket() override;

    void open(const QUrl &url);
    void sendTextMessage(const QString &text);
    void setMaxAllowedIncomingMessageSize(quint64 bytes);
    // The closing handshake; disconnected() follows.
    void close();
    void abort();
    SocketState state() const;
    QString errorString() const;

Q_SIGNALS:
    void connected();
    void disconnected();
    void textMessageReceived(const QString &text);
    void binaryMessageReceived(const QByteArray &data);
    void errorOccurred(net::SocketError error, const QString &name);

private:
    std::unique_ptr<engine::Socket> m_engine;
    QString m_missing;
};

class TcpSocket : public QObject
{
    Q_OBJECT
public:
    explicit TcpSocket(QObject *parent = nullptr);
    ~TcpSocket() override;

    void connectToHost(const QString &host, quint16 port);
    // All of `bytes` is queued, or -1.
    qint64 write(const QByteArray &bytes);
    qint64 bytesToWrite() const;
    void abort();
    SocketState state() const;
    QString errorString() const;

Q_SIGNALS:
    void connected();
    void stateChanged();
    void errorOccurred();
    void bytesWritten(qint64 bytes);

private:
    std::unique_ptr<engine::Socket> m_engine;
    QString m_missing;
};

// An IPv4 or IPv6 address, written as such.
bool isHostAddress(const QString &text);

// The operating system's network reports. Available when a backend could be loaded.
bool systemReportsAvailable();
SystemReport systemReport();
// `changed` runs on every report, for as long as `context` lives.
void watchSystemReports(QObject *context, std::function<void()> changed);

} // namespace net
