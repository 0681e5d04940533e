#include "app/widgets/scanner/code_reader_process.h"

#include <QDeadlineTimer>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace scanner::reader {

namespace {

constexpr char kReaderVariable[] = "ORVANE_CODE_READER_CHILD";
constexpr quint32 kPictureMark = 0x4F524646; // "ORFF"
// A camera frame takes the decoders well under a second; one that takes this long is stuck.
constexpr int kDeadlineMs = 10'000;
// What a reply may hold: a frame holds a few codes of a few hundred characters.
constexpr quint32 kMostCodes = 256;
constexpr quint32 kLongestText = 1 << 20;
constexpr quint32 kLargestSide = 1 << 14;

// --- Both ends -----------------------------------------------------------------------------

void put(std::vector<char> &out, const void *data, size_t size)
{
    const auto *bytes = static_cast<const char *>(data);
    out.insert(out.end(), bytes, bytes + size);
}

template<typename T>
void putValue(std::vector<char> &out, T value)
{
    put(out, &value, sizeof value);
}

// --- The program's end ---------------------------------------------------------------------

// Waits for the socket to be ready for `events` before the deadline.
bool ready(int socket, short events, const QDeadlineTimer &deadline)
{
    for (;;) {
        pollfd poller{socket, events, 0};
        const int waited =
            ::poll(&poller, 1, int(std::min<qint64>(deadline.remainingTime(), 1000)));
        if (waited < 0 && errno == EINTR)
            continue;
        if (waited < 0)
            return false;
        if (waited > 0)
            return true;
        if (deadline.hasExpired())
            return false;
    }
}

bool sendAll(int socket, const char *data, size_t size, const QDeadlineTimer &deadline)
{
    while (size > 0) {
        if (!ready(socket, POLLOUT, deadline))
            return false;
        // MSG_NOSIGNAL: a reader that died must not take the program with it by SIGPIPE.
        const ssize_t sent = ::send(socket, data, size, MSG_NOSIGNAL);
        if (sent < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (sent <= 0)
            return false;
        data += sent;
        size -= size_t(sent);
    }
    return true;
}

bool receiveAll(int socket, void *into, size_t size, const QDeadlineTimer &deadline)
{
    auto *data = static_cast<char *>(into);
    while (size > 0) {
        if (!ready(socket, POLLIN, deadline))
            return false;
        const ssize_t got = ::recv(socket, data, size, 0);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (got <= 0)
            return false;
        data += got;
        size -= size_t(got);
    }
    return true;
}

class ReaderProcess
{
public:
    ~ReaderProcess() { stop(); }

    std::optional<QList<Found>> decode(const QImage &grey)
    {
        if (m_socket < 0 && !start())
            return std::nullopt;
        const QDeadlineTimer deadline(kDeadlineMs);
        std::vector<char> request;
        request.reserve(12 + size_t(grey.width()) * size_t(grey.height()));
        putValue(request, kPictureMark);
        putValue(request, quint32(grey.width()));
        putValue(request, quint32(grey.height()));
        for (int y = 0; y < grey.height(); ++y)
            put(request, grey.constScanLine(y), size_t(grey.width()));
        std::optional<QList<Found>> codes;
        if (sendAll(m_socket, request.data(), request.size(), deadline))
            codes = receiveCodes(deadline);
        if (!codes)
            stop();
        return codes;
    }

private:
    std::optional<QList<Found>> receiveCodes(const QDeadlineTimer &deadline)
    {
        quint32 count = 0;
        if (!receiveAll(m_socket, &count, sizeof count, deadline) || count > kMostCodes)
            return std::nullopt;
        QList<Found> codes;
        for (quint32 i = 0; i < count; ++i) {
            quint8 hasText = 0;
            qint32 x = 0;
            qint32 y = 0;
            quint32 length = 0;
            if (!receiveAll(m_socket, &hasText, sizeof hasText, deadline) ||
                !receiveAll(m_socket, &x, sizeof x, deadline) ||
                !receiveAll(m_socket, &y, sizeof y, deadline) ||
                !receiveAll(m_socket, &length, sizeof length, deadline) || length > kLongestText)
                return std::nullopt;
            QByteArray text(qsizetype(length), Qt::Uninitialized);
            if (length > 0 && !receiveAll(m_socket, text.data(), length, deadline))
                return std::nullopt;
            codes.append({hasText ? std::optional<QString>(QString::fromUtf8(text)) : std::nullopt,
                          QPoint(x, y)});
        }
        return codes;
    }

    bool start()
    {
        int ends[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
            return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // dup2 clears the close-on-exec flag of the copies.
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const QByteArray prefix = QByteArray(kReaderVariable) + '=';
        QList<QByteArray> environment;
        for (char **variable = environ; *variable; ++variable) {
            if (!QByteArray(*variable).startsWith(prefix))
                environment.append(*variable);
        }
        environment.append(prefix + '1');
        std::vector<char *> envp;
        for (QByteArray &variable : environment)
            envp.push_back(variable.data());
        envp.push_back(nullptr);
        char name[] = "orvane-code-reader";
        char *argv[] = {name, nullptr};
        pid_t child = -1;
        const int spawned =
            ::posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv, envp.data());
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[1]);
        if (spawned != 0) {
            ::close(ends[0]);
            return false;
        }
        m_pid = child;
        m_socket = ends[0];
        return true;
    }

    void stop()
    {
        if (m_socket >= 0)
            ::close(m_socket);
        m_socket = -1;
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            while (::waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
            }
        }
        m_pid = -1;
    }

    pid_t m_pid = -1;
    int m_socket = -1;
};

std::mutex g_readerLock;
std::atomic<int> g_failures{0};

// --- The reader's end ----------------------------------------------------------------------

bool readAll(void *into, size_t size)
{
    auto *data = static_cast<char *>(into);
    while (size > 0) {
        const ssize_t got = ::read(STDIN_FILENO, data, size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        data += got;
        size -= size_t(got);
    }
    return true;
}

bool writeAll(const std::vector<char> &bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return true;
}

} // namespace

QList<Found> decodeInReaderProcess(const QImage &grey)
{
    if (grey.isNull() || grey.format() != QImage::Format_Grayscale8 ||
        quint32(grey.width()) > kLargestSide || quint32(grey.height()) > kLargestSide)
        return {};
    static ReaderProcess reader;
    const std::lock_guard hold(g_readerLock);
    std::optional<QList<Found>> codes = reader.decode(grey);
    if (!codes) {
        ++g_failures;
        return {};
    }
    return std::move(*codes);
}

bool isReaderProcess()
{
    return std::getenv(kReaderVariable) != nullptr;
}

int readerFailures()
{
    return g_failures.load();
}

void serveAsReader(Decode matrix, Decode linear)
{
    // The program closing its end is the one way this ends.
    ::signal(SIGPIPE, SIG_IGN);
    for (;;) {
        quint32 header[3];
        if (!readAll(header, sizeof header) || header[0] != kPictureMark ||
            header[1] > kLargestSide || header[2] > kLargestSide)
            ::_exit(0);
        const int width = int(header[1]);
        const int height = int(header[2]);
        QImage picture(width, height, QImage::Format_Grayscale8);
        for (int y = 0; y < height; ++y) {
            if (!readAll(picture.scanLine(y), size_t(width)))
                ::_exit(0);
        }
        QList<Found> codes;
        if (matrix)
            codes += matrix(picture);
        if (linear)
            codes += linear(picture);
        std::vector<char> reply;
        const auto count = quint32(std::min<qsizetype>(codes.size(), kMostCodes));
        putValue(reply, count);
        for (quint32 i = 0; i < count; ++i) {
            const Found &code = codes[qsizetype(i)];
            const QByteArray text = code.text ? code.text->toUtf8() : QByteArray();
            const auto length = quint32(std::min<qsizetype>(text.size(), kLongestText));
            putValue(reply, quint8(code.text ? 1 : 0));
            putValue(reply, qint32(code.centre.x()));
            putValue(reply, qint32(code.centre.y()));
            putValue(reply, length);
            put(reply, text.constData(), length);
        }
        if (!writeAll(reply))
            ::_exit(0);
    }
}

} // namespace scanner::reader
