#include "app/helpers/template_helper/table_support.h"
#include "app/helpers/template_helper/template_helper.h"
#include "app/helpers/template_helper/value_helper/get_values_purchase_vouher.h"

using namespace Qt::StringLiterals;

namespace legacy_pdf {

const TemplateWidgetModel *styleOfType(const TemplateWidgetModel &table, QStringView type)
{
    for (const TemplateWidgetModel &style : table.tableStyles)
        if (style.type == type)
            return &style;
    return nullptr;
}

QString arabicFamily(bool wanted, const QString &rightToLeftFamily)
{
    return wanted ? rightToLeftFamily : QString();
}

std::optional<pdf::BorderSide> side(const TemplateWidgetModel &style, bool on)
{
    if (!on)
        return std::nullopt;
    return pdf::BorderSide{style.boarderWidth.value_or(1),
                           templateColor(style.boarderColor, Qt::black)};
}

pdf::Decoration rowDecoration(const TemplateWidgetModel &style, QColor fill)
{
    pdf::Decoration d;
    d.fill = fill;
    d.left = side(style, style.leftBorder.value_or(false));
    d.top = side(style, style.topBorder.value_or(false));
    d.right = side(style, style.rightBorder.value_or(false));
    d.bottom = side(style, style.bottomBorder.value_or(false));
    return d;
}

QMarginsF allSides(double padding)
{
    return {padding, padding, padding, padding};
}

QMarginsF cellPadding(const TemplateWidgetModel &style)
{
    return allSides(style.topMargin.value_or(2));
}

pdf::ElementPtr rightToLeft(const QString &content, pdf::TextStyle style, const QString &family,
                            pdf::TextAlign align)
{
    if (!family.isEmpty())
        style.family = family;
    auto line = pdf::text(content, style, align);
    line->direction = Qt::RightToLeft;
    return line;
}

pdf::ElementPtr cellColumn(std::vector<pdf::ElementPtr> lines, const TemplateWidgetModel &column)
{
    auto stack = pdf::column(std::move(lines));
    stack->mainAxisSize = pdf::MainAxisSize::min;
    stack->crossAxisAlignment = PurchaseTemplateHelper::getTextAlign(
        column.xAlignment, PurchaseTemplateHelper::IsProduct{});
    return stack;
}

pdf::ElementPtr empty()
{
    return pdf::sizedBox(0, 0);
}

pdf::ElementPtr blank(double height)
{
    return pdf::sizedBox(0, std::max(height, 0.0));
}

pdf::TextStyle textStyle(const TemplateWidgetModel &style)
{
    pdf::TextStyle s;
    s.size = style.size.value_or(10);
    s.color = templateColor(style.color, Qt::black);
    s.bold = style.fullWidth.value_or(false);
    return s;
}

RowColours::RowColours(const TemplateWidgetModel &itemStyle)
    : m_first(templateColor(itemStyle.fillColor.value_or(transparent), {}))
    , m_second(templateColor(itemStyle.xAlignment.value_or(transparent), {}))
{
    if (itemStyle.yAlignment == u"Odd Row"_s)
        m_mode = 1;
    else if (itemStyle.yAlignment == u"Even Row"_s)
        m_mode = 2;
}

QColor RowColours::of(qsizetype n) const
{
    if (m_mode == 1)
        return n % 2 == 1 ? m_first : m_second;
    if (m_mode == 2)
        return n % 2 == 0 ? m_first : m_second;
    return m_first;
}

std::optional<pdf::BorderSide> grid(const TemplateWidgetModel &node)
{
    if (!node.fullWidth.value_or(false))
        return std::nullopt;
    return pdf::BorderSide{node.boarderWidth.value_or(1),
                           templateColor(node.boarderColor, Qt::black)};
}

bool isRoll(const QString &pageFormat)
{
    return pageFormat == u"Roll80"_s || pageFormat == u"Roll57"_s;
}

} // namespace legacy_pdf
