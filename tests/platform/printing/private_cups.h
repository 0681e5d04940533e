#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A CUPS scheduler of the test's own on a loopback port, with queues that write what they
// print to files, so a test can print through the real print system and read the result back.
// The client side finds it through CUPS_SERVER, which start() sets for this process.
class PrivateCups
{
public:
    PrivateCups();
    ~PrivateCups();
    PrivateCups(const PrivateCups &) = delete;
    PrivateCups &operator=(const PrivateCups &) = delete;

    // The programs this needs, or the first one missing.
    static QString missingTool();

    bool start();
    QString errorString() const { return m_error; }
    QString server() const { return m_server; }

    // A queue that passes a PDF through unchanged into `outputFile`.
    bool addFileQueue(const QString &queue, const QString &outputFile);
    QString outputDir() const { return m_dir.filePath(QStringLiteral("out")); }

    // Stops the queue as CUPS does when the printer's device fails.
    bool stopQueue(const QString &queue);
    bool resumeQueue(const QString &queue);
    // Titles of the queue's completed jobs, in the scheduler's order.
    QStringList completedJobTitles(const QString &queue);
    // `lpstat -W completed -o queue`.
    QString completedJobs(const QString &queue);

private:
    bool run(const QString &program, const QStringList &arguments, QString *output = nullptr);

    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_server;
    quint16 m_port = 0;
    QString m_error;
};
