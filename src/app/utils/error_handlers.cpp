#include "app/utils/error_handlers.h"

#include "app/core/toast_center.h"
#include "app/utils/log.h"
#include "app/utils/start_task.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <qcorofuture.h>

#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <dlfcn.h>
#include <elf.h>
#include <exception>
#include <execinfo.h>
#include <link.h>
#include <optional>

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

void reportEscapedFailure(std::exception_ptr failure)
{
    writeLog(u"Zoned Error: "_s + describe(failure) + u'\n' + currentStackTrace());
    snackbarV2(AlertType::error, u"Something went wrong"_s);
}

namespace {

struct TableSymbol
{
    QByteArray name;
    quintptr offset = 0;
};

// The program does not export its own functions (an executable's exports are searched first for
// every symbol of every library the loader binds at start), so backtrace_symbols() leaves its
// frames unnamed; they are named from the file's symbol table, read only when a trace is taken.
std::optional<TableSymbol> symbolFromTable(const void *returnAddress)
{
    // A return address can be the first byte after a call that does not return.
    const void *inside = static_cast<const char *>(returnAddress) - 1;
    Dl_info info{};
    link_map *object = nullptr;
    if (!dladdr1(inside, &info, reinterpret_cast<void **>(&object), RTLD_DL_LINKMAP) || !object)
        return std::nullopt;
    // The program itself has an empty name in the loader's list.
    QFile file(object->l_name && *object->l_name ? QFile::decodeName(object->l_name)
                                                 : u"/proc/self/exe"_s);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const quint64 size = quint64(file.size());
    const uchar *data = file.map(0, qint64(size));
    if (!data || size < sizeof(ElfW(Ehdr)))
        return std::nullopt;
    const auto fits = [size](quint64 offset, quint64 length) {
        return offset <= size && length <= size - offset;
    };
    ElfW(Ehdr) header;
    std::memcpy(&header, data, sizeof header);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_shentsize != sizeof(ElfW(Shdr)) ||
        !fits(header.e_shoff, quint64(header.e_shnum) * sizeof(ElfW(Shdr))))
        return std::nullopt;
    const quintptr target = quintptr(inside) - object->l_addr;
    for (int s = 0; s < header.e_shnum; ++s) {
        ElfW(Shdr) table;
        std::memcpy(&table, data + header.e_shoff + s * sizeof table, sizeof table);
        if (table.sh_type != SHT_SYMTAB || table.sh_link >= header.e_shnum ||
            !fits(table.sh_offset, table.sh_size))
            continue;
        ElfW(Shdr) names;
        std::memcpy(&names, data + header.e_shoff + table.sh_link * sizeof names, sizeof names);
        if (!fits(names.sh_offset, names.sh_size))
            continue;
        for (quint64 at = 0; at + sizeof(ElfW(Sym)) <= table.sh_size; at += sizeof(ElfW(Sym))) {
            ElfW(Sym) symbol;
            std::memcpy(&symbol, data + table.sh_offset + at, sizeof symbol);
            if (ELF64_ST_TYPE(symbol.st_info) != STT_FUNC || symbol.st_shndx == SHN_UNDEF ||
                target < symbol.st_value || target - symbol.st_value >= symbol.st_size ||
                symbol.st_name >= names.sh_size)
                continue;
            const char *name =
                reinterpret_cast<const char *>(data + names.sh_offset) + symbol.st_name;
            const void *end = std::memchr(name, 0, names.sh_size - symbol.st_name);
            if (!end)
                return std::nullopt;
            return TableSymbol{QByteArray(name, static_cast<const char *>(end) - name),
                               quintptr(returnAddress) - object->l_addr - symbol.st_value};
        }
    }
    return std::nullopt;
}

} // namespace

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
        // "binary(+0x1f) [0x...]": a function the binary does not export.
        const qsizetype unnamed = line.indexOf(u"(+"_s);
        if (unnamed >= 0) {
            if (const std::optional<TableSymbol> found = symbolFromTable(frames[i]))
                line = line.left(unnamed + 1) + QString::fromLatin1(found->name) + u"+0x"_s +
                       QString::number(found->offset, 16) + line.mid(line.indexOf(u')', unnamed));
        }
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
