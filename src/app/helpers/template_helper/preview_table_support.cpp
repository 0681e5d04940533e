#include "app/helpers/template_helper/preview_table_support.h"

#include "app/helpers/design_studio/template_helper/pdf/pdf_table_helper.h"
#include "app/helpers/design_studio/template_helper/pdf/pdf_table_styles.h"
#include "app/helpers/design_studio/template_helper/screen/screen_table_pieces.h"
#include "app/helpers/template_helper/table_support.h"
#include "app/helpers/template_helper/template_helper.h"

using namespace Qt::StringLiterals;

namespace legacy_preview_tables {

namespace {

// The designer's unset colours: white texts on the header and footer, opaque white row fills.
const QString designerWhite = u"0x00ffffff"_s;

pdf::TextStyle styleOf(const TemplateWidgetModel &style, QColor colour)
{
    pdf::TextStyle text;
    text.size = style.size.value_or(10);
    text.color = colour;
    text.bold = style.fullWidth.value_or(false);
    return text;
}

std::optional<pdf::BorderSide> edge(const std::optional<bool> &flag, double width, QColor colour)
{
    if (!flag.value_or(false))
        return std::nullopt;
    return pdf::BorderSide{width, colour};
}

// The edges a style switches on, in its `boarderColor` and `boarderWidth`.
pdf::Decoration rowFrame(const TemplateWidgetModel &style, QColor fill, const PreviewAssets &assets)
{
    const QColor colour = assets.colour(style.boarderColor, Qt::black);
    const double width = style.boarderWidth.value_or(1);
    pdf::Decoration frame;
    frame.fill = fill;
    frame.top = edge(style.topBorder, width, colour);
    frame.right = edge(style.rightBorder, width, colour);
    frame.bottom = edge(style.bottomBorder, width, colour);
    frame.left = edge(style.leftBorder, width, colour);
    return frame;
}

} // namespace

PreviewStyles previewStyles(const TemplateWidgetModel &node, const PreviewAssets &assets)
{
    PreviewStyles styles;
    if (!node.tableStyles.isEmpty()) {
        // A list without one of the three (the designer always writes all three) leaves that one
        // blank.
        for (const auto &[type, style] :
             {std::pair{u"headerStyle", &styles.header}, std::pair{u"itemStyle", &styles.item},
              std::pair{u"footerStyle", &styles.footer}})
            if (const TemplateWidgetModel *found = legacy_pdf::styleOfType(node, type))
                *style = *found;
    }
    sharedTableStyles().record(styles.header, styles.item);
    styles.headerText =
        styleOf(styles.header, assets.colour(styles.header.color.value_or(designerWhite), {}));
    styles.itemText = styleOf(styles.item, assets.colour(styles.item.color, Qt::black));
    styles.smallText = styles.itemText;
    styles.smallText.size = styles.item.size ? *styles.item.size - 2 : 8;
    styles.smallText.bold = false;
    styles.footerText =
        styleOf(styles.footer, assets.colour(styles.footer.color.value_or(designerWhite), {}));
    styles.rightToLeftFamily = assets.render.rightToLeftFamily();
    return styles;
}

std::shared_ptr<pdf::Table> previewTable(const TemplateWidgetModel &node,
                                         const PreviewAssets &assets)
{
    auto table = std::make_shared<pdf::Table>();
    // A column without a share (the designer always gives one) takes an even one.
    for (const TemplateWidgetModel &column : node.children)
        table->columnWidths.push_back(pdf::ColumnWidth::relative(column.width.value_or(1)));
    if (node.fullWidth.value_or(false))
        table->lines = pdf::BorderSide{node.boarderWidth.value_or(1),
                                       assets.colour(node.boarderColor, Qt::black)};
    return table;
}

QMarginsF cellPadding(const TemplateWidgetModel &style, double absent)
{
    return design_studio::table_styles::allSides(style.topMargin.value_or(absent));
}

pdf::TextAlign textAlignOf(const TemplateWidgetModel &column)
{
    return design_studio::PdfTableHelper::getTextAlign(column.xAlignment);
}

pdf::TableRow headerRow(const TemplateWidgetModel &node, const PreviewStyles &styles,
                        const PreviewAssets &assets)
{
    using design_studio::table_styles::cellStack;
    using design_studio::table_styles::nothing;
    const TemplateWidgetModel &style = styles.header;
    // The right-to-left line keeps the header's size and weight but not its white.
    pdf::TextStyle arabic = styles.headerText;
    arabic.color = assets.colour(style.color, Qt::black);
    pdf::TableRow row;
    row.decoration = rowFrame(style, assets.colour(style.fillColor, Qt::white), assets);
    for (const TemplateWidgetModel &column : node.children) {
        const pdf::TextAlign align = textAlignOf(column);
        std::vector<pdf::ElementPtr> lines{
            pdf::text(column.title.value_or(QString()), styles.headerText, align)};
        lines.push_back(
            style.isArabic.value_or(false)
                ? design_studio::table_styles::rightToLeft(column.title2.value_or(QString()),
                                                           arabic, styles.rightToLeftFamily, align)
                : nothing());
        row.cells.emplace_back(cellStack(std::move(lines), column.xAlignment),
                               cellPadding(style, headerPaddingAbsent));
    }
    return row;
}

pdf::TableRow itemRow(const TemplateWidgetModel &node, const PreviewStyles &styles,
                      qsizetype rowNumber, const PreviewAssets &assets, const CellLines &cell)
{
    const TemplateWidgetModel &style = styles.item;
    const QString first = style.fillColor.value_or(legacy_pdf::transparent);
    const QString second = style.xAlignment.value_or(legacy_pdf::transparent);
    pdf::TableRow row;
    row.decoration = rowFrame(style,
                              assets.colour(design_studio::screen_tables::patternColour(
                                                style.yAlignment, rowNumber, first, second),
                                            {}),
                              assets);
    // The designer draws an item row's left edge a point wide, in white unless coloured.
    if (row.decoration.left)
        row.decoration.left = pdf::BorderSide{
            1, assets.colour(style.boarderColor.value_or(legacy_pdf::transparent), {})};
    for (const TemplateWidgetModel &column : node.children)
        row.cells.emplace_back(
            design_studio::table_styles::cellStack(cell(column), column.xAlignment),
            cellPadding(style, itemPaddingAbsent));
    return row;
}

pdf::TableRow footerRow(const TemplateWidgetModel &node, const PreviewStyles &styles,
                        const std::function<QString(const QString &)> &text,
                        const PreviewAssets &assets)
{
    const TemplateWidgetModel &style = styles.footer;
    pdf::TableRow row;
    row.decoration = rowFrame(style, assets.colour(style.fillColor, Qt::white), assets);
    for (const TemplateWidgetModel &column : node.children)
        row.cells.emplace_back(design_studio::table_styles::cellStack(
                                   {pdf::text(text(column.value.value_or(QString())),
                                              styles.footerText, textAlignOf(column))},
                                   column.xAlignment),
                               cellPadding(style, footerPaddingAbsent));
    return row;
}

} // namespace legacy_preview_tables
