#include "app/helpers/template_helper/gst_summary.h"
#include "app/helpers/template_helper/main_alignment.h"
#include "app/helpers/template_helper/table_support.h"
#include "app/helpers/template_helper/template_helper.h"
#include "app/utils/decimal_sum.h"
#include "app/utils/formatting.h"
#include "app/utils/pdf/pdf_text.h"

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace gst_summary {

pdf::CrossAxisAlignment crossAlignment(const std::optional<QString> &word)
{
    if (word == u"Start"_s)
        return pdf::CrossAxisAlignment::start;
    if (word == u"End"_s)
        return pdf::CrossAxisAlignment::end;
    if (word == u"Stretch"_s)
        return pdf::CrossAxisAlignment::stretch;
    return pdf::CrossAxisAlignment::center;
}

pdf::TextAlign textAlignment(const std::optional<QString> &word)
{
    if (word == u"Left"_s)
        return pdf::TextAlign::left;
    if (word == u"Center"_s)
        return pdf::TextAlign::center;
    if (word == u"Right"_s)
        return pdf::TextAlign::right;
    if (word == u"Justify"_s)
        return pdf::TextAlign::justify;
    return pdf::TextAlign::none;
}

// A text in the title or value style. A style without a font name, or naming a font the session
// has not loaded, writes in the document's default font.
pdf::ElementPtr styledText(const QString &content, const TemplateWidgetModel &style)
{
    pdf::TextStyle s;
    if (style.size)
        s.size = *style.size;
    s.color = templateColor(style.color, Qt::black);
    s.bold = style.fullWidth.value_or(false);
    s.italic = style.style == u"Italic"_s;
    s.letterSpacing = style.topMargin.value_or(0);
    if (style.fillColor && *style.fillColor != u"Default"_s)
        s.family = legacy_pdf::loadedFontFamily(*style.fillColor);
    auto line = pdf::text(content, s, textAlignment(style.xAlignment));
    if (style.boarderColor && *style.boarderColor != u"LTR"_s)
        line->direction = Qt::RightToLeft;
    return line;
}

struct Group
{
    double rate = 0;
    std::vector<double> amounts;
};

} // namespace gst_summary

pdf::ElementPtr GetGstPwWidget::getGstSummary(const TemplateWidgetModel &node,
                                              const sale_model::TaxData &taxData)
{
    using namespace gst_summary;
    std::vector<Group> groups;
    for (const sale_model::TaxIdSummary &entry : taxData.taxIdSummary) {
        const double rate = entry.taxPercentage.value_or(0);
        auto found = std::find_if(groups.begin(), groups.end(),
                                  [rate](const Group &g) { return g.rate == rate; });
        if (found == groups.end())
            found = groups.insert(groups.end(), Group{rate, {}});
        found->amounts.push_back(entry.taxAmount.value_or(0));
    }

    static const TemplateWidgetModel noStyle;
    const TemplateWidgetModel *titleFound = legacy_pdf::styleOfType(node, u"titleStyle");
    const TemplateWidgetModel *valueFound = legacy_pdf::styleOfType(node, u"valueStyle");
    const TemplateWidgetModel &titleStyle = titleFound ? *titleFound : noStyle;
    const TemplateWidgetModel &valueStyle = valueFound ? *valueFound : noStyle;
    const QString titleSuffix = titleStyle.value.value_or(QString());
    const QString valueSuffix = valueStyle.value.value_or(QString());

    std::vector<pdf::ElementPtr> lines;
    const auto addLine = [&](const QString &title, double value) {
        auto line = pdf::row({styledText(title, titleStyle),
                              styledText(formatting::twoDecimals(value) + valueSuffix, valueStyle)},
                             TemplateHelper::getMainAlignment(valueStyle.xAlignment),
                             crossAlignment(valueStyle.yAlignment));
        lines.push_back(line);
    };
    for (const Group &group : groups) {
        const double total = decimal_sum::sum(group.amounts);
        if (taxData.taxTreatment == u"LGST"_s) {
            const QString half = formatting::plainNumber(group.rate / 2);
            addLine(u"SGST @"_s + half + u'%' + titleSuffix, total / 2);
            addLine(u"CGST @"_s + half + u'%' + titleSuffix, total / 2);
        } else if (taxData.taxTreatment == u"IGST"_s) {
            addLine(u"IGST @"_s + formatting::plainNumber(group.rate) + u'%', total);
        }
    }
    return pdf::column(std::move(lines), TemplateHelper::getMainAlignment(node.yAlignment),
                       crossAlignment(node.xAlignment));
}
