#pragma once

#include <QList>
#include <QString>

#include <QCoroTask>

#include <chrono>

// The browser processes that hold a profile folder, found from /proc: a process holds a profile
// when its command line names it with "--user-data-dir=<folder>" (or "--user-data-dir <folder>").
// Nothing else is looked at, so the user's own browsers and every other program are left alone.
namespace browser_processes {

// Process ids holding the profile, this process excluded; exited processes not yet reaped
// (zombies) are not counted.
QList<qint64> holdingProfile(const QString &profileFolder);

// Sends SIGTERM to every process holding the profile, then SIGKILL to those still there after
// `grace`; then removes the profile's lock files, which a killed browser leaves behind and which
// would make the next browser hand its work to a copy that no longer exists. Waits on timers,
// never blocks the thread. Gives the number of processes found.
QCoro::Task<int> endHoldingProfile(QString profileFolder,
                                   std::chrono::milliseconds grace = std::chrono::seconds(5));

// The lock files Chromium keeps in a profile while it runs.
void removeStaleLocks(const QString &profileFolder);

} // namespace browser_processes
