#include "app/utils/log.h"
#include "support/test_main.h"

#include <QDir>
#include <QFile>
#include <QFutureSynchronizer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

class TestLog : public QObject
{
    Q_OBJECT

    QString logPath() const { return logDirectory() + u"/app_log.txt"_s; }
    QString oldPath() const { return logDirectory() + u"/app_old.log"_s; }

    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void fill(const QString &path, qint64 size)
    {
        QDir().mkpath(logDirectory());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(file.write(QByteArray(size, 'x')) == size);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(u"OrvaneLogTest"_s);
    }
    void init() { QDir(logDirectory()).removeRecursively(); }

    void firstWriteCreatesFolderAndExactEntry()
    {
        QVERIFY(writeLog(u"x"_s).result());
        const QByteArray content = read(logPath());
        static const QRegularExpression shape(
            uR"(^\*{50}\n\[\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}\]\nx\n\*{50}\n\n$)"_s);
        QVERIFY2(shape.match(QString::fromUtf8(content)).hasMatch(), content.constData());
    }

    void multiLineMessageIsWrittenUnchanged()
    {
        const QString message = u"Zoned Error: boom\n#0 frame\n#1 frame ₹"_s;
        QVERIFY(writeLog(message).result());
        const QByteArray expected = "]\n" + message.toUtf8() + "\n" + QByteArray(50, '*');
        QVERIFY(read(logPath()).contains(expected));
    }

    void rotatesOnlyStrictlyOverTheThreshold()
    {
        fill(logPath(), orvane_log::rotationThreshold);
        QVERIFY(writeLog(u"at threshold"_s).result());
        QVERIFY(!QFile::exists(oldPath()));

        fill(logPath(), orvane_log::rotationThreshold + 1);
        QVERIFY(writeLog(u"first rotation"_s).result());
        QCOMPARE(QFileInfo(oldPath()).size(), orvane_log::rotationThreshold + 1);
        QCOMPARE(read(logPath()).count("first rotation"), 1);
        QVERIFY(read(logPath()).startsWith(QByteArray(50, '*')));
        QCOMPARE(read(logPath()).count(QByteArray(50, '*')), 2);

        fill(logPath(), orvane_log::rotationThreshold + 10);
        QVERIFY(writeLog(u"second rotation"_s).result());
        QCOMPARE(QFileInfo(oldPath()).size(), orvane_log::rotationThreshold + 10);
        QCOMPARE(read(logPath()).count("second rotation"), 1);
    }

    void concurrentWritesGiveWholeEntries()
    {
        QFutureSynchronizer<bool> all;
        for (int i = 0; i < 100; ++i)
            all.addFuture(writeLog(u"entry %1 line a\nentry %1 line b"_s.arg(i)));
        all.waitForFinished();
        const QString content = QString::fromUtf8(read(logPath()));
        const QStringList entries = content.split(u"\n\n"_s, Qt::SkipEmptyParts);
        QCOMPARE(entries.size(), 100);
        static const QRegularExpression whole(
            uR"(^\*{50}\n\[[^\]]+\]\nentry (\d+) line a\nentry \1 line b\n\*{50}$)"_s);
        QSet<QString> seen;
        for (const QString &entry : entries) {
            const auto match = whole.match(entry);
            QVERIFY2(match.hasMatch(), qPrintable(entry));
            seen.insert(match.captured(1));
        }
        QCOMPARE(seen.size(), 100);
    }

    void rotationWhileWritesOverlapLosesNothing()
    {
        fill(logPath(), orvane_log::rotationThreshold + 1);
        QFutureSynchronizer<bool> all;
        for (int i = 0; i < 20; ++i)
            all.addFuture(writeLog(u"overlap %1"_s.arg(i)));
        all.waitForFinished();
        const QByteArray fresh = read(logPath());
        for (int i = 0; i < 20; ++i)
            QVERIFY(fresh.contains(QByteArray("overlap " + QByteArray::number(i) + '\n')));
    }

    void unwritableFolderReportsFailure()
    {
        QDir().mkpath(QFileInfo(logDirectory()).path());
        QFile blocker(logDirectory()); // a file where the folder should be
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(!writeLog(u"lost"_s).result());
        QFile::remove(logDirectory());
    }
};

ORVANE_TEST_GUILESS_MAIN(TestLog)
#include "tst_log.moc"
