#include "app/helpers/design_studio/template_helper/pdf/item_table_support.h"

#include "app/helpers/template_helper/table_support.h"
#include "app/helpers/template_helper/template_helper.h"

using namespace Qt::StringLiterals;

namespace design_studio::item_table {

Styles stylesOf(const TemplateWidgetModelV2 &node)
{
    Styles styles;
    bool header = false, item = false, footer = false;
    for (const TemplateWidgetModelV2 &style :
         node.tableStyles.value_or(QList<TemplateWidgetModelV2>())) {
        if (!header && style.type == u"headerStyle"_s) {
            styles.header = style;
            header = true;
        } else if (!item && style.type == u"itemStyle"_s) {
            styles.item = style;
            item = true;
        } else if (!footer && style.type == u"footerStyle"_s) {
            styles.footer = style;
            footer = true;
        }
    }
    return styles;
}

QColor colourOf(const std::optional<QString> &text, QColor absent)
{
    return templateColor(text, absent);
}

pdf::Decoration frame(const TemplateWidgetModelV2 &style, QColor fill,
                      const std::optional<QString> &borderColour)
{
    const pdf::BorderSide line{style.boarderWidth.value_or(1), colourOf(borderColour, Qt::black)};
    auto sideIf = [&](const std::optional<bool> &on) {
        return on.value_or(false) ? std::optional(line) : std::nullopt;
    };
    pdf::Decoration d;
    d.fill = fill;
    d.left = sideIf(style.leftBorder);
    d.top = sideIf(style.topBorder);
    d.right = sideIf(style.rightBorder);
    d.bottom = sideIf(style.bottomBorder);
    return d;
}

QMarginsF sidePaddings(const TemplateWidgetModelV2 &style)
{
    return {style.leftPadding.value_or(0), style.topPadding.value_or(0),
            style.rightPadding.value_or(0), style.bottomPadding.value_or(0)};
}

RowColours::RowColours(const std::optional<QString> &first, const std::optional<QString> &second,
                       const std::optional<QString> &mode)
    : m_first(colourOf(first.value_or(legacy_pdf::transparent), {}))
    , m_second(colourOf(second.value_or(legacy_pdf::transparent), {}))
{
    if (mode == u"Odd Row"_s)
        m_mode = 1;
    else if (mode == u"Even Row"_s)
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

QString arabicFamily(bool wanted)
{
    return legacy_pdf::arabicFamily(wanted);
}

pdf::TextStyle textStyle(const std::optional<double> &fontSize, QColor colour, bool bold)
{
    pdf::TextStyle s;
    s.size = fontSize.value_or(10);
    s.color = colour;
    s.bold = bold;
    return s;
}

pdf::ElementPtr rightToLeft(const QString &content, pdf::TextStyle style, const QString &family,
                            pdf::TextAlign align)
{
    return legacy_pdf::rightToLeft(content, std::move(style), family, align);
}

pdf::ElementPtr cellLines(std::vector<pdf::ElementPtr> lines, pdf::CrossAxisAlignment placement)
{
    auto stack = pdf::column(std::move(lines));
    stack->mainAxisSize = pdf::MainAxisSize::min;
    stack->crossAxisAlignment = placement;
    return stack;
}

pdf::ElementPtr nothing()
{
    return legacy_pdf::empty();
}

pdf::BorderSide gridLines(const TemplateWidgetModelV2 &node)
{
    return {node.boarderWidth.value_or(1), colourOf(node.borderColor, Qt::black)};
}

std::vector<pdf::ColumnWidth> columnWidths(const QList<TemplateWidgetModelV2> &columns)
{
    std::vector<pdf::ColumnWidth> widths;
    for (const TemplateWidgetModelV2 &column : columns) {
        // A column without a width (or a useless one) takes an even share.
        const double w = column.width.value_or(1);
        widths.push_back(pdf::ColumnWidth::relative(w > 0 ? w : 1));
    }
    return widths;
}

} // namespace design_studio::item_table
