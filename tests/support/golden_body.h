#pragma once

// The request body an entry saved, held against the golden file of tests/data/entry_bodies
// recorded before the entry was moved onto another shape: a move that changes one byte of what
// the server receives shows here. ORVANE_WRITE_GOLDEN=1 rewrites the file from what was sent
// instead (only when the body is meant to change, with the reason in the same commit).

#include <QByteArray>
#include <QFile>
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

} // namespace golden_body
