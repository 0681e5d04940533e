#include "app/helpers/template_helper/preview_node_renderer.h"

#include "app/helpers/design_studio/template_helper/pdf/node_pieces.h"
#include "app/helpers/design_studio/template_helper/pdf/render_rules.h"
#include "app/helpers/design_studio/template_helper/screen/screen_helper.h"
#include "app/helpers/template_helper/invoice_controller.h"
#include "app/helpers/template_helper/main_alignment.h"
#include "app/helpers/template_helper/preview_tables.h"
#include "app/helpers/template_helper/template_helper.h"
#include "app/helpers/template_helper/value_helper/get_values_purchase_vouher.h"

#include <array>

using namespace Qt::StringLiterals;
using namespace design_studio;

namespace legacy_preview_nodes {

using Node = TemplateWidgetModel;
using TemplateHelper::PreviewAssets;
using TemplateHelper::previewTextSize;

// The designer's fonts the preview has a family for, by the family getPreviewFont names.
struct PreviewFont
{
    QString family;
    QString templateFont;
};
const std::array<PreviewFont, 4> previewFonts{{
    {u"TitanOne"_s, u"TitanOne Regular"_s},
    {u"UbuntuMono"_s, u"UbuntuMono"_s},
    {u"Prata"_s, u"Prata-Regular"_s},
    {u"ArabicIranSansWeb"_s, u"Arabic Iran Sans Web"_s},
}};

QString templateFontOf(const QString &family)
{
    for (const PreviewFont &font : previewFonts)
        if (font.family == family)
            return font.templateFont;
    return previewFonts.front().templateFont;
}

// The loaded font a text's font name shows in; none for the default font.
std::optional<QString> shownFont(const std::optional<QString> &name)
{
    if (!name || *name == u"Default"_s)
        return std::nullopt;
    return templateFontOf(TemplateHelper::getPreviewFont(*name));
}

bool hasValue(const Node &node)
{
    return node.value && !node.value->isEmpty();
}

QString resolved(const Node &node, const TemplateDocument &document, const RenderPage &page,
                 const PreviewAssets &assets)
{
    return TemplateHelper::getValue(assets.render.values, node.value.value_or(QString()), page.type,
                                    document);
}

pdf::ElementPtr firstChild(const Node &node, const TemplateDocument &document,
                           const RenderPage &page, const PreviewAssets &assets)
{
    if (node.children.isEmpty())
        return emptyElement();
    return TemplateHelper::getPreviewWidgetFromJson(node.children.first(), document, page, assets);
}

bool isLastPage(const RenderPage &page)
{
    return page.pageIndex + 1 == page.pageCount;
}

// The style a text and a price code share: `color`, `Size`, bold by `fullWidth`, slanted by
// `yAlignment` "Italic", letters spaced by `topMargin`.
pdf::TextStyle textStyleOf(const Node &node, const PreviewAssets &assets)
{
    pdf::TextStyle style;
    style.size = node.size.value_or(previewTextSize);
    style.bold = node.fullWidth.value_or(false);
    style.italic = node.yAlignment == u"Italic"_s;
    style.letterSpacing = node.topMargin.value_or(0);
    style.color = assets.colour(node.color, Qt::black);
    return style;
}

pdf::ElementPtr textNode(const Node &node, const TemplateDocument &document, const RenderPage &page,
                         const PreviewAssets &assets)
{
    const QString content =
        hasValue(node) ? resolved(node, document, page, assets) : node.title.value_or(QString());
    pdf::TextStyle style = textStyleOf(node, assets);
    style.family = assets.fontFamily(node.fillColor);
    return TemplateHelper::lightingLegacy(
        pdf::text(content, style, TemplateHelper::getPreviewTextAlignment(node.xAlignment)), node);
}

pdf::ElementPtr flex(const Node &node, const TemplateDocument &document, const RenderPage &page,
                     const PreviewAssets &assets, bool isRow)
{
    std::vector<pdf::ElementPtr> children;
    children.reserve(size_t(node.children.size()));
    for (const Node &child : node.children)
        children.push_back(TemplateHelper::getPreviewWidgetFromJson(child, document, page, assets));
    const std::optional<QString> &main = isRow ? node.xAlignment : node.yAlignment;
    const std::optional<QString> &cross = isRow ? node.yAlignment : node.xAlignment;
    auto element =
        isRow ? pdf::row(std::move(children), TemplateHelper::getPreviewMainAlignment(main),
                         crossAlignment(cross))
              : pdf::column(std::move(children), TemplateHelper::getPreviewMainAlignment(main),
                            crossAlignment(cross));
    return TemplateHelper::lightingLegacy(element, node);
}

pdf::ElementPtr container(const Node &node, const TemplateDocument &document,
                          const RenderPage &page, const PreviewAssets &assets)
{
    auto box = containerBox(node, assets.colour(node.fillColor, QColor()),
                            assets.colour(node.color, Qt::black), false, BorderMedium::screen);
    box->child = firstChild(node, document, page, assets);
    return TemplateHelper::lightingLegacy(box, node);
}

pdf::ElementPtr flexible(const Node &node, const TemplateDocument &document, const RenderPage &page,
                         const PreviewAssets &assets)
{
    int factor = int(node.flex.value_or(1));
    if (isLastPage(page)) {
        // A tax table of a document without GST keeps no share of the page.
        factor = node.children.isEmpty()
                     ? 0
                     : render_rules::flexFactor(node.children.first().type == u"taxTable"_s,
                                                node.flex, document, page);
    } else if (!node.fixed.value_or(false)) {
        return emptyElement();
    }
    return pdf::flexible(firstChild(node, document, page, assets), factor);
}

pdf::ElementPtr table(const Node &node, const TemplateDocument &document, const RenderPage &page,
                      const PreviewAssets &assets)
{
    using namespace render_rules;
    const QString &type = page.type;
    const double filler = fillerHeight(document, page);
    const bool lastItemPage = isLastItemPage(page);
    pdf::ElementPtr element;
    if (isAfterItemPages(page)) {
        if (page.pageFormat == u"Roll80"_s) {
            element =
                type == u"Invoice"_s
                    ? TemplateHelper::getPreviewProductTable(
                          node, saleOf(document, page), page.pageIndex, page.itemLinePerPage,
                          page.pageCount, page.pageFormat, filler, lastItemPage, assets)
                    : PurchaseTemplateHelper::getPreviewProductTablePurchase(
                          node, purchaseOf(document, page), page.pageIndex, page.itemLinePerPage,
                          page.pageCount, page.pageFormat, filler, lastItemPage, assets);
        } else {
            const SaleModel &sale = saleOf(document, page);
            element = TemplateHelper::taxTablePreview(sale.taxData, sale.gstType == u"LGST"_s,
                                                      page.pageIndex, page.itemPageCount,
                                                      page.hsnLinePerPage, assets);
        }
    } else if (type == u"Invoice"_s) {
        element = TemplateHelper::getPreviewProductTable(
            node, saleOf(document, page), page.pageIndex, page.itemLinePerPage, page.pageCount,
            page.pageFormat, filler, lastItemPage, assets);
    } else if (type == u"PurchaseVoucher"_s) {
        element = PurchaseTemplateHelper::getPreviewProductTablePurchase(
            node, purchaseOf(document, page), page.pageIndex, page.itemLinePerPage, page.pageCount,
            page.pageFormat, filler, lastItemPage, assets);
    } else {
        element = TemplateHelper::getPreviewProductTableVoucher(
            node, voucherOf(document, page), page.pageIndex, page.itemLinePerPage, page.pageFormat,
            assets);
    }
    return TemplateHelper::clickableLegacy(element, node);
}

// The summary shows on the last page only, and only for a document with a GST type.
pdf::ElementPtr taxTable(const TemplateDocument &document, const RenderPage &page,
                         const PreviewAssets &assets)
{
    if (!isLastPage(page))
        return emptyElement();
    using Of = render_rules::SummaryTable::Of;
    const render_rules::SummaryTable summary = render_rules::taxTableNode(document, page);
    if (summary.of == Of::sale && page.type == u"Invoice"_s)
        return TemplateHelper::taxTablePreview(*summary.taxData, summary.isLocal,
                                               summary.pageArgument, page.itemPageCount,
                                               page.hsnLinePerPage, assets);
    if (summary.of == Of::purchase && page.type == u"PurchaseVoucher"_s)
        return TemplateHelper::taxTablePreviewPurchase(*summary.taxData, summary.isLocal,
                                                       summary.pageArgument, page.itemPageCount,
                                                       page.hsnLinePerPage, assets);
    return emptyElement();
}

pdf::ElementPtr qrCodeNode(const Node &node, const TemplateDocument &document,
                           const RenderPage &page, const PreviewAssets &assets)
{
    if (paidInvoiceLink(node.value, document, page))
        return pdf::sizedBox(node.width.value_or(0), node.height.value_or(0));
    const QString content =
        hasValue(node) ? resolved(node, document, page, assets) : node.title.value_or(QString());
    return screenQrCode(content, node.height.value_or(50));
}

// `color` names the symbology and `topBorder` shows the text under the bars.
pdf::ElementPtr barcode(const Node &node, const TemplateDocument &document, const RenderPage &page,
                        const PreviewAssets &assets)
{
    const QString content =
        hasValue(node) ? resolved(node, document, page, assets) : node.title.value_or(QString());
    return screenBarcode(TemplateHelper::getBarcodeType(node.color.value_or(QString())), content,
                         node.width.value_or(100), node.height.value_or(50),
                         node.topBorder.value_or(false));
}

// The code stands for the whole rupees only; `boarderColor` gives the writing direction.
pdf::ElementPtr priceCode(const Node &node, const TemplateDocument &document,
                          const RenderPage &page, const PreviewAssets &assets)
{
    QString content = node.title.value_or(QString());
    if (hasValue(node))
        content = TemplateHelper::getPurchaseCode(
            resolved(node, document, page, assets).section(u'.', 0, 0),
            assets.render.priceCodeWord);
    auto text = pdf::text(content, textStyleOf(node, assets),
                          TemplateHelper::getPreviewTextAlignment(node.xAlignment));
    text->direction = textDirection(node.boarderColor);
    return text;
}

pdf::ElementPtr render(const Node &node, const TemplateDocument &document, const RenderPage &page,
                       const PreviewAssets &assets)
{
    const QString type = node.type.value_or(QString());
    if (type == u"verticalSpace")
        return pdf::sizedBox(0, node.height.value_or(0));
    if (type == u"horizontalSpace")
        return pdf::sizedBox(node.width.value_or(0), 0);
    if (type == u"row" || type == u"column")
        return flex(node, document, page, assets, type == u"row");
    if (type == u"text")
        return textNode(node, document, page, assets);
    if (type == u"container")
        return container(node, document, page, assets);
    if (type == u"flexible")
        return flexible(node, document, page, assets);
    if (type == u"table")
        return table(node, document, page, assets);
    if (type == u"taxTable")
        return taxTable(document, page, assets);
    if (type == u"qrcode")
        return qrCodeNode(node, document, page, assets);
    if (type == u"image")
        return screenLogo(assets.render, node.width, node.height);
    if (type == u"icon")
        return iconImage(assets.render.icons, node.value.value_or(QString()), node.width,
                         node.height);
    if (type == u"barcode")
        return barcode(node, document, page, assets);
    if (type == u"horizontalLine")
        return screenDashedLine(node.width, node.height, assets.colour(node.color, Qt::black));
    if (type == u"priceCode")
        return priceCode(node, document, page, assets);
    // "title", "rotation", "gstPercentageBreakup", the receipt nodes and unknown types, which
    // the designer's canvas does not draw, show nothing.
    return emptyElement();
}

} // namespace legacy_preview_nodes

TemplateHelper::PreviewAssets
TemplateHelper::PreviewAssets::fromTemplate(const QList<TemplateWidgetModel> &nodes)
{
    render_rules::NamedAssets named = render_rules::namedAssets(nodes);
    // The preview draws every designer font in one of its four families.
    QSet<QString> fonts;
    for (const QString &name : std::as_const(named.fonts))
        if (const std::optional<QString> font = legacy_preview_nodes::shownFont(name))
            fonts.insert(*font);
    named.fonts = fonts;
    return {render_rules::assetsFor(named, {})};
}

QColor TemplateHelper::PreviewAssets::colour(const std::optional<QString> &text,
                                             QColor absent) const
{
    if (!text)
        return absent;
    if (const InvoiceController *designer = InvoiceController::find())
        return designer->getStringToColor(*text);
    return InvoiceController::stringToColor(*text);
}

QString TemplateHelper::PreviewAssets::fontFamily(const std::optional<QString> &fontName) const
{
    const std::optional<QString> font = legacy_preview_nodes::shownFont(fontName);
    return font ? render.fontFamily(font) : QString();
}

pdf::ElementPtr TemplateHelper::getPreviewWidgetFromJson(const TemplateWidgetModel &node,
                                                         const TemplateDocument &document,
                                                         const RenderPage &page,
                                                         const PreviewAssets &assets)
{
    return drawnOrEmpty(node.type,
                        [&] { return legacy_preview_nodes::render(node, document, page, assets); });
}

pdf::TextAlign TemplateHelper::getPreviewTextAlignment(const std::optional<QString> &alignment)
{
    return textAlign(alignment);
}

QString TemplateHelper::getPreviewFont(const QString &name)
{
    static const QHash<QString, QString> families{
        {u"TitanOne Regular"_s, u"TitanOne"_s},
        {u"UbuntuMono"_s, u"UbuntuMono"_s},
        {u"Prata-Regular"_s, u"Prata"_s},
        {u"Arabic Iran Sans Web"_s, u"ArabicIranSansWeb"_s},
    };
    return families.value(name, u"TitanOne"_s);
}

pdf::BarcodeKind TemplateHelper::getBarcodeType(const QString &kind)
{
    return TemplatePdfHelper::getBarcodeType(kind);
}
