#include "app/utils/net/network.h"

#include "app/utils/module_loader.h"
#include "app/utils/net/network_engine.h"

#include <QFutureWatcher>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::StringLiterals;

namespace net {

namespace {

struct Replaced
{
    bool active = false;
    const engine::Table *table = nullptr;
};

Replaced &replaced()
{
    static Replaced instance;
    return instance;
}

const engine::Table *engines()
{
    if (replaced().active)
        return replaced().table;
    return modules::openTable<engine::Table>(u"orvane_network"_s, engine::entryPoint,
                                             u"No network"_s);
}

} // namespace

void engine::replaceTable(const Table *table)
{
    replaced() = {true, table};
}

void engine::restoreTable()
{
    replaced() = {};
}

void preload(QObject *context, std::function<void()> then)
{
    // The loader maps and relocates Qt Network and the libraries under it on the worker, off the
    // UI thread; a first request made meanwhile waits for it to end (openTable's guard). The
    // application's pool waits for the worker before the program ends.
    auto *opening = new QFutureWatcher<void>(context);
    QObject::connect(opening, &QFutureWatcherBase::finished, context,
                     [opening, then = std::move(then)] {
                         opening->deleteLater();
                         then();
                     });
    opening->setFuture(QtConcurrent::run([] { engines(); }));
}

bool available()
{
    return engines() != nullptr;
}

QString missingReason()
{
    return u"No network: the program's network module (orvane_network) could not be loaded"_s;
}

// --- Reply -----------------------------------------------------------------------------------

Reply::Reply(QObject *parent)
    : QObject(parent)
{}

Reply::~Reply() = default;

void Reply::failWithoutModule()
{
    // As a reply of the network would: finished from the event loop, never inside the call
    // that made the request.
    QTimer::singleShot(0, this, [this] {
        m_finished = true;
        Q_EMIT finished();
    });
}

bool Reply::isFinished() const
{
    return m_engine ? m_engine->isFinished() : m_finished;
}

int Reply::status() const
{
    return m_engine ? m_engine->status() : 0;
}

Failure Reply::failure() const
{
    return m_engine ? m_engine->failure() : Failure::unreached;
}

QString Reply::errorName() const
{
    return m_engine ? m_engine->errorName() : u"NetworkModuleMissing"_s;
}

QString Reply::errorString() const
{
    return m_engine ? m_engine->errorString() : missingReason();
}

QByteArray Reply::readAll()
{
    return m_engine ? m_engine->readAll() : QByteArray();
}

void Reply::abort()
{
    if (m_engine)
        m_engine->abort();
}

// --- Client ----------------------------------------------------------------------------------

Client::Client(QObject *parent)
    : QObject(parent)
{
    if (const engine::Table *table = engines())
        m_engine.reset(table->makeClient());
}

Client::~Client()
{
    // The replies' engines go before the client's, which owns what they wrap.
    const QList<Reply *> replies = findChildren<Reply *>(QString(), Qt::FindDirectChildrenOnly);
    for (Reply *reply : replies)
        reply->m_engine.reset();
}

template<typename Start>
Reply *Client::start(Start &&send)
{
    auto *reply = new Reply(this);
    if (!m_engine) {
        reply->failWithoutModule();
        return reply;
    }
    engine::ReplyHooks hooks;
    hooks.finished = [reply] { Q_EMIT reply->finished(); };
    hooks.progress = [reply](qint64 received, qint64 total) {
        Q_EMIT reply->downloadProgress(received, total);
    };
    reply->m_engine.reset(send(std::move(hooks)));
    return reply;
}

Reply *Client::get(const Request &request)
{
    return start(
        [&](engine::ReplyHooks hooks) { return m_engine->get(request, std::move(hooks)); });
}

Reply *Client::post(const Request &request, const QByteArray &body)
{
    return start(
        [&](engine::ReplyHooks hooks) { return m_engine->post(request, body, std::move(hooks)); });
}

Reply *Client::send(const Request &request, const QByteArray &verb, std::shared_ptr<QIODevice> body)
{
    return start([&](engine::ReplyHooks hooks) {
        return m_engine->send(request, verb, std::move(body), std::move(hooks));
    });
}

void Client::clearConnections()
{
    if (m_engine)
        m_engine->clearConnections();
}

DiskCache *Client::diskCache(DiskCachePolicy policy)
{
    return m_engine ? m_engine->diskCache(policy) : nullptr;
}

// --- sockets ---------------------------------------------------------------------------------

WebSocket::WebSocket(QObject *parent)
    : QObject(parent)
{
    const engine::Table *table = engines();
    if (!table)
        return;
    engine::SocketHooks hooks;
    hooks.connected = [this] { Q_EMIT connected(); };
    hooks.disconnected = [this] { Q_EMIT disconnected(); };
    hooks.failed = [this](SocketError error, const QString &name) {
        Q_EMIT errorOccurred(error, name);
    };
    hooks.text = [this](const QString &text) { Q_EMIT textMessageReceived(text); };
    hooks.binary = [this](const QByteArray &data) { Q_EMIT binaryMessageReceived(data); };
    m_engine.reset(table->makeWebSocket(std::move(hooks)));
}

WebSocket::~WebSocket() = default;

void WebSocket::open(const QUrl &url)
{
    if (m_engine) {
        m_engine->open(url);
        return;
    }
    m_missing = missingReason();
    QTimer::singleShot(
        0, this, [this] { Q_EMIT errorOccurred(SocketError::other, u"NetworkModuleMissing"_s); });
}

void WebSocket::sendTextMessage(const QString &text)
{
    if (m_engine)
        m_engine->sendTextMessage(text);
}

void WebSocket::setMaxAllowedIncomingMessageSize(quint64 bytes)
{
    if (m_engine)
        m_engine->setMaxAllowedIncomingMessageSize(bytes);
}

void WebSocket::close()
{
    if (m_engine)
        m_engine->close();
}

void WebSocket::abort()
{
    if (m_engine)
        m_engine->abort();
}

SocketState WebSocket::state() const
{
    return m_engine ? m_engine->state() : SocketState::unconnected;
}

QString WebSocket::errorString() const
{
    return m_engine ? m_engine->errorString() : m_missing;
}

TcpSocket::TcpSocket(QObject *parent)
    : QObject(parent)
{
    const engine::Table *table = engines();
    if (!table)
        return;
    engine::SocketHooks hooks;
    hooks.connected = [this] { Q_EMIT connected(); };
    hooks.stateChanged = [this] { Q_EMIT stateChanged(); };
    hooks.failed = [this](SocketError, const QString &) { Q_EMIT errorOccurred(); };
    hooks.bytesWritten = [this](qint64 bytes) { Q_EMIT bytesWritten(bytes); };
    m_engine.reset(table->makeTcpSocket(std::move(hooks)));
}

TcpSocket::~TcpSocket() = default;

void TcpSocket::connectToHost(const QString &host, quint16 port)
{
    if (m_engine) {
        m_engine->connectToHost(host, port);
        return;
    }
    // Said at once, as a socket that cannot start says it: the state stays unconnected.
    m_missing = missingReason();
    QTimer::singleShot(0, this, [this] { Q_EMIT errorOccurred(); });
}

qint64 TcpSocket::write(const QByteArray &bytes)
{
    return m_engine ? m_engine->write(bytes) : -1;
}

qint64 TcpSocket::bytesToWrite() const
{
    return m_engine ? m_engine->bytesToWrite() : 0;
}

void TcpSocket::abort()
{
    if (m_engine)
        m_engine->abort();
}

SocketState TcpSocket::state() const
{
    return m_engine ? m_engine->state() : SocketState::unconnected;
}

QString TcpSocket::errorString() const
{
    return m_engine ? m_engine->errorString() : m_missing;
}

// --- the rest --------------------------------------------------------------------------------

bool isHostAddress(const QString &text)
{
    const engine::Table *table = engines();
    return table && table->isHostAddress(text);
}

bool systemReportsAvailable()
{
    const engine::Table *table = engines();
    return table && table->systemReportsAvailable();
}

SystemReport systemReport()
{
    const engine::Table *table = engines();
    return table ? table->systemReport() : SystemReport{};
}

void watchSystemReports(QObject *context, std::function<void()> changed)
{
    if (const engine::Table *table = engines())
        table->watchSystemReports(context, std::move(changed));
}

} // namespace net
