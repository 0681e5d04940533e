#include "support/socket_test_server.h"

#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

SocketTestServer::~SocketTestServer()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
}

QString SocketTestServer::start(const QStringList &options)
{
    const QString sourceDir = qEnvironmentVariable("ORVANE_SOURCE_DIR");
    if (sourceDir.isEmpty())
        return u"ORVANE_SOURCE_DIR is not set"_s;
    const QString node = QStandardPaths::findExecutable(u"node"_s);
    if (node.isEmpty())
        return u"node is not installed"_s;

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"NODE_PATH"_s, sourceDir + u"/tools/node_modules"_s);
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(&m_process, &QProcess::readyReadStandardOutput, &m_process,
                     [this] { readOutput(); });
    m_process.start(node, QStringList{sourceDir + u"/tests/app/helpers/socket/socket_server.js"_s} +
                              options);
    if (!m_process.waitForStarted(10000))
        return u"node did not start: "_s + m_process.errorString();
    const QString port = take(u"listening"_s, 20000);
    if (port.isNull())
        return u"the server did not report its port"_s;
    m_port = quint16(port.toUInt());
    return {};
}

QUrl SocketTestServer::origin() const
{
    QUrl url;
    url.setScheme(u"http"_s);
    url.setHost(u"127.0.0.1"_s);
    url.setPort(m_port);
    return url;
}

bool SocketTestServer::command(const QString &line)
{
    if (m_process.state() != QProcess::Running)
        return false;
    m_process.write(line.toUtf8() + '\n');
    const QString name = line.section(u' ', 0, 0);
    return take(u"ok"_s) == name;
}

bool SocketTestServer::reset()
{
    if (!command(u"reset"_s))
        return false;
    // Every line written before the confirmation has been read by now.
    m_lines.clear();
    m_taken.clear();
    return true;
}

void SocketTestServer::readOutput()
{
    m_partial += m_process.readAllStandardOutput();
    qsizetype end;
    while ((end = m_partial.indexOf('\n')) >= 0) {
        m_lines.append(QString::fromUtf8(m_partial.left(end)));
        m_taken.append(false);
        m_partial.remove(0, end + 1);
    }
}

std::optional<qsizetype> SocketTestServer::find(const QString &prefix) const
{
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (!m_taken.at(i) && matches(m_lines.at(i), prefix))
            return i;
    }
    return std::nullopt;
}

QString SocketTestServer::take(const QString &prefix, int timeoutMs)
{
    if (!QTest::qWaitFor([&] { return find(prefix).has_value(); }, timeoutMs))
        return {};
    const qsizetype index = *find(prefix);
    m_taken[index] = true;
    const QString &line = m_lines.at(index);
    return line.size() > prefix.size() ? line.mid(prefix.size() + 1) : u""_s;
}

bool SocketTestServer::matches(const QString &line, const QString &prefix)
{
    return line.startsWith(prefix) &&
           (line.size() == prefix.size() || line.at(prefix.size()) == u' ');
}

qsizetype SocketTestServer::count(const QString &prefix) const
{
    return std::count_if(m_lines.cbegin(), m_lines.cend(),
                         [&](const QString &line) { return matches(line, prefix); });
}
