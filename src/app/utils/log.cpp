#include "app/utils/log.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QStandardPaths>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::StringLiterals;

namespace {

QThreadPool &writerPool()
{
    // One thread: entries reach the file in call order and rotation is never raced.
    static QThreadPool *pool = [] {
        auto *p = new QThreadPool;
        p->setMaxThreadCount(1);
        p->setExpiryTimeout(2000);
        // The entries still queued are written as the application object goes, before the exit
        // handlers destroy what the writer reads (Qt's own file and path data among it): a
        // writer still running under them crashed the leaving process, and the last entries,
        // often the error that ended it, were lost.
        qAddPostRoutine([] { pool->waitForDone(); });
        return p;
    }();
    return *pool;
}

QString isoLocal(const QDateTime &time)
{
    // Milliseconds always; microseconds would only appear when not zero, and QDateTime has none.
    return time.toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s);
}

bool appendEntry(const QString &folder, const QDateTime &time, const QString &message)
{
    // Waiting on a queued future can run it on the waiting thread instead of the writer's, so
    // the lock, not the single-thread pool alone, is what keeps appends and rotation whole.
    // Never destroyed, as the pool is not: the writer may still be appending while the process
    // exits, after the exit handlers have run.
    static QMutex *const fileLock = new QMutex;
    const QMutexLocker locker(fileLock);
    if (!QDir().mkpath(folder))
        return false;
    const QString path = folder + u"/app_log.txt"_s;
    QFile file(path);
    if (file.exists() && file.size() > orvane_log::rotationThreshold) {
        const QString old = folder + u"/app_old.log"_s;
        QFile::remove(old);
        if (!QFile::rename(path, old))
            return false;
    }
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray entry = orvane_log::formatEntry(time, message);
    return file.write(entry) == entry.size() && file.flush();
}

} // namespace

QByteArray orvane_log::formatEntry(const QDateTime &localTime, const QString &message)
{
    // Made for each entry: a static would be destroyed at exit under a writer still running.
    const QByteArray stars(50, '*');
    QByteArray entry;
    entry.reserve(message.size() + 140);
    entry += stars + '\n';
    entry += '[' + isoLocal(localTime).toUtf8() + "]\n";
    entry += message.toUtf8() + '\n';
    entry += stars + "\n\n";
    return entry;
}

QString logDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QFuture<bool> writeLog(const QString &message)
{
    // The time and folder are taken at the call, not when the writer gets to the entry.
    const QDateTime now = QDateTime::currentDateTime();
    const QString folder = logDirectory();
    return QtConcurrent::run(&writerPool(),
                             [folder, now, message] { return appendEntry(folder, now, message); });
}
