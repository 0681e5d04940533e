#pragma once

#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// The Socket.IO server of socket_server.js in a child process on a free loopback port.
class SocketTestServer
{
public:
    SocketTestServer() = default;
    ~SocketTestServer();
    SocketTestServer(const SocketTestServer &) = delete;
    SocketTestServer &operator=(const SocketTestServer &) = delete;

    // Empty on success, else what went wrong.
    QString start(const QStringList &options = {});
    QUrl origin() const;

    // Brings the server back to its state after start() (listening, no clients, no lines), so
    // that tests can share it.
    bool reset();

    // Runs one command and waits for the server to confirm it.
    bool command(const QString &line);
    // Waits for the first line that is `prefix` or starts with `prefix `, not taken by an earlier
    // call, and returns the rest of it (empty, not null, when there is none); null on time-out.
    QString take(const QString &prefix, int timeoutMs = 10000);
    // How many lines match `prefix` (taken or not).
    qsizetype count(const QString &prefix) const;
    QStringList lines() const { return m_lines; }

private:
    void readOutput();
    std::optional<qsizetype> find(const QString &prefix) const;
    static bool matches(const QString &line, const QString &prefix);

    QProcess m_process;
    QByteArray m_partial;
    QStringList m_lines;
    QList<bool> m_taken;
    quint16 m_port = 0;
};
