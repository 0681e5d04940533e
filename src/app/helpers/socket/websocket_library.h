#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>

class QObject;

// What the Engine.IO session needs of Qt WebSockets, built apart as the module "orvane_websocket"
// (src/app/helpers/socket/websocket_module) and opened when the first websocket is: the socket
// connects after sign-in, and the first window has no use for the library. The module and the
// program share nothing but these plain types and one entry function.
namespace websocket {

// Called from the event loop of the thread that made the socket.
struct Hooks
{
    std::function<void()> connected;
    std::function<void(const QString &text)> textReceived;
    std::function<void(const QByteArray &data)> binaryReceived;
    std::function<void(QAbstractSocket::SocketError error)> failed;
    std::function<void()> disconnected;
};

class Socket
{
public:
    // Drops the connection without a closing handshake and calls no hook after; safe from
    // inside a hook of its own.
    virtual ~Socket() = default;
    // Connects to a ws:// or wss:// URL, reporting to `hooks` from then on.
    virtual void open(const QUrl &url, Hooks hooks) = 0;
    virtual void sendText(const QString &text) = 0;
    // Starts the closing handshake, after the frames already sent; `disconnected` follows.
    virtual void close() = 0;
};

struct Library
{
    // A new socket, to be deleted by the caller; the connection under it is a child of `parent`,
    // so it goes with its parent at the latest.
    Socket *(*create)(QObject *parent);
};

// The module's one exported function, `extern "C" const Library *orvaneWebSocketLibrary()`.
inline constexpr char entryPoint[] = "orvaneWebSocketLibrary";

// The websocket functions, from the module opened on the first call. Null when the module is
// missing, which is logged once: the socket then runs on HTTP long-polling alone.
const Library *library();

} // namespace websocket
