#pragma once

#include "app/utils/log.h"

#include <QFile>
#include <QStringList>
#include <QThread>

// Waits for a write without QFuture::waitForFinished(), which would run a still queued write on
// this thread, ahead of entries queued before it.
inline void waitUntilWritten(const QFuture<bool> &written)
{
    while (!written.isFinished())
        QThread::msleep(1);
}

// Reads back the log file as the list of its entries' messages. A marker entry is written and
// waited for first: the writer keeps call order, so every entry asked for earlier is on disk.
inline QStringList loggedMessages()
{
    static const QString marker = QStringLiteral("(test: log read)");
    waitUntilWritten(writeLog(marker));
    QFile file(logDirectory() + QStringLiteral("/app_log.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString stars(50, u'*');
    QStringList messages;
    const QStringList blocks = QString::fromUtf8(file.readAll()).split(stars + u'\n');
    for (const QString &block : blocks) {
        if (!block.startsWith(u'['))
            continue;
        QString message = block.mid(block.indexOf(u'\n') + 1);
        message.chop(1);
        if (message != marker)
            messages << message;
    }
    return messages;
}

inline qsizetype countLogged(const QString &prefix)
{
    qsizetype count = 0;
    for (const QString &message : loggedMessages())
        count += message.startsWith(prefix) ? 1 : 0;
    return count;
}

inline void clearLog()
{
    waitUntilWritten(writeLog(QStringLiteral("(test: log cleared)")));
    QFile::remove(logDirectory() + QStringLiteral("/app_log.txt"));
}
