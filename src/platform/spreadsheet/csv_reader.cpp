#include "platform/spreadsheet/csv_reader.h"

#include <QStringDecoder>

#include <algorithm>
#include <cstring>
#include <new>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace spreadsheet {

namespace {

QString decode(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        return text;
    }
    QStringDecoder windows("windows-1252");
    if (windows.isValid()) {
        return windows.decode(bytes);
    }
    return QString::fromLatin1(bytes);
}

// Text of any encoding a spreadsheet program saves comma-separated values in (UTF-8 and the
// single-byte code pages) never holds a NUL byte, and holds almost no other control characters
// but tabs and line breaks. A program, picture or archive renamed ".csv" holds both, and read as
// Windows-1252 it would become thousands of rows of nonsense instead of a refusal.
std::optional<QString> notText(const QByteArray &bytes)
{
    const bool utf16 = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
    if (utf16 && bytes.contains('\0')) {
        return u"The file is saved as UTF-16 text, which is not read here. Save it again as "
               u"\"CSV UTF-8\" and import that file."_s;
    }
    qsizetype control = 0;
    for (const char c : bytes) {
        const auto b = uchar(c);
        if (b == 0) {
            control = bytes.size();
            break;
        }
        if ((b < 0x20 && b != '\t' && b != '\n' && b != '\r' && b != '\f') || b == 0x7F) {
            ++control;
        }
    }
    // One control character in ten is far more than any text holds, and far less than a
    // binary file does.
    if (control * 10 > bytes.size()) {
        return u"The file is not a text file of comma-separated values: it holds binary data, "
               u"so it may be another kind of file renamed. Choose a file saved as CSV by a "
               u"spreadsheet program."_s;
    }
    return std::nullopt;
}

// Reads the whole text; with onRow, each line's cells go to it as soon as the line ends and are
// not kept, so the sheet of the result holds no cells.
ReadResult read(const QByteArray &bytes, const QString &sheetName, const ReadLimits &limits,
                const RowHandler *onRow)
{
    if (bytes.size() > limits.maxFileBytes) {
        return ReadResult::failure(
            u"The file is larger than %1 MiB and cannot be read. Split it into smaller files and "
            u"import each of them."_s.arg(limits.maxFileBytes >> 20));
    }
    if (const std::optional<QString> refusal = notText(bytes)) {
        qCWarning(spreadsheetLog) << "csv refused: binary content";
        return ReadResult::failure(*refusal);
    }
    try {
        QString text = decode(bytes);
        // The text stays as long as a cell does (see below): room the decoder left over, which
        // a file of Indian scripts in UTF-8 leaves twice its text over, is given back.
        if (text.capacity() - text.size() > text.size() / 4) {
            text.squeeze();
        }
        // Each field's text is written over the file's own text where it stood, its quotes
        // taken out and a NUL after it, so that a kept cell's text is a part of this one block
        // rather than an allocation of its own. The whole text is read once, front to back, and
        // a field is only ever written over characters already read.
        QChar *const chars = text.data();
        const qsizetype size = text.size();
        Sheet sheet;
        sheet.name = sheetName;
        int row = 0;
        int column = 0;
        qint64 cellCount = 0;
        // A part of `block` as a text of its own that shares the block.
        auto part = [](const QString &block, const QChar *from, qsizetype length) {
            QString::DataPointer shared = block.data_ptr(); // one more reference to the block
            shared.ptr = reinterpret_cast<char16_t *>(const_cast<QChar *>(from));
            shared.size = length;
            return QString(std::move(shared));
        };
        // Where each cell of the row being read stands in the text, for the row's own block.
        QList<std::pair<qsizetype, qsizetype>> rowSpans;
        // The field's text is chars[from, from + length); what follows it in the block is read.
        auto endField = [&](qsizetype from, qsizetype length) {
            if (length > 0) {
                if (cellCount >= limits.maxCells) {
                    return false;
                }
                ++cellCount;
                sheet.columnCount = std::max(sheet.columnCount, column + 1);
                if (from + length < size) {
                    chars[from + length] = QChar(0);
                }
                Cell cell;
                cell.row = row;
                cell.column = column;
                cell.type = CellType::Text;
                if (onRow) {
                    rowSpans.append({from, length});
                } else {
                    cell.setText(part(text, chars + from, length));
                }
                sheet.cells.append(std::move(cell));
            }
            ++column;
            return true;
        };
        auto tooLarge = [&]() {
            return ReadResult::failure(
                u"The file holds more than %1 rows, %2 columns or %3 cells, more than can be read "
                u"at once. Split it into smaller files and import each of them."_s.arg(kMaxRows)
                    .arg(kMaxColumns)
                    .arg(limits.maxCells));
        };
        bool stopped = false;
        // The line's cells to the caller, who keeps what it needs of them.
        auto handOver = [&]() {
            if (!onRow || sheet.cells.isEmpty()) {
                return;
            }
            // A row handed over is not kept, and a caller keeping one of its texts should not
            // keep the whole file's text with it: the row's texts, each with its NUL, are copied
            // into one block of the row's own.
            const qsizetype first = rowSpans.constFirst().first;
            const qsizetype end = rowSpans.constLast().first + rowSpans.constLast().second + 1;
            const QString block(chars + first, end - first);
            for (qsizetype c = 0; c < sheet.cells.size(); ++c) {
                const auto [from, length] = rowSpans.at(c);
                sheet.cells[c].setText(part(block, block.constData() + (from - first), length));
            }
            sheet.rowCount = row + 1;
            stopped = !(*onRow)(sheet.name, sheet.cells);
            sheet.cells.clear();
            rowSpans.clear();
        };
        auto delimiter = [](QChar c) { return c == u',' || c == u'\r' || c == u'\n'; };
        auto runEnd = [&](qsizetype from) {
            while (from < size && !delimiter(chars[from])) {
                ++from;
            }
            return from;
        };
        qsizetype i = size > 0 && chars[0] == QChar(0xFEFF) ? 1 : 0;
        bool lineStarted = false; // the current line holds a character
        while (i < size) {
            const qsizetype field = i;
            qsizetype length = 0;
            if (chars[i] == u'"') {
                lineStarted = true;
                // The field's text moves to where its opening quote stood, run by run.
                auto take = [&](qsizetype from, qsizetype count) {
                    std::memmove(chars + field + length, chars + from,
                                 size_t(count) * sizeof(QChar));
                    length += count;
                };
                qsizetype from = i + 1;
                bool closed = false;
                for (;;) {
                    const qsizetype quote = QStringView(chars, size).indexOf(u'"', from);
                    // A quote left open at the end runs to the end of the file: the field keeps
                    // what follows rather than losing it.
                    if (quote < 0) {
                        take(from, size - from);
                        i = size;
                        break;
                    }
                    if (quote + 1 < size && chars[quote + 1] == u'"') {
                        take(from, quote + 1 - from);
                        from = quote + 2;
                        continue;
                    }
                    take(from, quote - from);
                    i = quote + 1;
                    closed = true;
                    break;
                }
                // Text after a closing quote is kept as written, quotes and all: that is how
                // spreadsheet programs read such a file.
                if (closed) {
                    const qsizetype end = runEnd(i);
                    take(i, end - i);
                    i = end;
                }
            } else {
                // A quote inside an unquoted field is kept as written, as above.
                const qsizetype end = runEnd(i);
                if (end > i) {
                    lineStarted = true;
                }
                length = end - i;
                i = end;
            }
            if (i >= size) {
                if (lineStarted && !endField(field, length)) {
                    return tooLarge();
                }
                handOver();
                break;
            }
            // Read before the field's NUL may be written over it.
            const QChar c = chars[i++];
            if (c == u',') {
                lineStarted = true;
                if (!endField(field, length) || column >= kMaxColumns) {
                    return tooLarge();
                }
                continue;
            }
            if (c == u'\r' && i < size && chars[i] == u'\n') {
                ++i;
            }
            if (lineStarted && !endField(field, length)) {
                return tooLarge();
            }
            handOver();
            if (stopped) {
                break;
            }
            ++row;
            column = 0;
            lineStarted = false;
            // The first lines tell how many cells the rest of the file holds: the list is made
            // that large once rather than moved each time it doubles.
            if (!onRow && row == 64 && i < size) {
                const double perChar = double(sheet.cells.size()) / double(i);
                sheet.cells.reserve(std::min<qsizetype>(
                    limits.maxCells,
                    sheet.cells.size() + qsizetype(perChar * double(size - i) * 1.0625) + 16));
            }
            if (row >= kMaxRows && i < size) {
                return tooLarge();
            }
        }
        if (stopped) {
            return ReadResult::failure(u"Reading was stopped before the end of the file."_s);
        }
        if (!onRow) {
            finishSheet(sheet);
        }
        ReadResult result;
        result.workbook.sheets.append(std::move(sheet));
        return result;
    } catch (const std::bad_alloc &) {
        return ReadResult::failure(u"There is not enough memory to read the file. Close other "
                                   u"programs and try again, or split the file into smaller "
                                   u"ones."_s);
    }
}

} // namespace

ReadResult readCsv(const QByteArray &bytes, const QString &sheetName, const ReadLimits &limits)
{
    return read(bytes, sheetName, limits, nullptr);
}

ReadResult readCsvRows(const QByteArray &bytes, const QString &sheetName, const RowHandler &onRow,
                       const ReadLimits &limits)
{
    return read(bytes, sheetName, limits, &onRow);
}

} // namespace spreadsheet
