#include "app/helpers/template_helper/gst_summary.h"

#include "app/helpers/design_studio/template_helper/pdf/node_pieces.h"
#include "app/helpers/design_studio/template_helper/pdf/render_rules.h"
#include "app/helpers/template_helper/main_alignment.h"
#include "app/helpers/template_helper/template_helper.h"
#include "app/utils/pdf/pdf_text.h"

using namespace Qt::StringLiterals;

namespace gst_summary {

// A text in the title or value style: `fillColor` names its font (a font the snapshot has not
// loaded prints in the document's default), `fullWidth` makes it bold, `style` "Italic" slants
// it, `topMargin` spaces its letters, `xAlignment` aligns it and `boarderColor` gives the
// direction.
pdf::ElementPtr styledText(const QString &content, const TemplateWidgetModel &style,
                           const design_studio::RenderAssets &assets)
{
    pdf::TextStyle s;
    if (style.size)
        s.size = *style.size;
    s.color = templateColor(style.color, Qt::black);
    s.bold = style.fullWidth.value_or(false);
    s.italic = style.style == u"Italic"_s;
    s.letterSpacing = style.topMargin.value_or(0);
    if (style.fillColor && *style.fillColor != u"Default"_s)
        s.family = assets.fontFamily(style.fillColor);
    auto line = pdf::text(content, s, design_studio::textAlign(style.xAlignment));
    line->direction = design_studio::textDirection(style.boarderColor);
    return line;
}

} // namespace gst_summary

pdf::ElementPtr GetGstPwWidget::getGstSummary(const TemplateWidgetModel &node,
                                              const sale_model::TaxData &taxData,
                                              const design_studio::RenderAssets &assets)
{
    using design_studio::crossAlignment;
    using gst_summary::styledText;
    const TemplateWidgetModel &titleStyle =
        design_studio::render_rules::breakupStyle(node, u"titleStyle");
    const TemplateWidgetModel &valueStyle =
        design_studio::render_rules::breakupStyle(node, u"valueStyle");
    return design_studio::gstBreakup(
        taxData, titleStyle.value.value_or(QString()), valueStyle.value.value_or(QString()),
        [&](const QString &caption) { return styledText(caption, titleStyle, assets); },
        [&](const QString &amount) { return styledText(amount, valueStyle, assets); },
        {TemplateHelper::getMainAlignment(valueStyle.xAlignment),
         crossAlignment(valueStyle.yAlignment), TemplateHelper::getMainAlignment(node.yAlignment),
         crossAlignment(node.xAlignment)});
}
