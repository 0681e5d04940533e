#pragma once

#include "app/utils/export/export_table.h"
#include "app/widgets/grid/data_grid.h"

#include <QStringList>

#include <optional>
#include <vector>

// How the report exports read a grid: which columns, which rows, which texts, which totals.
namespace grid {

// The grid's columns whose hidden flag is off, in display order, without a row-action column.
QList<GridColumn> visibleColumns(const GridState &state);
QStringList getColumnTitles(const GridState &state);
// The spreadsheet's columns: the visible ones and, in their places, the hidden ones marked
// exportedWhenHidden.
QList<GridColumn> spreadsheetColumns(const GridState &state);

// The rows the grid presents after its filters, or every row it holds when the filters leave
// none.
QList<GridRow> exportRows(const GridState &state);

// One entry per column: absent when the row has no value under the column's field, else the
// text the grid shows for it (a number in the column's pattern, a date in its date pattern).
std::vector<std::optional<QString>> mapPlutoRowToList(const QList<GridColumn> &columns,
                                                      const GridRow &row);

// The total of a column as the reports count it: a row whose "id" is missing or empty adds 0;
// any other row adds its number there (0 when it has none). Nothing when such a row holds a
// text there, which is no amount; `offending` then names it.
std::optional<double> reportColumnTotal(const QList<GridRow> &rows, const QString &field,
                                        QString *offending = nullptr);

// The spreadsheet of what the grid shows: its spreadsheetColumns() and the page on screen, texts as
// texts, numbers as numbers, dates as dates, and with sum fields the totals line ("Total:" in the
// first cell, each summed column's total beneath it; a summed first column shows its total
// instead). Throws ExportError naming the cell when a summed column holds a text in a row that
// counts.
grid_export::ExportTable spreadsheetTable(const GridState &state, const QStringList &sumFields);

// The CSV table: the visible columns and exportRows(), each cell as the grid shows it.
grid_export::ExportTable csvTable(const GridState &state);

} // namespace grid
