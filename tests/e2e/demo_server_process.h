#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

// The demo server (tools/demo-server) as a child process on a free loopback port, with its test
// control endpoints: the requests it received, the connected sockets, and socket events sent on
// a test's behalf. Its data lives in a folder of its own that goes with this object.
class DemoServerProcess
{
public:
    // A one-time-password login of a demo user as the client makes it (code, then its
    // verification), over the configuration in force: the login's token, user and business.
    struct Login
    {
        QString token;
        QString userId;
        QString businessId;
    };
    static std::optional<Login> otpLogin(const QString &number = QStringLiteral("919876543210"));
    // The demo's administrator as a login this computer saved (the secure store's text of the
    // saved sessions), so that the program signs in by itself at start; empty when the login
    // failed.
    static QString savedAdministratorLogin();
    // A demo user other than the administrator, as a login this computer saved.
    struct SavedUser
    {
        QString number; // dial code and number, as the sign-in sends them
        QString name;
        QString businessName;
    };
    static SavedUser administrator();
    static QString savedLogin(const SavedUser &user);

    // One API request as the server recorded it.
    struct Request
    {
        QString method;
        QString path;  // below /api/v1/, still percent-encoded
        QString query; // without "?"
        QJsonObject headers;
        QJsonValue body;
        int status = 0;
    };

    DemoServerProcess();
    ~DemoServerProcess();
    DemoServerProcess(const DemoServerProcess &) = delete;
    DemoServerProcess &operator=(const DemoServerProcess &) = delete;

    // Starts the server from the fixtures with a new random key and waits for its ready line.
    // False with errorString() when Node.js or the server cannot be started.
    bool start();
    // Starts the stopped server again on the same port with the same key and its kept data
    // (no reset), as a server that went down and came back.
    bool restart();
    void stop();

    QString errorString() const { return m_error; }
    int port() const { return m_port; }
    QString apiKey() const { return m_apiKey; }
    QString baseUrl() const;
    // What the server wrote to stderr so far (its request log), for failure messages.
    QString console();

    QList<Request> requests();
    // The request log as the server sends it: JSON text whose bodies keep the order of keys
    // the client sent them in (the parsed requests() cannot tell it).
    QByteArray requestLog();
    void clearRequests();
    // Makes the server answer the next request of `method` to the API `path` with `reply` and
    // `status`, doing none of its work (a failed save, a save answered without "success").
    bool answerNext(const QString &method, const QString &path, const QJsonObject &reply,
                    int status = 200);
    // The connected sockets: objects with "id", "user", "business", "transport".
    QJsonArray sockets();
    // Sends a socket event to every connected socket; returns how many received it, -1 on
    // failure.
    int emitEvent(const QString &event, const QJsonValue &payload);
    // The events clients sent over their sockets, oldest first, as the server recorded them.
    QJsonArray clientEmits();
    // Ends every socket from the server's side and refuses the next `refuse` handshakes, as a
    // restarting server may; returns how many sockets were ended, -1 on failure.
    int disconnectSockets(int refuse);

private:
    bool launch(const QStringList &arguments);
    // One control request, waited for; the reply's "data", or an undefined value on failure.
    QJsonValue control(const QByteArray &method, const QString &path, const QByteArray &body = {});
    // The same request's whole reply text; empty on failure.
    QByteArray controlText(const QByteArray &method, const QString &path,
                           const QByteArray &body = {});

    // What requests() read so far, and of which of the server's logs.
    void forgetRequests();

    QTemporaryDir m_dataDir;
    QProcess m_process;
    QNetworkAccessManager m_network;
    QString m_apiKey;
    QString m_error;
    QByteArray m_stderr;
    int m_port = 0;
    QList<Request> m_requests;
    QString m_requestLog;
};

// Whether this run must have its whole-program steps: on a CI machine ("CI" set, and not
// "false" or "0") a demo that cannot start is a failure, elsewhere (a machine without Node.js)
// the runner is skipped.
inline bool demoRequired()
{
    const QByteArray ci = qgetenv("CI").trimmed().toLower();
    return !ci.isEmpty() && ci != "false" && ci != "0";
}

// Starts `server` for a runner's initTestCase: on failure the runner fails under CI, with what
// the server wrote, and is skipped elsewhere.
#define DEMO_SERVER_START_OR_END(server)                                                           \
    do {                                                                                           \
        if (!(server).start()) {                                                                   \
            const QString why =                                                                    \
                QStringLiteral("The demo server cannot run here: ") + (server).errorString();      \
            if (demoRequired())                                                                    \
                QFAIL(qPrintable(why));                                                            \
            QSKIP(qPrintable(why));                                                                \
        }                                                                                          \
    } while (false)
