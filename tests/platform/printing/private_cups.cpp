#include "private_cups.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

QString findTool(const QString &name)
{
    QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        path = QStandardPaths::findExecutable(name, {u"/usr/sbin"_s, u"/sbin"_s});
    return path;
}

bool writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// A printer description with one filter that only passes the document on, so the file device
// receives the PDF itself (a queue without any filter writes nothing to a file device).
const QByteArray passThroughPpd = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "CAPTURE.PPD"
*Manufacturer: "Test"
*Product: "(Capture)"
*ModelName: "Test Capture"
*ShortNickName: "Test Capture"
*NickName: "Test Capture"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter: "application/pdf 0 gziptoany"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "0 0 595 842"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
)ppd";

// The completed jobs' ids. A completed job's other attributes are read back from its file only
// when a request needs them, and the scheduler does not always judge a Get-Jobs asking for the
// name to need them: the name is then missing from the answer. Get-Job-Attributes always reads
// them, so the names are asked job by job.
const QByteArray completedJobsRequest = R"({
  OPERATION Get-Jobs
  GROUP operation-attributes-tag
  ATTR charset attributes-charset utf-8
  ATTR naturalLanguage attributes-natural-language en
  ATTR uri printer-uri $uri
  ATTR keyword which-jobs completed
  ATTR keyword requested-attributes job-id
  DISPLAY job-id
}
)";

const QByteArray jobNameRequest = R"({
  OPERATION Get-Job-Attributes
  GROUP operation-attributes-tag
  ATTR charset attributes-charset utf-8
  ATTR naturalLanguage attributes-natural-language en
  ATTR uri printer-uri $uri
  ATTR integer job-id $job
  ATTR keyword requested-attributes job-name
  DISPLAY job-name
}
)";

// ipptool's table output ("-c"): a heading line, then a line a job.
QStringList tableRows(const QString &output)
{
    QStringList lines = output.split(u'\n', Qt::SkipEmptyParts);
    if (!lines.isEmpty())
        lines.removeFirst();
    return lines;
}

} // namespace

PrivateCups::PrivateCups() = default;

PrivateCups::~PrivateCups()
{
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(10000)) {
            m_daemon.kill();
            m_daemon.waitForFinished();
        }
    }
}

QString PrivateCups::missingTool()
{
    for (const QString &tool :
         {u"cupsd"_s, u"lpadmin"_s, u"lpstat"_s, u"ipptool"_s, u"pdfinfo"_s}) {
        if (findTool(tool).isEmpty())
            return tool;
    }
    if (!QFile::exists(u"/usr/lib/cups/filter/gziptoany"_s))
        return u"gziptoany"_s;
    return {};
}

bool PrivateCups::start()
{
    if (!m_dir.isValid()) {
        m_error = u"no temporary folder"_s;
        return false;
    }
    const QString root = m_dir.path();
    // Filters run as the scheduler's own user: they must reach the spool and the output files.
    ::chmod(QFile::encodeName(root).constData(), 0755);
    for (const QString &sub : {u"spool/tmp"_s, u"cache"_s, u"state"_s, u"log"_s, u"out"_s})
        QDir(root).mkpath(sub);
    ::chmod(QFile::encodeName(root + u"/spool/tmp"_s).constData(), 01777);
    ::chmod(QFile::encodeName(outputDir()).constData(), 0777);

    {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost)) {
            m_error = u"no free loopback port"_s;
            return false;
        }
        m_port = probe.serverPort();
    }
    m_server = u"127.0.0.1:"_s + QString::number(m_port);

    const QByteArray logs = "ErrorLog " + QFile::encodeName(root) + "/log/error_log\n" +
                            "AccessLog " + QFile::encodeName(root) + "/log/access_log\n" +
                            "PageLog " + QFile::encodeName(root) + "/log/page_log\n";
    const QByteArray config = "Listen " + m_server.toLatin1() + "\n" + logs +
                              "LogLevel info\n"
                              "Browsing No\n"
                              "WebInterface No\n"
                              "DefaultAuthType None\n"
                              "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                              "<Policy default>\n"
                              "  JobPrivateAccess all\n  JobPrivateValues none\n"
                              "  SubscriptionPrivateAccess all\n  SubscriptionPrivateValues none\n"
                              "  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                              "</Policy>\n";
    const QByteArray r = QFile::encodeName(root);
    const QByteArray files = "FileDevice Yes\n"
                             "ServerRoot " +
                             r + "\n" + "RequestRoot " + r + "/spool\n" + "TempDir " + r +
                             "/spool/tmp\n" + "CacheDir " + r + "/cache\n" + "StateDir " + r +
                             "/state\n" +
                             "ServerBin /usr/lib/cups\n"
                             "DataDir /usr/share/cups\n" +
                             logs;
    if (!writeText(root + u"/cupsd.conf"_s, config) ||
        !writeText(root + u"/cups-files.conf"_s, files) ||
        !writeText(root + u"/capture.ppd"_s, passThroughPpd) ||
        !writeText(root + u"/completed-jobs.test"_s, completedJobsRequest) ||
        !writeText(root + u"/job-name.test"_s, jobNameRequest)) {
        m_error = u"cannot write the scheduler's configuration"_s;
        return false;
    }

    m_daemon.setProcessChannelMode(QProcess::MergedChannels);
    m_daemon.start(findTool(u"cupsd"_s), {u"-f"_s, u"-c"_s, root + u"/cupsd.conf"_s, u"-s"_s,
                                          root + u"/cups-files.conf"_s});
    if (!m_daemon.waitForStarted(10000)) {
        m_error = u"cupsd cannot be started: "_s + m_daemon.errorString();
        return false;
    }
    qputenv("CUPS_SERVER", m_server.toLatin1());

    const QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        if (m_daemon.state() == QProcess::NotRunning) {
            QFile log(root + u"/log/error_log"_s);
            log.open(QIODevice::ReadOnly);
            m_error = u"cupsd stopped: "_s + QString::fromLocal8Bit(m_daemon.readAll()) +
                      QString::fromLocal8Bit(log.readAll());
            return false;
        }
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, m_port);
        if (probe.waitForConnected(500))
            return true;
        QThread::msleep(100);
    }
    m_error = u"cupsd did not listen on "_s + m_server;
    return false;
}

bool PrivateCups::run(const QString &program, const QStringList &arguments, QString *output)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(findTool(program), arguments);
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        m_error = program + u" did not finish"_s;
        return false;
    }
    const QString text = QString::fromLocal8Bit(process.readAll());
    if (output)
        *output = text;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        m_error = program + u": "_s + text;
        return false;
    }
    return true;
}

bool PrivateCups::addFileQueue(const QString &queue, const QString &outputFile)
{
    return run(u"lpadmin"_s, {u"-p"_s, queue, u"-E"_s, u"-v"_s, u"file://"_s + outputFile, u"-P"_s,
                              m_dir.filePath(u"capture.ppd"_s)});
}

bool PrivateCups::stopQueue(const QString &queue)
{
    return run(u"cupsdisable"_s, {queue});
}

bool PrivateCups::resumeQueue(const QString &queue)
{
    return run(u"cupsenable"_s, {queue});
}

QString PrivateCups::completedJobs(const QString &queue)
{
    QString output;
    run(u"lpstat"_s, {u"-W"_s, u"completed"_s, u"-o"_s, queue}, &output);
    return output;
}

QStringList PrivateCups::completedJobTitles(const QString &queue)
{
    QString output;
    const QString uri = u"ipp://"_s + m_server + u"/printers/"_s + queue;
    if (!run(u"ipptool"_s, {u"-c"_s, uri, m_dir.filePath(u"completed-jobs.test"_s)}, &output))
        return {};
    QStringList titles;
    for (const QString &job : tableRows(output)) {
        if (!run(u"ipptool"_s,
                 {u"-c"_s, u"-d"_s, u"job="_s + job.trimmed(), uri,
                  m_dir.filePath(u"job-name.test"_s)},
                 &output))
            return {};
        titles += tableRows(output);
    }
    return titles;
}
