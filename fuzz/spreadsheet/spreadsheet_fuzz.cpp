#include "spreadsheet_fuzz.h"

#include "platform/spreadsheet/compound_file.h"
#include "platform/spreadsheet/csv_reader.h"
#include "platform/spreadsheet/xls_reader.h"
#include "platform/spreadsheet/xlsx_reader.h"

#include <QLoggingCategory>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace spreadsheetfuzz {

namespace {

// A refusal is the expected outcome for nearly every input; logging each would drown the
// fuzzer's own output and slow it down.
[[maybe_unused]] const bool quietReaders = [] {
    QLoggingCategory::setFilterRules(u"orvane.spreadsheet.warning=false"_s);
    return true;
}();

// Small enough that an input cannot make one run slow or large, large enough that every
// limit is reachable by a mutated input.
spreadsheet::ReadLimits limits()
{
    spreadsheet::ReadLimits limits;
    limits.maxFileBytes = qint64(4) << 20;
    limits.maxEntryBytes = qint64(8) << 20;
    limits.maxTotalBytes = qint64(16) << 20;
    limits.maxCells = 100'000;
    return limits;
}

[[noreturn]] void broken(const char *what)
{
    std::fprintf(stderr, "spreadsheet fuzz: %s\n", what);
    std::abort();
}

void check(const spreadsheet::ReadResult &result)
{
    using namespace spreadsheet;
    if (!result.ok()) {
        if (!result.workbook.sheets.isEmpty()) {
            broken("a failed read gave sheets");
        }
        return;
    }
    for (const Sheet &sheet : result.workbook.sheets) {
        int rows = 0;
        int columns = 0;
        for (qsizetype i = 0; i < sheet.cells.size(); ++i) {
            const Cell &c = sheet.cells.at(i);
            if (c.row < 0 || c.row >= kMaxRows || c.column < 0 || c.column >= kMaxColumns) {
                broken("a cell outside the sheet");
            }
            if (i > 0) {
                const Cell &p = sheet.cells.at(i - 1);
                if (std::pair{p.row, p.column} >= std::pair{c.row, c.column}) {
                    broken("cells out of order or repeated");
                }
            }
            if (sheet.cell(c.row, c.column) != &c) {
                broken("a cell not found at its position");
            }
            if (c.type == CellType::Date && !c.dateTime().isValid()) {
                broken("a date cell without a date");
            }
            rows = std::max(rows, c.row + 1);
            columns = std::max(columns, c.column + 1);
        }
        if (rows != sheet.rowCount || columns != sheet.columnCount) {
            broken("row or column count does not match the cells");
        }
    }
}

QByteArray bytesOf(const std::uint8_t *data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

} // namespace

void readXlsx(const std::uint8_t *data, std::size_t size)
{
    check(spreadsheet::readXlsx(bytesOf(data, size), limits()));
}

void readXls(const std::uint8_t *data, std::size_t size)
{
    check(spreadsheet::readXls(bytesOf(data, size), limits()));
}

void readXlsContainer(const std::uint8_t *data, std::size_t size)
{
    namespace cf = spreadsheet::compoundfile;
    const auto stream = cf::workbookStream(bytesOf(data, size));
    if (!stream) {
        return;
    }
    for (const auto &cells : cf::boolErrCells(*stream)) {
        for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
            if (cf::errorText(it->value).isEmpty()) {
                broken("an error without a text");
            }
        }
    }
    const QByteArray container = cf::containerFor(*stream);
    if (container.isEmpty()) {
        return; // too large to rewrap; the reader only rewraps small streams
    }
    const auto again = cf::workbookStream(container);
    if (!again || !again->startsWith(*stream)) {
        broken("a rewrapped workbook stream does not read back");
    }
}

void readCsv(const std::uint8_t *data, std::size_t size)
{
    check(spreadsheet::readCsv(bytesOf(data, size), u"Sheet1"_s, limits()));
}

} // namespace spreadsheetfuzz
