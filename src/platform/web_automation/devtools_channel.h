#pragma once

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <QCoroTask>

#include <chrono>

namespace net {
class WebSocket;
}

// One connection to a browser page's debugging endpoint: the protocol's JSON commands with their
// replies matched by id, and the page's events as a signal. Read on the event loop only.
class DevToolsChannel : public QObject
{
    Q_OBJECT
public:
    struct Reply
    {
        QJsonObject result;
        QString error; // the browser's error message, or why no reply came

        bool ok() const { return error.isEmpty(); }
    };

    // `secrets` is read at each diagnostic line (see web_automation_log.h); it must outlive the
    // channel.
    explicit DevToolsChannel(const QStringList &secrets, QObject *parent = nullptr);
    ~DevToolsChannel() override;

    QCoro::Task<bool> open(QUrl url, std::chrono::milliseconds timeout);
    QCoro::Task<Reply> call(QString method, QJsonObject params, std::chrono::milliseconds timeout);
    void close();
    bool isOpen() const;

Q_SIGNALS:
    void eventReceived(const QString &method, const QJsonObject &params);
    // A reply arrived (its waiter looks for its own id).
    void replied();
    // The connection ended without close().
    void closed();

private:
    void onText(const QString &text);

    const QStringList &m_secrets;
    net::WebSocket *m_socket = nullptr;
    int m_nextId = 0;
    QHash<int, Reply> m_replies;
    bool m_closing = false;
};
