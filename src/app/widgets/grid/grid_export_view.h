#pragma once

#include "app/utils/export/export_table.h"
#include "app/widgets/grid/data_grid.h"

#include <QStringList>

namespace grid {

// A grid's current view as the export writers take it: the columns that are drawn, in shown
// order (frozen first), and the rows the grid holds, in shown order, each cell keeping its kind
// (texts as texts, amounts as numbers, dates as dates; an absent value stays absent). With total
// fields, one totals line follows: "Total:" in the first column and, under each named field that
// is shown, the sum of its numbers over the exported rows.
grid_export::ExportTable exportTable(const GridState &state, const QStringList &totalFields = {});
// The same over `columns` of the grid's, in their order, in place of the drawn ones.
grid_export::ExportTable exportTable(const GridState &state, const QList<GridColumn> &columns,
                                     const QStringList &totalFields);

} // namespace grid
