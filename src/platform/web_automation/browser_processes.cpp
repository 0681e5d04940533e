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

// Chromium's helpers rewrite their command line as one text of blank-separated words, so a
// flag may end in a NUL, a blank, a slash or the end of the line.
bool endsWord(const QByteArray &cmdline, qsizetype at)
{
    return at >= cmdline.size() || cmdline.at(at) == '\0' || cmdline.at(at) == ' ' ||
           (cmdline.at(at) == '/' &&
            (at + 1 >= cmdline.size() || cmdline.at(at + 1) == '\0' || cmdline.at(at + 1) == ' '));
}

// A command line as the program was given it: one argument after each NUL, the folder written
// any way that cleans to the profile.
bool namesProfileInArguments(const QByteArray &cmdline, const QStringList &spellings)
{
    static const QByteArray flag = "--user-data-dir";
    static const QByteArray flagWithValue = flag + '=';
    const QList<QByteArray> arguments = cmdline.split('\0');
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QByteArray value;
        if (arguments[i].startsWith(flagWithValue))
            value = arguments[i].mid(flagWithValue.size());
        else if (arguments[i] == flag && i + 1 < arguments.size())
            value = arguments[i + 1];
        else
            continue;
        if (spellings.contains(QDir::cleanPath(QString::fromLocal8Bit(value))))
            return true;
    }
    return false;
}

bool namesProfile(const QByteArray &cmdline, const QStringList &spellings)
{
    if (namesProfileInArguments(cmdline, spellings))
        return true;
    for (const QString &spelling : spellings) {
        const QByteArray folder = spelling.toLocal8Bit();
        static const QList<QByteArray> flags{QByteArray("--user-data-dir="),
                                             QByteArray("--user-data-dir\0", 16),
                                             QByteArray("--user-data-dir ")};
        for (const QByteArray &flag : flags) {
            const QByteArray needle = flag + folder;
            for (qsizetype at = cmdline.indexOf(needle); at >= 0;
                 at = cmdline.indexOf(needle, at + 1)) {
                const bool startsWord =
                    at == 0 || cmdline.at(at - 1) == '\0' || cmdline.at(at - 1) == ' ';
                if (startsWord && endsWord(cmdline, at + needle.size()))
                    return true;
            }
        }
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
