#pragma once

#include "app/data/models/template_widget_model.h"

#include <QList>
#include <QString>

#include <functional>

class LegacyDesignController;
class QVBoxLayout;
class QWidget;

// The version-1 designer's panels of item tables and the GST breakup, and the editors of a
// table's columns: each control writes its version-1 key of the table, of a style node in it,
// of a column or of a footer cell, in the designer's copy.
namespace invoice_studio {

// The sections of a page template's item table: "Heading" (a column editor per column, which a
// handle drags to another place with its footer cell, and "Add New Heading"), "Table Style"
// (the table's border and the header, item and footer styles) and "Footer" (the text under
// each column).
void addPageTableSections(QVBoxLayout *column, const TemplateWidgetModel &table,
                          LegacyDesignController *designer);
// The GST breakup's alignments and the text styles of its rate headings and values.
void addGstBreakupSections(QVBoxLayout *column, const TemplateWidgetModel &breakup,
                           LegacyDesignController *designer);
// The same sections for a receipt's item table, its styles the printer's; the columns' widths
// are warned of while they do not fill the receipt line.
void addReceiptTableSections(QVBoxLayout *column, const TemplateWidgetModel &table,
                             LegacyDesignController *designer);

// The editor of a column ("tbHead") of the table `tableId`, or of a heading group ("tablerow")
// with its columns; none for another type. `onTitle` stores the typed heading; `isArabic` adds
// the Arabic heading. A page column's alignment is `xAlignment` and its width `width`; a
// receipt column's alignment is `color` and its width `flex`, whole twelfths of the line
// (`onWidth` runs after each typed width).
QWidget *getWidgetTableEdit(const TemplateWidgetModel &column, LegacyDesignController *designer,
                            const QString &tableId, std::function<void(const QString &)> onTitle,
                            bool isArabic);
QWidget *getPosWidgetTableEdit(const TemplateWidgetModel &column, LegacyDesignController *designer,
                               const QString &tableId, std::function<void(const QString &)> onTitle,
                               bool isArabic, std::function<void()> onWidth = {});

// Takes the column of `columnId` out of the table `tableId` with the footer cell at its place,
// then builds the panel and the views again.
void removeWidgetTableById(LegacyDesignController *designer, const QString &tableId,
                           const QString &columnId);

} // namespace invoice_studio
