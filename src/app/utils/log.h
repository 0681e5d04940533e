#pragma once

#include <QFuture>
#include <QString>

// Appends one framed entry to app_log.txt in the application-support folder. Entries are
// written by one writer in call order, so overlapping calls never interleave or lose an entry.
// The future finishes when the entry is on disk; most callers ignore it. A failed write is
// reported only through the future's result (false).
QFuture<bool> writeLog(const QString &message);

// The folder holding app_log.txt and app_old.log.
QString logDirectory();

namespace orvane_log {
inline constexpr qint64 rotationThreshold = 5'242'880;
// Formats one entry exactly as it lands in the file.
QByteArray formatEntry(const QDateTime &localTime, const QString &message);
} // namespace orvane_log
