#include "app/helpers/design_studio/template_helper/pdf/pdf_table_styles.h"

#include "app/helpers/design_studio/template_helper/pdf/pdf_table_helper.h"
#include "app/helpers/template_helper/table_support.h"
#include "app/helpers/template_helper/template_helper.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace design_studio::table_styles {

TableStyles of(const TemplateWidgetModelV2 &node)
{
    TableStyles styles;
    const QList<TemplateWidgetModelV2> list =
        node.tableStyles.value_or(QList<TemplateWidgetModelV2>());
    const auto first = [&list](QStringView type, TemplateWidgetModelV2 &into) {
        const auto found = std::ranges::find_if(
            list, [type](const TemplateWidgetModelV2 &s) { return s.type == type; });
        if (found != list.end())
            into = *found;
    };
    first(u"headerStyle", styles.header);
    first(u"itemStyle", styles.item);
    first(u"footerStyle", styles.footer);
    return styles;
}

QColor colour(const std::optional<QString> &text, QColor absent)
{
    return templateColor(text, absent);
}

pdf::TextStyle textStyle(const std::optional<double> &fontSize,
                         const std::optional<QString> &colourText, const std::optional<bool> &bold)
{
    pdf::TextStyle style;
    style.size = fontSize.value_or(10);
    style.color = colour(colourText, Qt::black);
    style.bold = bold.value_or(false);
    return style;
}

RowColours::RowColours(const TemplateWidgetModelV2 &itemStyle)
    : m_first(colour(itemStyle.tableItemBgColor, transparent))
    , m_second(colour(itemStyle.tableItemBgColor2, transparent))
{
    if (itemStyle.tableItemColorMode == u"Odd Row"_s)
        m_mode = 1;
    else if (itemStyle.tableItemColorMode == u"Even Row"_s)
        m_mode = 2;
}

QColor RowColours::of(qsizetype rowNumber) const
{
    if (m_mode == 1)
        return rowNumber % 2 == 1 ? m_first : m_second;
    if (m_mode == 2)
        return rowNumber % 2 == 0 ? m_first : m_second;
    return m_first;
}

pdf::Decoration rowDecoration(const TemplateWidgetModelV2 &style, QColor fill,
                              const std::optional<QString> &borderColour, double defaultWidth)
{
    return rowDecoration(style, fill, colour(borderColour, Qt::black), defaultWidth);
}

pdf::Decoration rowDecoration(const TemplateWidgetModelV2 &style, QColor fill, QColor lineColour,
                              double defaultWidth)
{
    const pdf::BorderSide line{style.boarderWidth.value_or(defaultWidth), lineColour};
    const auto side = [&line](const std::optional<bool> &on) {
        return on.value_or(false) ? std::optional(line) : std::nullopt;
    };
    pdf::Decoration d;
    d.fill = fill;
    d.left = side(style.leftBorder);
    d.top = side(style.topBorder);
    d.right = side(style.rightBorder);
    d.bottom = side(style.bottomBorder);
    return d;
}

QMarginsF padding(const TemplateWidgetModelV2 &style)
{
    return {style.leftPadding.value_or(0), style.topPadding.value_or(0),
            style.rightPadding.value_or(0), style.bottomPadding.value_or(0)};
}

QMarginsF allSides(double value)
{
    return {value, value, value, value};
}

std::optional<pdf::BorderSide> grid(const TemplateWidgetModelV2 &node)
{
    if (node.showTableBorder == false)
        return std::nullopt;
    return pdf::BorderSide{node.boarderWidth.value_or(1), colour(node.borderColor, Qt::black)};
}

std::vector<pdf::ColumnWidth> columnWidths(const QList<TemplateWidgetModelV2> &columns)
{
    // A column the designer left without a width takes an equal share rather than none.
    std::vector<pdf::ColumnWidth> widths;
    for (const TemplateWidgetModelV2 &column : columns)
        widths.push_back(pdf::ColumnWidth::relative(std::max(column.width.value_or(1), 0.0)));
    return widths;
}

QString arabicFamily(const TemplateWidgetModelV2 &headerStyle, const QString &rightToLeftFamily)
{
    return headerStyle.isArabic.value_or(false) ? rightToLeftFamily : QString();
}

pdf::ElementPtr rightToLeft(const QString &content, pdf::TextStyle style, const QString &family,
                            pdf::TextAlign align)
{
    return legacy_pdf::rightToLeft(content, std::move(style), family, align);
}

pdf::ElementPtr cellStack(std::vector<pdf::ElementPtr> lines, pdf::CrossAxisAlignment placement)
{
    auto stack = pdf::column(std::move(lines));
    stack->mainAxisSize = pdf::MainAxisSize::min;
    stack->crossAxisAlignment = placement;
    return stack;
}

pdf::ElementPtr cellStack(std::vector<pdf::ElementPtr> lines,
                          const std::optional<QString> &placement)
{
    return cellStack(std::move(lines), PdfTableHelper::getCellPlacement(placement));
}

pdf::ElementPtr nothing()
{
    return pdf::sizedBox(0, 0);
}

pdf::ElementPtr blank(double height)
{
    return pdf::sizedBox(0, std::max(height, 0.0));
}

pdf::TableRow blankRow(qsizetype columns, double height)
{
    pdf::TableRow row;
    for (qsizetype i = 0; i < columns; ++i)
        row.cells.emplace_back(blank(height));
    return row;
}

pdf::TableRow headerRow(const TemplateWidgetModelV2 &node, const TableStyles &styles,
                        const QString &arabicFamily, ColumnAlign titleAlign,
                        ColumnAlign arabicAlign)
{
    const TemplateWidgetModelV2 &style = styles.header;
    const pdf::TextStyle text =
        textStyle(style.fontSize, style.tableHeaderTextColor, style.tableHeaderIsBold);
    const bool arabic = style.isArabic.value_or(false);
    pdf::TableRow row;
    row.decoration = rowDecoration(style, colour(style.tableHeaderBgColor, Qt::white),
                                   style.tableHeaderBorderColor);
    for (const TemplateWidgetModelV2 &column :
         node.children.value_or(QList<TemplateWidgetModelV2>())) {
        std::vector<pdf::ElementPtr> lines;
        lines.push_back(pdf::text(column.title.value_or(QString()), text,
                                  PdfTableHelper::getTextAlign(column.*titleAlign)));
        lines.push_back(arabic ? rightToLeft(column.titleArabic.value_or(QString()), text,
                                             arabicFamily,
                                             PdfTableHelper::getTextAlign(column.*arabicAlign))
                               : nothing());
        row.cells.emplace_back(cellStack(std::move(lines), column.tableHeaderTextAlign),
                               padding(style));
    }
    return row;
}

pdf::TableRow totalsRow(const TemplateWidgetModelV2 &node, const TableStyles &styles,
                        const std::function<QString(const QString &)> &text)
{
    const QList<TemplateWidgetModelV2> columns =
        node.children.value_or(QList<TemplateWidgetModelV2>());
    if (node.showTableFooter == false)
        return blankRow(columns.size(), 0);
    const TemplateWidgetModelV2 &style = styles.footer;
    const pdf::TextStyle textStyleOfRow =
        textStyle(style.fontSize, style.tableFooterTextColor, style.tableFooterIsBold);
    pdf::TableRow row;
    row.decoration = rowDecoration(style, colour(style.tableFooterBgColor, Qt::white),
                                   style.tableFooterBorderColor);
    for (const TemplateWidgetModelV2 &column : columns)
        row.cells.emplace_back(pdf::text(text(column.value.value_or(QString())), textStyleOfRow,
                                         PdfTableHelper::getTextAlign(column.tableFooterTextAlign)),
                               padding(style));
    return row;
}

ItemLook itemLookOf(const TemplateWidgetModelV2 &node, const QString &rightToLeftFamily)
{
    ItemLook look;
    look.styles = of(node);
    const TemplateWidgetModelV2 &item = look.styles.item;
    look.arabicFamily = arabicFamily(look.styles.header, rightToLeftFamily);
    look.item = textStyle(item.fontSize, item.tableItemTextColor, item.tableItemIsBold);
    look.small = textStyle(item.fontSize ? std::optional(*item.fontSize - 2) : std::optional(8.0),
                           item.tableItemTextColor, false);
    look.itemArabic = item.isArabic.value_or(false);
    return look;
}

} // namespace design_studio::table_styles
