#include "e2e/demo_server_process.h"

#include "app/data/api/base_api.h"

#include <QCoroTask>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// Generous bounds on waiting for the child process; they only end a hung run, nothing is
// measured against them.
constexpr int startWaitMs = 60'000;
constexpr int controlWaitMs = 30'000;

QString randomKey()
{
    QByteArray bytes(32, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()),
                                          bytes.size() / int(sizeof(quint32)));
    return QString::fromLatin1(bytes.toHex());
}

QString serverScript()
{
    const QString source = qEnvironmentVariable("ORVANE_SOURCE_DIR");
    return QDir(source).filePath(u"tools/demo-server/server.js"_s);
}

} // namespace

DemoServerProcess::DemoServerProcess()
{
    QObject::connect(&m_process, &QProcess::readyReadStandardError, &m_process,
                     [this] { m_stderr += m_process.readAllStandardError(); });
}

DemoServerProcess::~DemoServerProcess()
{
    stop();
}

bool DemoServerProcess::start()
{
    const QString node = QStandardPaths::findExecutable(u"node"_s);
    if (node.isEmpty()) {
        m_error = u"Node.js (node) is not installed"_s;
        return false;
    }
    const QString script = serverScript();
    if (!QFileInfo::exists(script)) {
        m_error = u"the demo server is not at "_s + script;
        return false;
    }
    if (!m_dataDir.isValid()) {
        m_error = u"no temporary folder for the demo data"_s;
        return false;
    }

    m_apiKey = randomKey();
    return launch({script, u"--port"_s, u"0"_s, u"--data-dir"_s, m_dataDir.path(), u"--reset"_s,
                   u"--control"_s});
}

bool DemoServerProcess::restart()
{
    stop();
    return launch({serverScript(), u"--port"_s, QString::number(m_port), u"--data-dir"_s,
                   m_dataDir.path(), u"--control"_s});
}

bool DemoServerProcess::launch(const QStringList &arguments)
{
    const QString node = QStandardPaths::findExecutable(u"node"_s);
    // The key goes through the environment, which keeps it out of the process list.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"ORVANE_API_KEY"_s, m_apiKey);
    m_process.setProcessEnvironment(environment);
    m_process.setProgram(node);
    m_process.setArguments(arguments);
    forgetRequests();
    m_process.start();
    if (!m_process.waitForStarted(startWaitMs)) {
        m_error = u"node did not start: "_s + m_process.errorString();
        return false;
    }

    static const QRegularExpression ready(u"^DEMO_SERVER_READY port=(\\d+)$"_s);
    QByteArray out;
    const bool started = QTest::qWaitFor(
        [&] {
            out += m_process.readAllStandardOutput();
            for (const QByteArray &line : out.split('\n')) {
                const QRegularExpressionMatch m = ready.match(QString::fromUtf8(line).trimmed());
                if (m.hasMatch()) {
                    m_port = m.captured(1).toInt();
                    return true;
                }
            }
            return m_process.state() == QProcess::NotRunning;
        },
        startWaitMs);
    if (!started || m_port == 0) {
        // What it wrote on both channels: the cause of a failed start is often only on one.
        m_error = u"the demo server did not get ready: "_s + QString::fromUtf8(out) + console();
        stop();
        return false;
    }
    return true;
}

void DemoServerProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    // The server ends each live-update connection with a close the client answers, and the
    // client runs on this thread: a wait that blocks its events left the server waiting out its
    // own 30 s close time-out before it exited.
    const bool finished =
        QCoreApplication::instance()
            ? QTest::qWaitFor([this] { return m_process.state() == QProcess::NotRunning; },
                              controlWaitMs)
            : m_process.waitForFinished(controlWaitMs);
    if (!finished) {
        m_process.kill();
        m_process.waitForFinished(controlWaitMs);
    }
}

QString DemoServerProcess::baseUrl() const
{
    return u"http://127.0.0.1:"_s + QString::number(m_port) + u"/api/v1"_s;
}

QString DemoServerProcess::console()
{
    m_stderr += m_process.readAllStandardError();
    return QString::fromUtf8(m_stderr);
}

QByteArray DemoServerProcess::controlText(const QByteArray &method, const QString &path,
                                          const QByteArray &body)
{
    QNetworkRequest request(
        QUrl(u"http://127.0.0.1:"_s + QString::number(m_port) + u"/__control/"_s + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/json"_s);
    QNetworkReply *reply = m_network.sendCustomRequest(request, method, body);
    const bool finished = QTest::qWaitFor([reply] { return reply->isFinished(); }, controlWaitMs);
    QByteArray text;
    if (finished && reply->error() == QNetworkReply::NoError)
        text = reply->readAll();
    reply->deleteLater();
    return text;
}

QJsonValue DemoServerProcess::control(const QByteArray &method, const QString &path,
                                      const QByteArray &body)
{
    const QByteArray text = controlText(method, path, body);
    if (text.isEmpty())
        return QJsonValue(QJsonValue::Undefined);
    return QJsonDocument::fromJson(text).object().value(u"data"_s);
}

QByteArray DemoServerProcess::requestLog()
{
    return controlText("GET", u"requests"_s);
}

bool DemoServerProcess::answerNext(const QString &method, const QString &path,
                                   const QJsonObject &reply, int status)
{
    const QJsonObject rule{
        {u"method"_s, method}, {u"path"_s, path}, {u"status"_s, status}, {u"body"_s, reply}};
    return !control("POST", u"answer"_s, QJsonDocument(rule).toJson(QJsonDocument::Compact))
                .isUndefined();
}

QList<DemoServerProcess::Request> DemoServerProcess::requests()
{
    // Only the rows after those already read: a wait polls this, and the whole log of a long run
    // is megabytes to send and parse at every poll. The server says where its rows start, so a
    // log cleared or begun again meanwhile is read whole.
    const QByteArray text =
        controlText("GET", u"requests?from=%1&log=%2"_s.arg(m_requests.size()).arg(m_requestLog));
    const QJsonObject reply = QJsonDocument::fromJson(text).object();
    const QJsonValue rows = reply.value(u"data"_s);
    const qsizetype from = reply.value(u"from"_s).toInteger(-1);
    if (!rows.isArray() || from < 0 || from > m_requests.size()) {
        forgetRequests();
        return {};
    }
    m_requests.resize(from);
    m_requestLog = reply.value(u"log"_s).toString();
    for (const auto &row : rows.toArray()) {
        const QJsonObject o = row.toObject();
        m_requests.append(Request{o.value(u"method"_s).toString(), o.value(u"path"_s).toString(),
                                  o.value(u"query"_s).toString(), o.value(u"headers"_s).toObject(),
                                  o.value(u"body"_s), o.value(u"status"_s).toInt()});
    }
    return m_requests;
}

void DemoServerProcess::forgetRequests()
{
    m_requests.clear();
    m_requestLog.clear();
}

void DemoServerProcess::clearRequests()
{
    forgetRequests();
    control("DELETE", u"requests"_s);
}

QJsonArray DemoServerProcess::sockets()
{
    return control("GET", u"sockets"_s).toArray();
}

int DemoServerProcess::emitEvent(const QString &event, const QJsonValue &payload)
{
    QJsonObject body;
    body.insert(u"event"_s, event);
    body.insert(u"payload"_s, payload);
    const QJsonValue data =
        control("POST", u"emit"_s, QJsonDocument(body).toJson(QJsonDocument::Compact));
    return data.isObject() ? data.toObject().value(u"delivered"_s).toInt(-1) : -1;
}

QJsonArray DemoServerProcess::clientEmits()
{
    return control("GET", u"client-emits"_s).toArray();
}

int DemoServerProcess::disconnectSockets(int refuse)
{
    const QJsonValue data =
        control("POST", u"disconnect-sockets"_s,
                QJsonDocument(QJsonObject{{u"refuse"_s, refuse}}).toJson(QJsonDocument::Compact));
    return data.isObject() ? data.toObject().value(u"disconnected"_s).toInt(-1) : -1;
}

namespace {

QString demoText(const boost::json::object &object, std::string_view key)
{
    const boost::json::value *value = object.if_contains(key);
    if (!value || !value->is_string())
        return {};
    const boost::json::string &text = value->get_string();
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString demoIdOf(const boost::json::object &reply, std::string_view key)
{
    const boost::json::value *record = reply.if_contains(key);
    return record && record->is_object() ? demoText(record->get_object(), "_id") : QString();
}

} // namespace

std::optional<DemoServerProcess::Login> DemoServerProcess::otpLogin(const QString &number)
{
    if (!QCoro::waitFor(
            api::send(u"GET"_s, u"auth/otp/get/"_s + number + u"?isSignUp=false"_s, QByteArray())))
        return std::nullopt;
    const auto verified = QCoro::waitFor(
        api::send(u"POST"_s, u"auth/otp/get/"_s + number, R"({"password":"123456"})"));
    if (!verified)
        return std::nullopt;
    return Login{demoText(*verified, "token"), demoIdOf(*verified, "user"),
                 demoIdOf(*verified, "business")};
}

DemoServerProcess::SavedUser DemoServerProcess::administrator()
{
    return {QStringLiteral("919876543210"), QStringLiteral("Anil Kumar"),
            QStringLiteral("Malabar Fresh Mart")};
}

QString DemoServerProcess::savedAdministratorLogin()
{
    return savedLogin(administrator());
}

QString DemoServerProcess::savedLogin(const SavedUser &user)
{
    const std::optional<Login> login = otpLogin(user.number);
    if (!login)
        return {};
    const QJsonArray sessions{
        QJsonObject{{QStringLiteral("authKey"), login->token},
                    {QStringLiteral("userId"), login->userId},
                    {QStringLiteral("userType"), QStringLiteral("orvane_user")},
                    {QStringLiteral("name"), user.name},
                    {QStringLiteral("sessionName"), user.businessName},
                    {QStringLiteral("locationName"), QString()},
                    {QStringLiteral("businessName"), QString()},
                    {QStringLiteral("businessId"), login->businessId},
                    {QStringLiteral("isDefault"), true}}};
    return QString::fromUtf8(QJsonDocument(sessions).toJson(QJsonDocument::Compact));
}
