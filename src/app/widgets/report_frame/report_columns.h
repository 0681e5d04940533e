#pragma once

#include "app/data/api/base_api.h"
#include "app/widgets/grid/grid_types.h"

#include <QString>

// The columns the report screens are declared with, a line each, and what their rows are keyed
// by. Widths are percentages of the window, the least width alike.
namespace report_frame {

// A column of texts; `footer` "Total" (label) or a text the report writes (fixed).
grid::GridColumn textColumn(QString title, QString field, double width, bool frozen = false,
                            grid::FooterKind footer = grid::FooterKind::none);
// A column of figures shown in `pattern` ("#,###.###"), their sum under it when `sum`.
grid::GridColumn figureColumn(QString title, QString field, double width, QString pattern,
                              bool sum = false);
// A column of dates shown "dd-MM-yyyy".
grid::GridColumn dateColumn(QString title, QString field, double width);
// The hidden key of a report's rows.
grid::GridColumn keyColumn();

// The value of `key` in a report's query; empty when it has none.
QString queryValue(const api::Query &query, const QString &key);

} // namespace report_frame
