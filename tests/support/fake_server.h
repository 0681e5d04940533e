#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QUrlQuery>

#include <memory>
#include <optional>

class QHttpServer;

// A REST server on loopback for tests: a test declares the replies it needs by method and path,
// then reads back what the client really sent. The client's own network code runs unchanged.
class FakeServer : public QObject
{
    Q_OBJECT
public:
    struct Reply
    {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        int delayMs = 0; // answer after this long (time-out tests)
        // More headers of the answer (caching headers), after its type and length.
        QList<QPair<QByteArray, QByteArray>> headers = {};
    };

    struct Request
    {
        QString method;
        QString path;     // without the query, e.g. "/api/v1/app/verifyLogin"
        QString rawPath;  // as sent, still percent-encoded ("crm%2Flead" stays one segment)
        QString rawQuery; // as sent, still percent-encoded
        QUrlQuery query;
        QList<QPair<QByteArray, QByteArray>> headers; // in the order received
        QByteArray body;

        QByteArray header(const QByteArray &name) const;
        // Names of the headers in the order they arrived (lower case).
        QList<QByteArray> headerNames() const;
    };

    // A throwaway self-signed certificate for 127.0.0.1 and its key, made by openssl for this
    // run only (nothing is kept on disk); nullopt when openssl is missing.
    struct TlsIdentity
    {
        QSslCertificate certificate;
        QSslKey key;
    };
    static std::optional<TlsIdentity> makeTlsIdentity();

    explicit FakeServer(QObject *parent = nullptr);
    ~FakeServer() override;

    // Listens on 127.0.0.1 on a free port. With a certificate, speaks HTTPS.
    bool start();
    bool startTls(const QSslCertificate &certificate, const QSslKey &key);
    bool startTls(const TlsIdentity &identity)
    {
        return startTls(identity.certificate, identity.key);
    }
    quint16 port() const { return m_port; }
    // "http://127.0.0.1:<port>/api/v1"
    QString baseUrl() const;

    // Declares the reply for METHOD and a path relative to /api/v1 (no query). A path ending in
    // "*" matches every path with that prefix. The newest declaration wins.
    void on(const QString &method, const QString &path, Reply reply);
    void onJson(const QString &method, const QString &path, int status, const QByteArray &json,
                int delayMs = 0);

    const QList<Request> &requests() const { return m_requests; }
    // The last request to a path relative to /api/v1, or nullptr.
    const Request *lastRequest(const QString &method, const QString &path) const;
    void clearRequests() { m_requests.clear(); }
    // TCP connections accepted so far; over TLS each one is a handshake.
    int acceptedConnections() const { return m_accepted; }

Q_SIGNALS:
    void requestReceived(const FakeServer::Request &request);

private:
    const Reply *match(const QString &method, const QString &relativePath) const;

    std::unique_ptr<QHttpServer> m_server;
    quint16 m_port = 0;
    bool m_tls = false;
    int m_accepted = 0;
    QList<QPair<QPair<QString, QString>, Reply>> m_replies;
    QList<Request> m_requests;
};
