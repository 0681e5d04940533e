#include "platform/spreadsheet/csv_reader.h"

#include <QStringDecoder>

#include <new>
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

} // namespace

ReadResult readCsv(const QByteArray &bytes, const QString &sheetName, const ReadLimits &limits)
{
    if (bytes.size() > limits.maxFileBytes) {
        return ReadResult::failure(
            u"The file is larger than %1 MiB and cannot be read. Split it into smaller files and "
            u"import each of them."_s.arg(limits.maxFileBytes >> 20));
    }
    try {
        QString text = decode(bytes);
        if (text.startsWith(QChar(0xFEFF))) {
            text.remove(0, 1);
        }
        Sheet sheet;
        sheet.name = sheetName;
        int row = 0;
        int column = 0;
        QString field;
        bool quoted = false;   // the current field began with a quote
        bool inQuotes = false; // between its opening and closing quote
        bool lineHasData = false;
        auto endField = [&]() {
            if (!field.isEmpty()) {
                if (sheet.cells.size() >= limits.maxCells) {
                    return false;
                }
                Cell cell;
                cell.row = row;
                cell.column = column;
                cell.type = CellType::Text;
                cell.text = std::exchange(field, QString());
                sheet.cells.append(std::move(cell));
            }
            field.clear();
            quoted = false;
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
        const qsizetype size = text.size();
        for (qsizetype i = 0; i < size; ++i) {
            const QChar c = text.at(i);
            if (inQuotes) {
                if (c == u'"') {
                    if (i + 1 < size && text.at(i + 1) == u'"') {
                        field += u'"';
                        ++i;
                    } else {
                        inQuotes = false;
                    }
                } else {
                    field += c;
                }
                continue;
            }
            if (c == u'"' && field.isEmpty() && !quoted) {
                quoted = true;
                inQuotes = true;
                lineHasData = true;
            } else if (c == u',') {
                lineHasData = true;
                if (!endField()) {
                    return tooLarge();
                }
                if (column >= kMaxColumns) {
                    return tooLarge();
                }
            } else if (c == u'\r' || c == u'\n') {
                if (c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n') {
                    ++i;
                }
                if (lineHasData || !field.isEmpty()) {
                    if (!endField()) {
                        return tooLarge();
                    }
                }
                ++row;
                column = 0;
                lineHasData = false;
                if (row >= kMaxRows && i + 1 < size) {
                    return tooLarge();
                }
            } else {
                // A quote inside an unquoted field, or text after a closing quote, is kept as
                // written: that is how spreadsheet programs read such a file.
                field += c;
                lineHasData = true;
            }
        }
        // A quote left open at the end runs to the end of the file: the field keeps what
        // follows rather than losing it.
        if ((lineHasData || !field.isEmpty()) && !endField()) {
            return tooLarge();
        }
        finishSheet(sheet);
        ReadResult result;
        result.workbook.sheets.append(std::move(sheet));
        return result;
    } catch (const std::bad_alloc &) {
        return ReadResult::failure(u"There is not enough memory to read the file. Close other "
                                   u"programs and try again, or split the file into smaller "
                                   u"ones."_s);
    }
}

} // namespace spreadsheet
