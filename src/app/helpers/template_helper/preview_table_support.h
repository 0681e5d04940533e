#pragma once

// The machinery of every table of the legacy designer's preview (items of a sale or purchase,
// the lines of a voucher): the three style nodes and their defaults, header, line and footer
// rows with their edges and fills, column widths and the grid. Internal to the template engine.

#include "app/data/models/template_widget_model.h"
#include "app/helpers/template_helper/preview_node_renderer.h"
#include "app/utils/pdf/pdf_layout.h"
#include "app/utils/pdf/pdf_table.h"
#include "app/utils/pdf/pdf_text.h"

#include <QMarginsF>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace legacy_preview_tables {

using TemplateHelper::PreviewAssets;

inline constexpr double headerPaddingAbsent = 10;
inline constexpr double itemPaddingAbsent = 2;
inline constexpr double footerPaddingAbsent = 2;

// The header, item and footer styles: blank nodes (every default) unless the table has style
// nodes, then the first of each type; and the text styles they give.
struct PreviewStyles
{
    TemplateWidgetModel header;
    TemplateWidgetModel item;
    TemplateWidgetModel footer;
    pdf::TextStyle headerText;
    pdf::TextStyle itemText;
    pdf::TextStyle smallText; // the lines under an item's name: 2 smaller, never bold
    pdf::TextStyle footerText;
    QString rightToLeftFamily;
};

// The table's styles, recorded for the summary drawn after it in the same preview.
PreviewStyles previewStyles(const TemplateWidgetModel &node, const PreviewAssets &assets);

// Columns by their `width` shares; the grid in `boarderColor` and `boarderWidth` when
// `fullWidth` ("Show Border") is set.
std::shared_ptr<pdf::Table> previewTable(const TemplateWidgetModel &node,
                                         const PreviewAssets &assets);

QMarginsF cellPadding(const TemplateWidgetModel &style, double absent);
// A column's `xAlignment` as the alignment of its texts.
pdf::TextAlign textAlignOf(const TemplateWidgetModel &column);

// Each column's title, and its `title2` right to left under it when the header asks for Arabic.
pdf::TableRow headerRow(const TemplateWidgetModel &node, const PreviewStyles &styles,
                        const PreviewAssets &assets);

// Line row `rowNumber` (from 1 on every page) in the item style's pattern colour and edges, each
// cell the lines `cell` gives for its column, placed by the column's `xAlignment`.
using CellLines = std::function<std::vector<pdf::ElementPtr>(const TemplateWidgetModel &column)>;
pdf::TableRow itemRow(const TemplateWidgetModel &node, const PreviewStyles &styles,
                      qsizetype rowNumber, const PreviewAssets &assets, const CellLines &cell);

// Each column's `text(value)` in the footer style.
pdf::TableRow footerRow(const TemplateWidgetModel &node, const PreviewStyles &styles,
                        const std::function<QString(const QString &)> &text,
                        const PreviewAssets &assets);

} // namespace legacy_preview_tables
