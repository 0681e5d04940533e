#include "app/helpers/socket/websocket_library.h"

#include <QPointer>
#include <QWebSocket>

#include <memory>

namespace {

class QtSocket final : public websocket::Socket
{
public:
    explicit QtSocket(QObject *parent)
        : m_socket(new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, parent))
    {}

    ~QtSocket() override
    {
        // Our handlers go first, so that the abort reports nothing; the socket is deleted later,
        // as this may run inside one of its own signals. A hook running now stays alive: each
        // handler holds the hooks it calls.
        for (const QMetaObject::Connection &connection : std::as_const(m_connections))
            QObject::disconnect(connection);
        if (!m_socket)
            return;
        m_socket->abort();
        m_socket->deleteLater();
    }

    void open(const QUrl &url, websocket::Hooks hooks) override
    {
        const auto shared = std::make_shared<const websocket::Hooks>(std::move(hooks));
        QWebSocket *socket = m_socket;
        m_connections << QObject::connect(socket, &QWebSocket::connected, socket, [shared] {
            if (shared->connected)
                shared->connected();
        });
        m_connections << QObject::connect(socket, &QWebSocket::textMessageReceived, socket,
                                          [shared](const QString &text) {
                                              if (shared->textReceived)
                                                  shared->textReceived(text);
                                          });
        m_connections << QObject::connect(socket, &QWebSocket::binaryMessageReceived, socket,
                                          [shared](const QByteArray &data) {
                                              if (shared->binaryReceived)
                                                  shared->binaryReceived(data);
                                          });
        m_connections << QObject::connect(
            socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), socket,
            [shared](QAbstractSocket::SocketError error) {
                if (shared->failed)
                    shared->failed(error);
            });
        m_connections << QObject::connect(socket, &QWebSocket::disconnected, socket, [shared] {
            if (shared->disconnected)
                shared->disconnected();
        });
        socket->open(url);
    }

    void sendText(const QString &text) override
    {
        if (m_socket)
            m_socket->sendTextMessage(text);
    }

    void close() override
    {
        if (m_socket)
            m_socket->close();
    }

private:
    // Guarded: the parent may delete the connection first.
    QPointer<QWebSocket> m_socket;
    QList<QMetaObject::Connection> m_connections;
};

websocket::Socket *create(QObject *parent)
{
    return new QtSocket(parent);
}

constexpr websocket::Library functions{&create};

} // namespace

extern "C" __attribute__((visibility("default"))) const websocket::Library *orvaneWebSocketLibrary()
{
    return &functions;
}
