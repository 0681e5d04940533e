#pragma once

#include <QDateTime>
#include <QString>

#include <stdexcept>
#include <variant>
#include <vector>

// What a data grid currently shows, reduced to plain values, so that the spreadsheet, CSV and
// PDF writers share one input and can run on a worker without touching the grid.
namespace grid_export {

enum class ColumnKind { text, number, date };

struct ExportColumn
{
    QString header;
    ColumnKind kind = ColumnKind::text;
    // Number columns: a spreadsheet number pattern such as "#,##0.00" or "0.00" (empty: the
    // shortest text that reads back as the same number). Date columns: a date pattern such
    // as "dd-MM-yyyy" (empty: "dd-MM-yyyy").
    QString pattern;
};

// std::monostate is an absent cell (no value under the column's field), which is not the same
// as a present empty text.
using ExportCell = std::variant<std::monostate, QString, double, QDateTime>;

struct ExportRow
{
    std::vector<ExportCell> cells; // one per column; missing trailing cells count as absent
};

struct ExportTable
{
    std::vector<ExportColumn> columns; // the visible columns in shown order
    std::vector<ExportRow> rows;       // the shown rows in shown order
    // Totals lines under the data, e.g. "Total:" in the first column and the sums beneath
    // their columns.
    std::vector<ExportRow> footerRows;
};

// A writer that cannot produce its output; what() is a message fit for the user.
class ExportError : public std::runtime_error
{
public:
    explicit ExportError(const QString &message)
        : std::runtime_error(message.toStdString())
    {}
    QString message() const { return QString::fromStdString(what()); }
};

// The cell of a row under a column, absent past the row's end.
const ExportCell &cellAt(const ExportRow &row, size_t column);

// The text a person reads for a cell: an absent cell is the empty text; numbers follow the
// column's number pattern, dates its date pattern; a text is kept as it is.
QString cellText(const ExportCell &cell, const ExportColumn &column);

// A number in a spreadsheet number pattern, as the grid shows it: the zeros after the point are
// decimals always written, the "#" ones decimals written when not zero, and a "," asks for
// thousands grouping ("#,##0.00": 1234567.891 gives "1,234,567.89"; "#,###.##": 1234.5 gives
// "1,234.5").
QString numberText(double value, QStringView pattern);

} // namespace grid_export
