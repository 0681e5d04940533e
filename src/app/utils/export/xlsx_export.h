#pragma once

#include "export_table.h"

#include <QByteArray>

namespace grid_export {

// An xlsx workbook of a table, as the bytes of the file. One default worksheet: row 1 holds the
// column headers, rows 2 to n + 1 the n data rows in order, rows n + 2 to n + 6 stay empty and
// the totals lines start at row n + 7 (so "Total:" in the first cell of the first totals line
// lands at row n + 7, column 1). Texts are text cells, numbers number cells (in their column's
// number pattern), dates date cells; an absent cell and an empty text leave the cell empty.
// Throws ExportError when the table does not fit a worksheet or the file cannot be made.
QByteArray writeXlsx(const ExportTable &table);

// Sheet rows between the last data row and the first totals line.
inline constexpr int xlsxGapRows = 5;

} // namespace grid_export
