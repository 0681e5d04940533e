#include "platform/spreadsheet/xls_reader.h"

#include "platform/spreadsheet/compound_file.h"

#include <QTemporaryFile>

#include <freexl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <new>
#include <optional>
#include <utility>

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
    friend void swap(Handle &a, Handle &b) noexcept { std::swap(a.m_handle, b.m_handle); }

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

int open(const QByteArray &bytes, Handle &handle)
{
    const FileForBytes file(bytes);
    if (file.path().isEmpty()) {
        return FREEXL_FILE_NOT_FOUND;
    }
    return freexl_open(file.path().constData(), handle.out());
}

QString openFailure(int code)
{
    switch (code) {
    case FREEXL_FILE_NOT_FOUND: return u"The workbook could not be staged for reading."_s;
    case FREEXL_INSUFFICIENT_MEMORY: return u"There is not enough memory to read the workbook."_s;
    case FREEXL_INVALID_CFBF_HEADER:
    case FREEXL_CFBF_INVALID_SIGNATURE:
    case FREEXL_CFBF_READ_ERROR:
    case FREEXL_CFBF_SEEK_ERROR:
        return u"The file is not an Excel 97-2003 workbook (xls), or it is incomplete."_s;
    case FREEXL_INVALID_MINI_STREAM:
    case FREEXL_CFBF_ILLEGAL_MINI_FAT_ENTRY:
        // What some writers make of a very small workbook; Excel pads its own to 4 KiB.
        return u"This Excel 97-2003 workbook is stored in a way that cannot be read. Open it in a "
               u"spreadsheet program and save it again, preferably as xlsx."_s;
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND:
    case FREEXL_BIFF_INVALID_BOF:
        return u"The file holds no Excel 97-2003 workbook, or one older than Excel 97."_s;
    default: return u"The workbook is damaged and cannot be read (xls error %1)."_s.arg(code);
    }
}

// freexl gives dates and times as text: "2024-04-01", "2024-04-01 18:00:00" or "18:00:00".
bool parseDate(const char *text, Cell &cell)
{
    const QString value = QString::fromUtf8(text);
    QDateTime stamp = QDateTime::fromString(value, u"yyyy-MM-dd HH:mm:ss"_s);
    if (!stamp.isValid()) {
        stamp = QDateTime(QDate::fromString(value, u"yyyy-MM-dd"_s), QTime(0, 0));
    }
    if (!stamp.isValid()) {
        const QTime time = QTime::fromString(value, u"HH:mm:ss"_s);
        if (!time.isValid()) {
            return false;
        }
        cell.type = CellType::Date;
        cell.timeOnly = true;
        cell.number = double(time.msecsSinceStartOfDay()) / 86'400'000.0;
        cell.text = QString::number(cell.number, 'g', 17);
        return true;
    }
    cell.type = CellType::Date;
    cell.number = serialFromDateTime(stamp);
    cell.text = QString::number(cell.number, 'g', 17);
    return true;
}

bool readCell(const FreeXL_CellValue &value, Cell &cell)
{
    switch (value.type) {
    case FREEXL_CELL_INT:
        cell.type = CellType::Number;
        cell.number = value.value.int_value;
        cell.text = QString::number(value.value.int_value);
        return true;
    case FREEXL_CELL_DOUBLE:
        cell.type = CellType::Number;
        cell.number = value.value.double_value;
        cell.text = QString::number(value.value.double_value, 'g', QLocale::FloatingPointShortest);
        return true;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
        if (!value.value.text_value) {
            return false;
        }
        cell.type = CellType::Text;
        cell.text = QString::fromUtf8(value.value.text_value);
        return true;
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME: return value.value.text_value && parseDate(value.value.text_value, cell);
    default: return false;
    }
}

} // namespace

ReadResult readXls(const QByteArray &bytes, const ReadLimits &limits)
{
    if (bytes.size() > limits.maxFileBytes) {
        return ReadResult::failure(
            u"The file is larger than %1 MiB and cannot be read."_s.arg(limits.maxFileBytes >> 20));
    }
    try {
        const std::optional<QByteArray> stream = compoundfile::workbookStream(bytes);
        Handle handle;
        int opened = open(bytes, handle);
        // freexl refuses a workbook stream kept in the container's mini stream, where small
        // workbooks written by SheetJS and others live. The same stream in a container of our
        // own making, in regular sectors, reads.
        if ((opened == FREEXL_INVALID_MINI_STREAM ||
             opened == FREEXL_CFBF_ILLEGAL_MINI_FAT_ENTRY) &&
            stream && stream->size() < 4096) {
            Handle again;
            if (open(compoundfile::containerFor(*stream), again) == FREEXL_OK) {
                swap(handle, again);
                opened = FREEXL_OK;
            }
        }
        if (opened != FREEXL_OK) {
            return ReadResult::failure(openFailure(opened));
        }
        // freexl gives truth values and errors as integers; their records say what they are.
        const auto boolErrs = stream ? compoundfile::boolErrCells(*stream)
                                     : QHash<QString, QHash<quint32, compoundfile::BoolErr>>();
        unsigned int protectedByPassword = 0;
        if (freexl_get_info(handle.get(), FREEXL_BIFF_PASSWORD, &protectedByPassword) ==
                FREEXL_OK &&
            protectedByPassword == FREEXL_BIFF_OBFUSCATED) {
            return ReadResult::failure(
                u"The workbook is protected by a password; save it without one and try again."_s);
        }
        unsigned int sheetCount = 0;
        if (freexl_get_info(handle.get(), FREEXL_BIFF_SHEET_COUNT, &sheetCount) != FREEXL_OK) {
            return ReadResult::failure(openFailure(FREEXL_BIFF_WORKBOOK_NOT_FOUND));
        }
        ReadResult result;
        qint64 cellCount = 0;
        for (unsigned int index = 0; index < sheetCount; ++index) {
            Sheet sheet;
            const char *name = nullptr;
            if (freexl_get_worksheet_name(handle.get(), static_cast<unsigned short>(index),
                                          &name) != FREEXL_OK ||
                freexl_select_active_worksheet(handle.get(), static_cast<unsigned short>(index)) !=
                    FREEXL_OK) {
                return ReadResult::failure(openFailure(FREEXL_BIFF_ILLEGAL_SHEET_INDEX));
            }
            sheet.name = name ? QString::fromUtf8(name) : QString();
            unsigned int rows = 0;
            unsigned short columns = 0;
            if (freexl_worksheet_dimensions(handle.get(), &rows, &columns) != FREEXL_OK) {
                return ReadResult::failure(openFailure(FREEXL_BIFF_UNSELECTED_SHEET));
            }
            // BIFF8 sheets stop at 65536 rows and 256 columns; a larger claim is a damaged file.
            if (rows > 65536 || columns > 256) {
                return ReadResult::failure(openFailure(FREEXL_CRAFTED_FILE));
            }
            for (unsigned int row = 0; row < rows; ++row) {
                for (unsigned short column = 0; column < columns; ++column) {
                    FreeXL_CellValue value{};
                    if (freexl_get_cell_value(handle.get(), row, column, &value) != FREEXL_OK) {
                        continue;
                    }
                    Cell cell;
                    cell.row = int(row);
                    cell.column = column;
                    if (!readCell(value, cell)) {
                        continue;
                    }
                    if (++cellCount > limits.maxCells) {
                        return ReadResult::failure(
                            u"The workbook holds more than %1 cells, more than can be read at once."_s
                                .arg(limits.maxCells));
                    }
                    sheet.cells.append(std::move(cell));
                }
            }
            const auto marked = boolErrs.constFind(sheet.name);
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
                        cell.text = compoundfile::errorText(it->value);
                    } else {
                        cell.number = it->value ? 1 : 0;
                    }
                    sheet.cells.append(std::move(cell));
                }
                if (sheet.cells.size() > limits.maxCells) {
                    return ReadResult::failure(
                        u"The workbook holds more than %1 cells, more than can be read at once."_s
                            .arg(limits.maxCells));
                }
            }
            finishSheet(sheet);
            result.workbook.sheets.append(std::move(sheet));
        }
        return result;
    } catch (const std::bad_alloc &) {
        return ReadResult::failure(u"There is not enough memory to read the workbook."_s);
    }
}

} // namespace spreadsheet
