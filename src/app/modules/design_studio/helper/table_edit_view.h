#pragma once

#include "app/data/models/template_widget_model_v2.h"

#include <QList>
#include <QPointer>
#include <QString>

class CustomExpansionTile;
class QVBoxLayout;
class QWidget;
class StudioController;

namespace design_studio {

// The editors of a page template's item table ("table"), tax table ("taxTable") and GST
// breakup ("gstPercentageBreakup"), added under the panel's header; nothing for another type.
// Style edits go to the style node of the table that the section names; a table without that
// style shows the section's defaults and drops its edits.
void addTableControls(QVBoxLayout *column, const TemplateWidgetModelV2 &node,
                      StudioController *studio);

// Whether the studio remembers the section of `title` in the panel of `nodeId` as open: a
// rebuilt panel opens the sections the user had open.
bool sectionOpen(const QString &nodeId, const QString &title);

// The parts the page table's and the receipt table's panels share.
namespace edit_view {

struct Writer;

// The insets of a section of the panel, narrower than a form's.
void narrowSection(CustomExpansionTile *tile);
// A collapsible section of `nodeId`'s panel that the studio remembers open or closed.
QWidget *section(const QString &nodeId, const QString &title, QList<QWidget *> children);
// The first style node of `key` ("headerStyle", "itemStyle", ...) in `table`, or null.
const TemplateWidgetModelV2 *styleOf(const TemplateWidgetModelV2 &table, const QString &key);
// One field per column ("footer0", ...), captioned with the column's title, editing the footer
// cell at the column's place; a column without its cell gets one when its footer is first typed.
// Nothing is written while the table has no footer row.
QList<QWidget *> footerFields(const TemplateWidgetModelV2 &table, const Writer &writer);
// "Add New Heading" ("addHeading"), at the right of its row: the dialog "Add new Head" with the
// new column's "Title"; "Add" appends the column and its footer cell at the column's place,
// anything else adds nothing.
QWidget *addHeadingButton(QPointer<StudioController> studio, const QString &tableId);
// "Remove" of a column card ("removeColumn"): asks "Do you really want to delete?"; "Yes" takes
// the column out of the table (from a heading group too) with its footer cell and builds the
// panel anew.
QWidget *removeColumnButton(QPointer<StudioController> studio, const QString &tableId,
                            const QString &columnId);

} // namespace edit_view

} // namespace design_studio
