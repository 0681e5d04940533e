#include "platform/web_automation/browser_processes.h"

#include <QCoroTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

QByteArray readProcFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The forms a folder may be written in on a command line: as given, cleaned, and resolved.
QStringList spellingsOf(const QString &folder)
{
    QStringList spellings{folder, QDir::cleanPath(folder),
                          QDir::cleanPath(QDir(folder).absolutePath())};
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (!canonical.isEmpty())
        spellings << canonical;
    spellings.removeDuplicates();
    spellings.removeAll(QString());
    return spellings;
}

bool namesProfile(const QByteArray &cmdline, const QStringList &spellings)
{
    static const QByteArray flag = "--user-data-dir";
    static const QByteArray flagWithValue = flag + '=';
    const QList<QByteArray> arguments = cmdline.split('\0');
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QByteArray &argument = arguments[i];
        QByteArray value;
        if (argument.startsWith(flagWithValue))
            value = argument.mid(flag.size() + 1);
        else if (argument == flag && i + 1 < arguments.size())
            value = arguments[i + 1];
        else
            continue;
        const QString folder = QString::fromLocal8Bit(value);
        if (spellings.contains(folder) || spellings.contains(QDir::cleanPath(folder)))
            return true;
    }
    return false;
}

// A process that has ended but whose parent has not collected it yet holds nothing.
bool isAlive(qint64 pid)
{
    const QByteArray stat = readProcFile(u"/proc/%1/stat"_s.arg(pid));
    if (stat.isEmpty())
        return false;
    // "pid (name) S ...": the name may hold blanks and parentheses; the state follows the last ")".
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0 || close + 2 >= stat.size())
        return false;
    const char state = stat.at(close + 2);
    return state != 'Z' && state != 'X';
}

} // namespace

namespace browser_processes {

QList<qint64> holdingProfile(const QString &profileFolder)
{
    QList<qint64> pids;
    if (profileFolder.isEmpty())
        return pids;
    const QStringList spellings = spellingsOf(profileFolder);
    const qint64 self = qint64(::getpid());
    const QStringList entries = QDir(u"/proc"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool numeric = false;
        const qint64 pid = entry.toLongLong(&numeric);
        if (!numeric || pid == self)
            continue;
        if (namesProfile(readProcFile(u"/proc/%1/cmdline"_s.arg(pid)), spellings) && isAlive(pid))
            pids << pid;
    }
    return pids;
}

QCoro::Task<int> endHoldingProfile(QString profileFolder, std::chrono::milliseconds grace)
{
    const QList<qint64> found = holdingProfile(profileFolder);
    for (const qint64 pid : found)
        ::kill(pid_t(pid), SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + grace;
    QList<qint64> left = found;
    while (!left.isEmpty()) {
        left.removeIf([](qint64 pid) { return !isAlive(pid); });
        if (left.isEmpty() || std::chrono::steady_clock::now() >= deadline)
            break;
        co_await QCoro::sleepFor(50ms);
    }
    for (const qint64 pid : left)
        ::kill(pid_t(pid), SIGKILL);
    // A killed process is gone from the profile once the kernel has ended it; wait a moment
    // for that before its locks go, so a new browser never meets a half-dead one.
    for (int i = 0; i < 40 && !holdingProfile(profileFolder).isEmpty(); ++i)
        co_await QCoro::sleepFor(25ms);
    if (!found.isEmpty() || holdingProfile(profileFolder).isEmpty())
        removeStaleLocks(profileFolder);
    co_return int(found.size());
}

void removeStaleLocks(const QString &profileFolder)
{
    if (profileFolder.isEmpty() || !holdingProfile(profileFolder).isEmpty())
        return;
    // Symbolic links pointing at a host and process that no longer exist: QFile::exists says
    // false for them, so they are removed without asking.
    for (const QString &name : {u"SingletonLock"_s, u"SingletonSocket"_s, u"SingletonCookie"_s})
        QFile::remove(QDir(profileFolder).filePath(name));
}

} // namespace browser_processes
