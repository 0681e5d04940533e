#include "app/utils/error_handlers.h"

#include "app/utils/log.h"

#include <QDeadlineTimer>
#include <QThread>

#include <qcorofuture.h>

#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <execinfo.h>

using namespace Qt::StringLiterals;

namespace {

QtMessageHandler previousMessageHandler = nullptr;
std::terminate_handler previousTerminate = nullptr;
// A report made while writing a report would loop.
thread_local bool reporting = false;

// Waits for an entry before the process aborts. QFuture::waitForFinished() would run a queued
// write on this thread, beside the log's own writer and ahead of entries queued before it, so
// the future is polled instead; a writer that never finishes delays the end by three seconds.
void waitUntilWritten(const QFuture<bool> &written)
{
    QDeadlineTimer deadline(3000);
    while (!written.isFinished() && !deadline.hasExpired())
        QThread::msleep(2);
}

QString describe(std::exception_ptr failure)
{
    if (!failure)
        return u"terminate called without an active exception"_s;
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
    }
    return u"unknown exception"_s;
}

// Toolkit errors (qCritical, qFatal) go to the log; warnings and chatter only to the previous
// handler. qFatal aborts as soon as the handlers return, so that entry is written before.
void toolkitMessageHandler(QtMsgType type, const QMessageLogContext &context,
                           const QString &message)
{
    if ((type == QtCriticalMsg || type == QtFatalMsg) && !reporting) {
        reporting = true;
        QFuture<bool> written = writeLog(u"F_Error: "_s + message);
        if (type == QtFatalMsg)
            waitUntilWritten(written);
        reporting = false;
    }
    if (previousMessageHandler)
        previousMessageHandler(type, context, message);
}

[[noreturn]] void terminateHandler()
{
    if (!reporting) {
        reporting = true;
        waitUntilWritten(writeLog(u"Zoned Error: "_s + describe(std::current_exception()) + u'\n' +
                                  currentStackTrace()));
    }
    if (previousTerminate)
        previousTerminate();
    std::abort();
}

QCoro::Task<> guarded(QCoro::Task<> task)
{
    QString failure;
    try {
        co_await std::move(task);
        co_return;
    } catch (...) {
        failure = describe(std::current_exception());
    }
    // A coroutine cannot wait inside a catch block, so the entry is written here.
    co_await writeLog(u"Zoned Error: "_s + failure + u'\n' + currentStackTrace());
}

} // namespace

QString describeException(std::exception_ptr failure)
{
    return describe(failure);
}

void installErrorHandlers()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    previousMessageHandler = qInstallMessageHandler(toolkitMessageHandler);
    previousTerminate = std::set_terminate(terminateHandler);
}

void fireAndForget(QCoro::Task<> task)
{
    // The guard's task is dropped at once; QCoro frees its frame when the guard finishes.
    [[maybe_unused]] QCoro::Task<> running = guarded(std::move(task));
}

QString currentStackTrace()
{
    void *frames[64];
    const int count = backtrace(frames, 64);
    char **symbols = backtrace_symbols(frames, count);
    if (!symbols)
        return u"unavailable"_s;
    QStringList lines;
    // Frame 0 is this function.
    for (int i = 1; i < count; ++i) {
        QString line = QString::fromLocal8Bit(symbols[i]);
        // "binary(mangled+0x1f) [0x...]": make the function name readable.
        const qsizetype open = line.indexOf(u'(');
        const qsizetype plus = line.indexOf(u'+', open);
        if (open >= 0 && plus > open + 1) {
            const QByteArray mangled = line.mid(open + 1, plus - open - 1).toLocal8Bit();
            int status = 0;
            char *readable = abi::__cxa_demangle(mangled.constData(), nullptr, nullptr, &status);
            if (status == 0 && readable)
                line = line.left(open + 1) + QString::fromLocal8Bit(readable) + line.mid(plus);
            std::free(readable);
        }
        lines << u"#%1 %2"_s.arg(i - 1).arg(line);
    }
    std::free(symbols);
    return lines.join(u'\n');
}
