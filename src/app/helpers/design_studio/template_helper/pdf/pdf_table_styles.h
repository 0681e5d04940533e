#pragma once

// What the version-2 item tables share: the style nodes of a table, row fills and frames,
// paddings, text styles, the right-to-left font, and the header and totals rows built from them.

#include "app/data/models/template_widget_model_v2.h"
#include "app/utils/pdf/pdf_layout.h"
#include "app/utils/pdf/pdf_table.h"
#include "app/utils/pdf/pdf_text.h"

#include <QColor>
#include <QMarginsF>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace design_studio::table_styles {

// The header, item and footer styles of a table node: the first style node of each type. One
// missing (an empty list, or a list the designer did not finish) stands in blank, so every
// default applies and its row has no frame.
struct TableStyles
{
    TemplateWidgetModelV2 header;
    TemplateWidgetModelV2 item;
    TemplateWidgetModelV2 footer;
};
TableStyles of(const TemplateWidgetModelV2 &node);

// A colour text of a template; `absent` when it is missing or not a colour.
QColor colour(const std::optional<QString> &text, QColor absent);
inline const QColor transparent = QColor(255, 255, 255, 0);

pdf::TextStyle textStyle(const std::optional<double> &fontSize,
                         const std::optional<QString> &colourText, const std::optional<bool> &bold);

// Item row fills: the first colour on every row, or alternating by row number (from 1 on every
// page) for "Odd Row" and "Even Row".
class RowColours
{
public:
    explicit RowColours(const TemplateWidgetModelV2 &itemStyle);
    QColor of(qsizetype rowNumber) const;

private:
    int m_mode = 0;
    QColor m_first;
    QColor m_second;
};

// A row's fill and the frame sides its style switches on, in `borderColour` and the style's
// `boarderWidth` (`defaultWidth` when it has none).
pdf::Decoration rowDecoration(const TemplateWidgetModelV2 &style, QColor fill,
                              const std::optional<QString> &borderColour, double defaultWidth = 1);
// The same with the line's colour already resolved (the screen preview reads colours through
// its own assets).
pdf::Decoration rowDecoration(const TemplateWidgetModelV2 &style, QColor fill, QColor lineColour,
                              double defaultWidth = 1);
// The style's four paddings.
QMarginsF padding(const TemplateWidgetModelV2 &style);
QMarginsF allSides(double value);

// The table's grid in the node's `borderColor` and `boarderWidth`; none only when
// `showTableBorder` is false.
std::optional<pdf::BorderSide> grid(const TemplateWidgetModelV2 &node);
std::vector<pdf::ColumnWidth> columnWidths(const QList<TemplateWidgetModelV2> &columns);

// The document's right-to-left family (from its snapshot) when the header asks for Arabic, else
// the writer's default (empty).
QString arabicFamily(const TemplateWidgetModelV2 &headerStyle, const QString &rightToLeftFamily);
pdf::ElementPtr rightToLeft(const QString &content, pdf::TextStyle style, const QString &family,
                            pdf::TextAlign align);

// A cell's lines one under another, placed across the cell by an alignment word.
pdf::ElementPtr cellStack(std::vector<pdf::ElementPtr> lines,
                          const std::optional<QString> &placement);
pdf::ElementPtr cellStack(std::vector<pdf::ElementPtr> lines, pdf::CrossAxisAlignment placement);
// An empty element; with a height, an empty box that high (none below zero).
pdf::ElementPtr nothing();
pdf::ElementPtr blank(double height);
// A row of one empty box per column, all `height` high, without decoration.
pdf::TableRow blankRow(qsizetype columns, double height);

// The header row: per column its title (aligned by the column's `titleAlign` field) and, when the
// header style asks for Arabic, `titleArabic` right to left; content placed by the column's
// `tableHeaderTextAlign`.
using ColumnAlign = std::optional<QString> TemplateWidgetModelV2::*;
pdf::TableRow headerRow(const TemplateWidgetModelV2 &node, const TableStyles &styles,
                        const QString &arabicFamily, ColumnAlign titleAlign,
                        ColumnAlign arabicAlign);

// The totals row: per column `text(column value)`, aligned by `tableFooterTextAlign`, in the
// footer style; an empty row of no height when the node's `showTableFooter` is false.
pdf::TableRow totalsRow(const TemplateWidgetModelV2 &node, const TableStyles &styles,
                        const std::function<QString(const QString &)> &text);

// How an item table's rows read: the styles, the Arabic family of the header, the item text and
// the smaller text of the lines under an item's name (two points smaller, never bold).
struct ItemLook
{
    TableStyles styles;
    QString arabicFamily;
    pdf::TextStyle item;
    pdf::TextStyle small;
    bool itemArabic = false;
};
ItemLook itemLookOf(const TemplateWidgetModelV2 &node, const QString &rightToLeftFamily);

} // namespace design_studio::table_styles
