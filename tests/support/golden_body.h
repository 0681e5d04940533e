#pragma once

// The request body an entry saved, held against the golden file of tests/data/entry_bodies
// recorded before the entry was moved onto another shape: a move that changes one byte of what
// the server receives shows here. ORVANE_WRITE_GOLDEN=1 rewrites the file from what was sent
// instead (only when the body is meant to change, with the reason in the same commit).

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QString>

namespace golden_body {

// The golden body named `name`, or `actual` once it has been written anew; empty when the file is
// missing.
inline QByteArray of(const QString &name, const QByteArray &actual)
{
    const QString path = qEnvironmentVariable("ORVANE_SOURCE_DIR") +
                         QStringLiteral("/tests/data/entry_bodies/") + name +
                         QStringLiteral(".json");
    if (qEnvironmentVariableIntValue("ORVANE_WRITE_GOLDEN") == 1) {
        QFile out(path);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write(actual + '\n');
        return actual;
    }
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    return in.readAll().chopped(1);
}

// `raw` with the hour and minute of the date under `key` written as "--:--", and its day as
// "----------" as well when `day`: an entry dates a new document at the minute it opened (an
// undated one on its day), which no test fixes.
inline QByteArray maskedMinute(const QByteArray &raw, const QString &key, bool day = false)
{
    const QString opening = u'"' + key + QStringLiteral("\":\"");
    const QRegularExpression moment(QRegularExpression::escape(opening) +
                                    QStringLiteral("(\\d{4}-\\d\\d-\\d\\d)T\\d\\d:\\d\\d"));
    QString text = QString::fromUtf8(raw);
    text.replace(moment, opening + (day ? QStringLiteral("----------") : QStringLiteral("\\1")) +
                             QStringLiteral("T--:--"));
    return text.toUtf8();
}

} // namespace golden_body
