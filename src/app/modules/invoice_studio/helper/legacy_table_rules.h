#pragma once

#include "app/data/models/template_widget_model.h"

#include <QList>
#include <QString>

#include <optional>

// What the version-1 designer's table editors do to a table node, apart from any screen: its
// columns and the footer cells paired with them, its style nodes, the receipt line's widths and
// the printer flags a receipt node is written with.
namespace invoice_studio {

// The first style node of `key` ("headerStyle", "itemStyle", "footerStyle", "titleStyle",
// "valueStyle") in the node's styles, or null.
const TemplateWidgetModel *styleOf(const TemplateWidgetModel &node, const QString &key);
TemplateWidgetModel *styleOf(TemplateWidgetModel &node, const QString &key);

// A footer cell as the designer makes one: a fresh id, an empty title, a text.
TemplateWidgetModel newFooterCell();
// The footer cell under column `index`, made (with the ones before it) when the table has none
// there yet.
TemplateWidgetModel &footerCellAt(TemplateWidgetModel &table, qsizetype index);
// Appends `column` with `cell` at the column's place in the footer: a spare cell beyond the
// columns moves one on rather than being taken for the new column.
void addTableColumn(TemplateWidgetModel &table, TemplateWidgetModel column,
                    TemplateWidgetModel cell);
// Takes the column of `columnId` out of the table with the footer cell at its place; a column of
// a heading group goes alone. False when there is no such column.
bool removeTableColumn(TemplateWidgetModel &table, const QString &columnId);
// Moves the column at `from` into the gap `slot` (counted before the move) with its footer cell.
void moveTableColumn(TemplateWidgetModel &table, qsizetype from, qsizetype slot);

// A receipt line is 12 units: what a table's columns take of it, each its `flex` (1 unset).
qint64 receiptWidthTotal(const TemplateWidgetModel &table);
// The total of the first receipt table under `nodes` whose columns do not fill a line.
std::optional<qint64> receiptWidthMismatch(const QList<TemplateWidgetModel> &nodes);
// The warning shown while a table's widths do not add up to a line.
QString receiptWidthWarning(qint64 total);

// The printer flags of a receipt node and of a table's style nodes written false where unset:
// the stored format reads a missing flag as on, so an unticked box would print underlined,
// reversed and turned after a save. Under the node too.
void settleReceiptFlags(TemplateWidgetModel &node);

} // namespace invoice_studio
