#include "platform/spreadsheet/xls_reader.h"

#include "platform/spreadsheet/compound_file.h"

#include <QDeadlineTimer>
#include <QTemporaryFile>

#include <fcntl.h>
#include <freexl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <algorithm>
#include <new>
#include <optional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace spreadsheet {

namespace {

// freexl reads only from a path. The bytes go to an anonymous in-memory file, named through
// /proc, so nothing is written to disk; a temporary file stands in where that is unavailable.
class FileForBytes
{
public:
    explicit FileForBytes(const QByteArray &bytes)
    {
        m_fd = memfd_create("orvane-xls", MFD_CLOEXEC);
        if (m_fd >= 0 && writeAll(bytes)) {
            m_path = "/proc/self/fd/" + QByteArray::number(m_fd);
            if (::access(m_path.constData(), R_OK) == 0) {
                return;
            }
        }
        m_path.clear();
        if (m_temporary.open() && m_temporary.write(bytes) == bytes.size() && m_temporary.flush()) {
            m_path = QFile::encodeName(m_temporary.fileName());
        }
    }
    ~FileForBytes()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    FileForBytes(const FileForBytes &) = delete;
    FileForBytes &operator=(const FileForBytes &) = delete;

    const QByteArray &path() const { return m_path; }
    // The in-memory file's descriptor, or -1 when a temporary file stands in.
    int fd() const { return m_path.startsWith("/proc/") ? m_fd : -1; }

private:
    bool writeAll(const QByteArray &bytes)
    {
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(m_fd, bytes.constData() + done, size_t(bytes.size() - done));
            if (n <= 0) {
                return false;
            }
            done += n;
        }
        return true;
    }

    int m_fd = -1;
    QByteArray m_path;
    QTemporaryFile m_temporary;
};

class Handle
{
public:
    Handle() = default;
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;

    ~Handle()
    {
        if (m_handle) {
            freexl_close(m_handle);
        }
    }
    const void **out() { return &m_handle; }
    const void *get() const { return m_handle; }

private:
    const void *m_handle = nullptr;
};

// The message the reading process sends back: 'W', then per sheet its name, dimensions and
// cells; or 'E' and a freexl error code; or 'L' when the cell budget ran out.
class Message
{
public:
    void u8(quint8 v) { m_bytes.append(char(v)); }
    void u32(quint32 v) { m_bytes.append(reinterpret_cast<const char *>(&v), sizeof v); }
    void i64(qint64 v) { m_bytes.append(reinterpret_cast<const char *>(&v), sizeof v); }
    void f64(double v) { m_bytes.append(reinterpret_cast<const char *>(&v), sizeof v); }
    void text(const char *t)
    {
        const qsizetype n = t ? qsizetype(std::strlen(t)) : 0;
        u32(quint32(n));
        m_bytes.append(t, n);
    }
    const QByteArray &bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// Runs in the child process: reads the workbook with freexl and writes the message.
QByteArray readInChild(const char *path, qint64 maxCells)
{
    Message message;
    Handle handle;
    const int opened = freexl_open(path, handle.out());
    unsigned int protection = 0;
    unsigned int sheetCount = 0;
    if (opened != FREEXL_OK) {
        message.u8('E');
        message.u32(quint32(opened));
        return message.bytes();
    }
    if (freexl_get_info(handle.get(), FREEXL_BIFF_PASSWORD, &protection) == FREEXL_OK &&
        protection == FREEXL_BIFF_OBFUSCATED) {
        message.u8('P');
        return message.bytes();
    }
    if (freexl_get_info(handle.get(), FREEXL_BIFF_SHEET_COUNT, &sheetCount) != FREEXL_OK ||
        sheetCount > 0xFFFF) {
        message.u8('E');
        message.u32(quint32(FREEXL_BIFF_WORKBOOK_NOT_FOUND));
        return message.bytes();
    }
    message.u8('W');
    message.u32(sheetCount);
    qint64 cellCount = 0;
    for (unsigned int index = 0; index < sheetCount; ++index) {
        const char *name = nullptr;
        unsigned int rows = 0;
        unsigned short columns = 0;
        const auto sheet = static_cast<unsigned short>(index);
        if (freexl_get_worksheet_name(handle.get(), sheet, &name) != FREEXL_OK ||
            freexl_select_active_worksheet(handle.get(), sheet) != FREEXL_OK ||
            freexl_worksheet_dimensions(handle.get(), &rows, &columns) != FREEXL_OK ||
            rows > 65536 || columns > 256) {
            Message failure;
            failure.u8('E');
            failure.u32(quint32(FREEXL_CRAFTED_FILE));
            return failure.bytes();
        }
        message.text(name);
        message.u32(rows);
        message.u32(columns);
        for (unsigned int row = 0; row < rows; ++row) {
            for (unsigned short column = 0; column < columns; ++column) {
                FreeXL_CellValue value{};
                if (freexl_get_cell_value(handle.get(), row, column, &value) != FREEXL_OK ||
                    value.type == FREEXL_CELL_NULL) {
                    continue;
                }
                if (++cellCount > maxCells) {
                    Message failure;
                    failure.u8('L');
                    return failure.bytes();
                }
                message.u8('C');
                message.u32(row);
                message.u32(column);
                message.u8(quint8(value.type - FREEXL_CELL_NULL));
                switch (value.type) {
                case FREEXL_CELL_INT: message.i64(value.value.int_value); break;
                case FREEXL_CELL_DOUBLE: message.f64(value.value.double_value); break;
                default: message.text(value.value.text_value); break;
                }
            }
        }
        message.u8('.');
    }
    return message.bytes();
}

struct ChildResult
{
    bool finished = false; // the child ran to its end and its whole message arrived
    QByteArray message;
};

constexpr const char *kChildVariable = xlsReaderChildVariable;

// freexl is not safe against hostile files (a damaged string length overruns its buffers), so
// it runs in a process of its own: a crash, a hang or runaway memory there costs that process,
// and this one gets an error result instead. The process is this same program started afresh
// (a fork of a threaded process may inherit a lock another thread held, and hang); the
// constructor below turns it into the reader before main runs. The file goes to it as an
// inherited in-memory file, and the message comes back through a pipe, read with a deadline.
ChildResult readInChildProcess(const QByteArray &bytes, const ReadLimits &limits)
{
    ChildResult result;
    const FileForBytes file(bytes);
    int pipeFds[2];
    if (file.path().isEmpty() || ::pipe2(pipeFds, O_CLOEXEC) != 0) {
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    QByteArray path = file.path();
    if (file.fd() >= 0) {
        // dup2 onto the same number would keep the close-on-exec flag.
        const int target = file.fd() == 3 ? 4 : 3;
        posix_spawn_file_actions_adddup2(&actions, file.fd(), target);
        path = "/proc/self/fd/" + QByteArray::number(target);
    }
    const QByteArray prefix = QByteArray(kChildVariable) + '=';
    QList<QByteArray> environment;
    for (char **variable = environ; *variable; ++variable) {
        if (!QByteArray(*variable).startsWith(prefix)) {
            environment.append(*variable);
        }
    }
    environment.append(QByteArray(kChildVariable) + '=' + QByteArray::number(limits.maxCells) +
                       ':' + path);
    std::vector<char *> envp;
    for (QByteArray &variable : environment) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);
    char name[] = "orvane-xls-reader";
    char *argv[] = {name, nullptr};
    pid_t child = -1;
    const int spawned = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (spawned != 0) {
        ::close(pipeFds[0]);
        return result;
    }
    QDeadlineTimer deadline(limits.xlsDeadlineMs);
    bool abandoned = false;
    char buffer[65536];
    for (;;) {
        pollfd poller{pipeFds[0], POLLIN, 0};
        const int ready = ::poll(&poller, 1, int(std::min<qint64>(deadline.remainingTime(), 1000)));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready == 0) {
            if (deadline.hasExpired()) {
                abandoned = true;
                break;
            }
            continue;
        }
        const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        if (result.message.size() + n > limits.maxTotalBytes) {
            abandoned = true; // a message this large is not a workbook's
            break;
        }
        result.message.append(buffer, n);
    }
    ::close(pipeFds[0]);
    if (abandoned) {
        ::kill(child, SIGKILL);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    result.finished = !abandoned && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

// In the reading process, before main: read the file named by the request, write the message
// to standard output and end.
__attribute__((constructor)) void runAsXlsReader()
{
    const char *request = std::getenv(kChildVariable);
    if (!request) {
        return;
    }
    char *end = nullptr;
    const long long maxCells = std::strtoll(request, &end, 10);
    if (!end || *end != ':') {
        ::_exit(3);
    }
    const QByteArray message = readInChild(end + 1, maxCells);
    qsizetype done = 0;
    while (done < message.size()) {
        const ssize_t n =
            ::write(STDOUT_FILENO, message.constData() + done, size_t(message.size() - done));
        if (n <= 0) {
            ::_exit(2);
        }
        done += n;
    }
    ::_exit(0);
}

// Reads the child's message back; everything in it is checked, as it came from a process
// that was handling hostile input.
class MessageReader
{
public:
    explicit MessageReader(const QByteArray &bytes)
        : m_bytes(bytes)
    {}
    bool ok() const { return m_ok; }
    bool atEnd() const { return m_at >= m_bytes.size(); }
    quint8 u8() { return take<quint8>(); }
    quint32 u32() { return take<quint32>(); }
    qint64 i64() { return take<qint64>(); }
    double f64() { return take<double>(); }
    QString text()
    {
        const quint32 n = u32();
        if (!m_ok || n > quint32(m_bytes.size() - m_at)) {
            m_ok = false;
            return {};
        }
        QString t = QString::fromUtf8(m_bytes.constData() + m_at, qsizetype(n));
        m_at += n;
        return t;
    }

private:
    template<typename T>
    T take()
    {
        T value{};
        if (!m_ok || m_at + qsizetype(sizeof(T)) > m_bytes.size()) {
            m_ok = false;
            return value;
        }
        std::memcpy(&value, m_bytes.constData() + m_at, sizeof(T));
        m_at += sizeof(T);
        return value;
    }

    const QByteArray &m_bytes;
    qsizetype m_at = 0;
    bool m_ok = true;
};

const QString &saveAsXlsx()
{
    static const QString advice =
        u"Open it in Excel or LibreOffice Calc, save it as .xlsx and import the new file."_s;
    return advice;
}

// What the user is told when freexl refuses the file. workbookFound: the container does hold
// an Excel 97-2003 workbook stream (it begins with a BIFF8 beginning-of-file record), so the
// file is a valid one that freexl cannot read, not a wrong or older file.
QString openFailure(int code, bool workbookFound)
{
    qCWarning(spreadsheetLog).noquote()
        << u"xls refused: freexl error %1, workbook stream %2"_s.arg(code).arg(
               workbookFound ? u"found"_s : u"not found"_s);
    switch (code) {
    case FREEXL_FILE_NOT_FOUND:
        return u"The workbook could not be prepared for reading. Check that there is free space "
               u"for temporary files and try again."_s;
    case FREEXL_INSUFFICIENT_MEMORY:
        return u"There is not enough memory to read the workbook. Close other programs and try "
               u"again."_s;
    default: break;
    }
    if (workbookFound) {
        return u"This Excel 97-2003 workbook (.xls) is stored in a way that cannot be read here. "_s +
               saveAsXlsx();
    }
    switch (code) {
    case FREEXL_INVALID_CFBF_HEADER:
    case FREEXL_CFBF_INVALID_SIGNATURE:
    case FREEXL_CFBF_READ_ERROR:
    case FREEXL_CFBF_SEEK_ERROR:
        return u"The file is not an Excel 97-2003 workbook (.xls), or it is incomplete. If it "
               u"opens in Excel or LibreOffice Calc, save it from there as .xlsx and import the "
               u"new file."_s;
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND:
    case FREEXL_BIFF_INVALID_BOF:
        return u"The file holds no Excel 97-2003 workbook, or one from before Excel 97. "_s +
               saveAsXlsx();
    default: return u"The workbook is damaged and cannot be read. "_s + saveAsXlsx();
    }
}

// Whether a workbook stream begins the way an Excel 97-2003 workbook's does: a
// beginning-of-file record (0x0809) of BIFF version 8 (0x0600).
bool isBiff8(const std::optional<QByteArray> &stream)
{
    return stream && stream->size() >= 8 && stream->startsWith(QByteArray("\x09\x08", 2)) &&
           stream->at(4) == '\x00' && stream->at(5) == '\x06';
}

// freexl gives dates and times as text: "2024-04-01", "2024-04-01 18:00:00" or "18:00:00".
bool parseDate(const QString &value, Cell &cell)
{
    QDateTime stamp = QDateTime::fromString(value, u"yyyy-MM-dd HH:mm:ss"_s);
    if (!stamp.isValid()) {
        stamp = QDateTime(QDate::fromString(value, u"yyyy-MM-dd"_s), QTime(0, 0));
    }
    if (!stamp.isValid()) {
        const QTime time = QTime::fromString(value, u"HH:mm:ss"_s);
        if (!time.isValid()) {
            return false;
        }
        cell.timeOnly = true;
        cell.number = double(time.msecsSinceStartOfDay()) / 86'400'000.0;
    } else {
        cell.number = serialFromDateTime(stamp);
    }
    if (!dateTimeFromSerial(cell.number).isValid()) {
        return false;
    }
    cell.type = CellType::Date;
    cell.setNumberText(QString::number(cell.number, 'g', 17));
    return true;
}

// One cell of the child's message; false when it holds nothing or the message is damaged.
bool readCell(MessageReader &in, Cell &cell)
{
    switch (in.u8() + FREEXL_CELL_NULL) {
    case FREEXL_CELL_INT: {
        const qint64 value = in.i64();
        cell.type = CellType::Number;
        cell.number = double(value);
        cell.setNumberText(QString::number(value));
        return in.ok();
    }
    case FREEXL_CELL_DOUBLE:
        cell.type = CellType::Number;
        cell.number = in.f64();
        cell.setNumberText(QString::number(cell.number, 'g', QLocale::FloatingPointShortest));
        return in.ok() && std::isfinite(cell.number);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
        cell.type = CellType::Text;
        cell.setText(in.text());
        return in.ok() && !cell.text().isEmpty();
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME: return parseDate(in.text(), cell) && in.ok();
    default: in.text(); return false;
    }
}

QByteArray refusal(int code)
{
    Message message;
    message.u8('E');
    message.u32(quint32(code));
    return message.bytes();
}

QString tooManyCells(const ReadLimits &limits)
{
    return u"The workbook holds more than %1 cells, more than can be read at once. Split it into "
           u"smaller workbooks and import each of them."_s.arg(limits.maxCells);
}

QString damagedWorkbook()
{
    return u"The workbook is damaged and cannot be read. "_s + saveAsXlsx();
}

// One sheet's rows handed over as the message gives them (row by row, left to right), with
// the truth values and errors of its boolErr records put in place of freexl's integers.
class RowAssembler
{
public:
    RowAssembler(const QString &sheetName, const QHash<quint32, compoundfile::BoolErr> *marked,
                 int rows, int columns, const RowHandler &onRow)
        : m_sheetName(sheetName)
        , m_onRow(onRow)
    {
        if (marked) {
            for (auto it = marked->cbegin(); it != marked->cend(); ++it) {
                if (int(it.key() >> 8) < rows && int(it.key() & 0xFF) < columns) {
                    m_marked.append({it.key(), *it});
                }
            }
            std::sort(m_marked.begin(), m_marked.end(),
                      [](const auto &a, const auto &b) { return a.first < b.first; });
        }
    }

    // False when the caller stopped the read.
    bool add(Cell &&cell)
    {
        if (cell.row != m_row && !flush()) {
            return false;
        }
        m_row = cell.row;
        m_cells.append(std::move(cell));
        return true;
    }

    // The rows left: the last one read and those holding only marked cells after it.
    bool finish()
    {
        if (!flush()) {
            return false;
        }
        while (m_next < m_marked.size()) {
            m_row = int(m_marked.at(m_next).first >> 8);
            if (!flush()) {
                return false;
            }
        }
        return true;
    }

    qint64 handedCells() const { return m_handed; }
    int rowCount() const { return m_rowCount; }
    int columnCount() const { return m_columnCount; }

private:
    static Cell markedCell(quint32 key, const compoundfile::BoolErr &value)
    {
        Cell cell;
        cell.row = int(key >> 8);
        cell.column = int(key & 0xFF);
        cell.type = value.isError ? CellType::Error : CellType::Boolean;
        if (value.isError) {
            cell.setText(compoundfile::errorText(value.value));
        } else {
            cell.number = value.value ? 1 : 0;
        }
        return cell;
    }

    // Hands over m_row, after any rows before it that hold marked cells only.
    bool flush()
    {
        while (m_next < m_marked.size() && int(m_marked.at(m_next).first >> 8) < m_row) {
            const int row = int(m_marked.at(m_next).first >> 8);
            QList<Cell> only;
            while (m_next < m_marked.size() && int(m_marked.at(m_next).first >> 8) == row) {
                only.append(markedCell(m_marked.at(m_next).first, m_marked.at(m_next).second));
                ++m_next;
            }
            if (!handOver(only)) {
                return false;
            }
        }
        if (m_row < 0) {
            return true;
        }
        const qsizetype first = m_next;
        while (m_next < m_marked.size() && int(m_marked.at(m_next).first >> 8) == m_row) {
            ++m_next;
        }
        if (m_next > first) {
            const auto isMarked = [this, first](const Cell &c) {
                const quint32 key = compoundfile::cellKey(c.row, c.column);
                return std::any_of(m_marked.cbegin() + first, m_marked.cbegin() + m_next,
                                   [key](const auto &m) { return m.first == key; });
            };
            m_cells.removeIf(isMarked);
            for (qsizetype i = first; i < m_next; ++i) {
                m_cells.append(markedCell(m_marked.at(i).first, m_marked.at(i).second));
            }
        }
        const bool go = handOver(m_cells);
        m_cells.clear();
        m_row = -1;
        return go;
    }

    bool handOver(QList<Cell> &cells)
    {
        if (cells.isEmpty()) {
            return true;
        }
        sortCells(cells);
        m_handed += cells.size();
        m_rowCount = std::max(m_rowCount, cells.constFirst().row + 1);
        m_columnCount = std::max(m_columnCount, cells.constLast().column + 1);
        return m_onRow(m_sheetName, cells);
    }

    const QString &m_sheetName;
    const RowHandler &m_onRow;
    QList<std::pair<quint32, compoundfile::BoolErr>> m_marked;
    qsizetype m_next = 0;
    QList<Cell> m_cells;
    int m_row = -1;
    qint64 m_handed = 0;
    int m_rowCount = 0;
    int m_columnCount = 0;
};

// The workbook from the child's message, with the truth values and errors of boolErrs; with
// onRow, each row goes to it as it is read and the sheets keep no cells.
ReadResult decode(const QByteArray &message, const ReadLimits &limits, bool workbookFound,
                  const QHash<QString, QHash<quint32, compoundfile::BoolErr>> &boolErrs,
                  const RowHandler *onRow)
{
    MessageReader in(message);
    switch (in.u8()) {
    case 'W': break;
    case 'E': return ReadResult::failure(openFailure(int(qint32(in.u32())), workbookFound));
    case 'P':
        return ReadResult::failure(
            u"The workbook is protected by a password; save it without one and try again."_s);
    case 'L': return ReadResult::failure(tooManyCells(limits));
    default: return ReadResult::failure(damagedWorkbook());
    }
    const quint32 sheetCount = in.u32();
    ReadResult result;
    qint64 cellCount = 0;
    qint64 handedCells = 0;
    const auto stopped = [] {
        return ReadResult::failure(u"Reading was stopped before the end of the workbook."_s);
    };
    for (quint32 index = 0; index < sheetCount && in.ok(); ++index) {
        Sheet sheet;
        sheet.name = in.text();
        const quint32 rows = in.u32();
        const quint32 columns = in.u32();
        if (!in.ok() || rows > 65536 || columns > 256) {
            return ReadResult::failure(damagedWorkbook());
        }
        const auto marked = boolErrs.constFind(sheet.name);
        std::optional<RowAssembler> assembler;
        if (onRow) {
            assembler.emplace(sheet.name, marked != boolErrs.cend() ? &*marked : nullptr, int(rows),
                              int(columns), *onRow);
        }
        for (quint8 tag = in.u8(); in.ok() && tag == 'C'; tag = in.u8()) {
            Cell cell;
            const quint32 row = in.u32();
            const quint32 column = in.u32();
            if (!in.ok() || row >= rows || column >= columns) {
                return ReadResult::failure(damagedWorkbook());
            }
            cell.row = int(row);
            cell.column = int(column);
            if (!readCell(in, cell)) {
                continue;
            }
            if (++cellCount > limits.maxCells) {
                return ReadResult::failure(tooManyCells(limits));
            }
            if (assembler) {
                if (!assembler->add(std::move(cell))) {
                    return stopped();
                }
            } else {
                sheet.cells.append(std::move(cell));
            }
        }
        if (assembler) {
            if (!assembler->finish()) {
                return stopped();
            }
            handedCells += assembler->handedCells();
            if (handedCells > limits.maxCells) {
                return ReadResult::failure(tooManyCells(limits));
            }
            sheet.rowCount = assembler->rowCount();
            sheet.columnCount = assembler->columnCount();
            result.workbook.sheets.append(std::move(sheet));
            continue;
        }
        // freexl gives truth values and errors as integers; their records say what they are.
        if (marked != boolErrs.cend() && !marked->isEmpty()) {
            sheet.cells.removeIf([&marked](const Cell &c) {
                return marked->contains(compoundfile::cellKey(c.row, c.column));
            });
            for (auto it = marked->cbegin(); it != marked->cend(); ++it) {
                const int row = int(it.key() >> 8);
                const int column = int(it.key() & 0xFF);
                if (row >= int(rows) || column >= int(columns)) {
                    continue;
                }
                Cell cell;
                cell.row = row;
                cell.column = column;
                cell.type = it->isError ? CellType::Error : CellType::Boolean;
                if (it->isError) {
                    cell.setText(compoundfile::errorText(it->value));
                } else {
                    cell.number = it->value ? 1 : 0;
                }
                sheet.cells.append(std::move(cell));
            }
            if (sheet.cells.size() > limits.maxCells) {
                return ReadResult::failure(tooManyCells(limits));
            }
        }
        finishSheet(sheet);
        result.workbook.sheets.append(std::move(sheet));
    }
    if (!in.ok() || !in.atEnd() || result.workbook.sheets.size() != qsizetype(sheetCount)) {
        return ReadResult::failure(damagedWorkbook());
    }
    return result;
}

ReadResult read(const QByteArray &bytes, const ReadLimits &limits, const RowHandler *onRow)
{
    if (bytes.size() > limits.maxFileBytes) {
        return ReadResult::failure(
            u"The file is larger than %1 MiB and cannot be read. Split it into smaller workbooks "
            u"and import each of them."_s.arg(limits.maxFileBytes >> 20));
    }
    try {
        const std::optional<QByteArray> stream = compoundfile::workbookStream(bytes);
        ChildResult child = readInChildProcess(bytes, limits);
        // freexl refuses some containers that hold a sound workbook stream: one kept in the
        // mini stream, where small workbooks written by SheetJS and others live, or one whose
        // name another writer spelt in capitals; and it finds no sheets in a stream holding an
        // empty text cell. The same stream in a container of our own making, in regular
        // sectors and under the usual name, its empty texts written as empty cells, reads.
        const bool workbookFound = isBiff8(stream);
        if (stream && child.finished && workbookFound && child.message.startsWith('E') &&
            child.message != refusal(FREEXL_INSUFFICIENT_MEMORY)) {
            child = readInChildProcess(
                compoundfile::containerFor(compoundfile::withEmptyTextsBlank(*stream)), limits);
        }
        if (!child.finished) {
            qCWarning(spreadsheetLog) << "xls refused: the reading process did not finish";
            return ReadResult::failure(damagedWorkbook());
        }
        return decode(child.message, limits, workbookFound,
                      stream ? compoundfile::boolErrCells(*stream)
                             : QHash<QString, QHash<quint32, compoundfile::BoolErr>>(),
                      onRow);
    } catch (const std::bad_alloc &) {
        return ReadResult::failure(u"There is not enough memory to read the workbook. Close other "
                                   u"programs and try again."_s);
    }
}

} // namespace

ReadResult readXls(const QByteArray &bytes, const ReadLimits &limits)
{
    return read(bytes, limits, nullptr);
}

ReadResult readXlsRows(const QByteArray &bytes, const RowHandler &onRow, const ReadLimits &limits)
{
    return read(bytes, limits, &onRow);
}

} // namespace spreadsheet
