#pragma once

#include "app/helpers/socket_events.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <boost/json/array.hpp>

#include "app/helpers/socket/socket_io_client.h"

// The live-update connection of the signed-in session: one Socket.IO connection to the
// server's origin, opened at sign-in and closed when the session ends. Lost connections are
// re-established by the socket client itself (min(2^n, 60) s, at most 10 attempts in a row, the
// count starting again after a successful connection and carried from one connection to the
// next). When they are spent the user is told that live updates have stopped, and the next
// network change or sign-in connects again.
//
// Events are decoded here into the typed events of socket_events.h and emitted as signals; the
// service itself hands them to the desktop notifications and publishes the live changes on the
// event hub, where the features that list them subscribe. One instance for the process, kept in
// the container.
class SocketService : public QObject
{
    Q_OBJECT
public:
    explicit SocketService(QObject *parent = nullptr);
    ~SocketService() override;

    // The registered service; registered (permanent) on first use.
    static SocketService *instance();

    // Opens a new connection with the session's token, replacing (and closing) any earlier
    // one and whatever reconnection it had pending. The reconnection attempts counted so far
    // belong to the service and carry over: neither logout nor a new connection resets them,
    // only a successful connection does.
    void initializeSocket(const QString &token);
    // Disconnects and forgets the connection; nothing is retried afterwards. Safe to call
    // when no connection is open.
    void closeSocket();

    // The current connection; null when none is open.
    SocketIoClient *socket() const { return m_socket; }

    // The socket server of a REST base URL: its scheme, host and port ("http://h:8750" for
    // "http://h:8750/api/v1").
    static QUrl originOf(const QString &baseUrl);

Q_SIGNALS:
    void notificationReceived(const NotificationEvent &event);
    void orderChanged(const OrderChangeEvent &event);
    void stageItemChanged(const StageItemChangeEvent &event);

private:
    void onEvent(const QString &name, const boost::json::array &args);
    void notificationHandler(const boost::json::array &args);
    void onDocumentUpdatedHandler(const boost::json::array &args);
    void watchSessionEnd();
    // A connection that gave up (its attempts spent) is tried again when the network comes back.
    void watchNetwork();
    void reconnectGivenUp();

    QPointer<SocketIoClient> m_socket;
    QMetaObject::Connection m_sessionWatch;
    QMetaObject::Connection m_networkWatch;
    QString m_token;
    // Reconnection attempts of the connections closed so far, for the next one.
    int m_reconnectAttempts = 0;
};
