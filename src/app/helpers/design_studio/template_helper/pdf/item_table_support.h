#pragma once

// What the voucher, job-sheet and kitchen-ticket tables of version-2 templates share: their style
// nodes, row colours and frames, and the lines of a cell. Internal to those tables.

#include "app/data/models/template_widget_model_v2.h"
#include "app/helpers/design_studio/template_helper/pdf/page_format.h"
#include "app/utils/pdf/pdf_layout.h"
#include "app/utils/pdf/pdf_table.h"
#include "app/utils/pdf/pdf_text.h"

#include <QColor>
#include <QMarginsF>
#include <QString>

#include <optional>
#include <vector>

namespace design_studio::item_table {

// The header, item and footer style nodes of a table: the first of each type. A table without
// style nodes, or without one of the three, takes a blank node, every default in force.
struct Styles
{
    TemplateWidgetModelV2 header;
    TemplateWidgetModelV2 item;
    TemplateWidgetModelV2 footer;
};
Styles stylesOf(const TemplateWidgetModelV2 &node);

// A colour text of a template; `absent` when it is missing or unreadable.
QColor colourOf(const std::optional<QString> &text, QColor absent);

// The sides a style switches on (only a flag that is true draws), in one colour and width.
pdf::Decoration frame(const TemplateWidgetModelV2 &style, QColor fill,
                      const std::optional<QString> &borderColour);
// The four side paddings of a style, 0 each when absent.
QMarginsF sidePaddings(const TemplateWidgetModelV2 &style);

// Row backgrounds: the first colour on every row, or alternating from row 1 of each page
// ("Odd Row": odd rows the first colour; "Even Row": even rows the first colour).
class RowColours
{
public:
    RowColours(const std::optional<QString> &first, const std::optional<QString> &second,
               const std::optional<QString> &mode);
    QColor of(qsizetype rowNumber) const;

private:
    int m_mode = 0;
    QColor m_first;
    QColor m_second;
};

// The family of the loaded template font "Arabic Iran Sans Web" when the header asks for it,
// else the writer's default font (empty).
QString arabicFamily(bool wanted);

pdf::TextStyle textStyle(const std::optional<double> &fontSize, QColor colour, bool bold);
pdf::ElementPtr rightToLeft(const QString &content, pdf::TextStyle style, const QString &family,
                            pdf::TextAlign align);
// A cell's lines, one under another, placed across the cell.
pdf::ElementPtr cellLines(std::vector<pdf::ElementPtr> lines, pdf::CrossAxisAlignment placement);
pdf::ElementPtr nothing();

// The outer and inner lines of a table in the node's colour and width.
pdf::BorderSide gridLines(const TemplateWidgetModelV2 &node);
std::vector<pdf::ColumnWidth> columnWidths(const QList<TemplateWidgetModelV2> &columns);

// The slice of `all` a page shows: everything on a roll, else `perPage` entries from page
// `pageNo` on.
template<typename T>
QList<T> pageSlice(const QList<T> &all, int pageNo, int perPage, const QString &pageFormat)
{
    if (isRollFormat(pageFormat))
        return all;
    if (perPage < 1 || pageNo < 0)
        return {};
    return all.mid(qsizetype(pageNo) * perPage, perPage);
}

} // namespace design_studio::item_table
