// The log's writer is a pool the process never waits for: entries still queued when main returns
// are written while the exit handlers run, so nothing the writer reads may be destroyed by them.
// The fault shows only in a process that ends, and the writer's thread reports it while the
// process is already leaving with its own status: the test runs a process of this runner that
// leaves entries queued and reads what it printed.
#include "app/utils/log.h"
#include "support/test_main.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

// The process the test runs: one entry written and waited for (so the writer has made what it
// keeps between entries), then 400 long ones left in the queue for the exit.
class LogAtExitChild : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(u"OrvaneLogAtExitTest"_s);
        QDir(logDirectory()).removeRecursively();
    }

    void queuesEntriesAndLeaves()
    {
        QVERIFY(writeLog(u"first"_s).result());
        const QString line(2000, u'x');
        for (int i = 0; i < 400; ++i)
            writeLog(u"queued %1 "_s.arg(i) + line);
    }
};

class TestLogAtExit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void entriesQueuedAtExitEndCleanly()
    {
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {u"LogAtExitChild"_s});
        QVERIFY(child.waitForFinished(120000));
        const QByteArray printed = child.readAll();
        QVERIFY2(!printed.contains("AddressSanitizer"), printed.constData());
        QVERIFY2(!printed.contains("destroying locked mutex"), printed.constData());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }
};

ORVANE_TEST_GUILESS_MAIN(LogAtExitChild)
ORVANE_TEST_GUILESS_MAIN(TestLogAtExit)
#include "tst_log_at_exit.moc"
