#include "app/helpers/template_helper/pdf_node_renderer.h"

#include "app/helpers/design_studio/helper/image_helper.h"
#include "app/helpers/design_studio/template_helper/pdf/node_pieces.h"
#include "app/helpers/design_studio/template_helper/pdf/page_format.h"
#include "app/helpers/design_studio/template_helper/pdf/render_rules.h"
#include "app/helpers/template_helper/gst_summary.h"
#include "app/helpers/template_helper/main_alignment.h"
#include "app/helpers/template_helper/template_helper.h"
#include "app/helpers/template_helper/value_helper/get_values_purchase_vouher.h"
#include "app/utils/pdf/pdf_barcode.h"
#include "app/utils/pdf/pdf_text.h"

using namespace Qt::StringLiterals;
using namespace design_studio;

namespace legacy_node_pdf {

namespace {

QString typeOf(const TemplateWidgetModel &node)
{
    return node.type.value_or(QString());
}

QColor colorOr(const std::optional<QString> &text, const TemplateWidgetModel &node,
               const QString &key, QColor absent)
{
    return text ? templateColorOf(*text, typeOf(node), key) : absent;
}

using render_rules::isAfterItemPages;
using render_rules::isLastItemPage;
using render_rules::kotOf;
using render_rules::purchaseOf;
using render_rules::saleOf;
using render_rules::voucherOf;

// A document of another kind than the template type prints fails every node, whether or not
// the node reads it.
void checkDocument(const TemplateDocument &document, const RenderPage &page)
{
    if (page.type == u"Invoice")
        saleOf(document, page);
    else if (page.type == u"PurchaseVoucher")
        purchaseOf(document, page);
    else if (page.type == u"Voucher")
        voucherOf(document, page);
    else if (page.type == u"KOT")
        kotOf(document, page);
}

QString resolved(const QString &text, const TemplateDocument &document, const RenderPage &page,
                 const RenderAssets &assets, const std::optional<QString> &printType)
{
    return TemplateHelper::getValue(assets.values, text, page.type, document, printType);
}

pdf::ElementPtr firstChild(const TemplateWidgetModel &node, const TemplateDocument &document,
                           const RenderPage &page, const RenderAssets &assets)
{
    if (node.children.isEmpty())
        return emptyElement();
    return TemplateHelper::getWidgetFromJson(node.children.first(), document, page, assets);
}

bool firstChildIs(const TemplateWidgetModel &node, QStringView type)
{
    return !node.children.isEmpty() && node.children.first().type == type;
}

// A text or price-code node's text in its style: `fillColor` names the font, `fullWidth` makes
// it bold, `yAlignment` "Italic" slants it, `topMargin` spaces the letters and `boarderColor`
// gives the direction.
pdf::ElementPtr styledText(const QString &content, const TemplateWidgetModel &node,
                           const RenderAssets &assets)
{
    pdf::TextStyle style;
    // An unknown font name finds no family here and prints in the default font; the snapshot
    // has logged it.
    if (node.fillColor && *node.fillColor != u"Default")
        style.family = assets.fontFamily(node.fillColor);
    if (node.size)
        style.size = *node.size;
    style.bold = node.fullWidth.value_or(false);
    style.italic = node.yAlignment == u"Italic"_s;
    style.letterSpacing = node.topMargin.value_or(0);
    style.color = colorOr(node.color, node, u"color"_s, Qt::black);
    auto text = pdf::text(content, style, textAlign(node.xAlignment));
    text->direction = textDirection(node.boarderColor);
    return text;
}

pdf::ElementPtr title(const TemplateWidgetModel &node)
{
    pdf::TextStyle style;
    if (node.size)
        style.size = *node.size;
    style.color = colorOr(node.color, node, u"color"_s, Qt::black);
    auto line = pdf::row({pdf::text(node.title.value_or(QString()), style, pdf::TextAlign::center)},
                         pdf::MainAxisAlignment::center);
    line->mainAxisSize = pdf::MainAxisSize::max;
    return line;
}

pdf::ElementPtr flexOf(const TemplateWidgetModel &node, const TemplateDocument &document,
                       const RenderPage &page, const RenderAssets &assets)
{
    std::vector<pdf::ElementPtr> children;
    children.reserve(size_t(node.children.size()));
    for (const TemplateWidgetModel &child : node.children)
        children.push_back(TemplateHelper::getWidgetFromJson(child, document, page, assets));
    const bool isRow = node.type == u"row"_s;
    auto flex =
        pdf::row(std::move(children),
                 TemplateHelper::getMainAlignment(isRow ? node.xAlignment : node.yAlignment),
                 crossAlignment(isRow ? node.yAlignment : node.xAlignment));
    flex->mainAxisSize = pdf::MainAxisSize::max;
    if (!isRow)
        flex->direction = pdf::Flex::Direction::vertical;
    return flex;
}

pdf::ElementPtr container(const TemplateWidgetModel &node, const TemplateDocument &document,
                          const RenderPage &page, const RenderAssets &assets)
{
    // The child is built even where the box is not drawn: a table in it still records the
    // styles the HSN pages take over.
    pdf::ElementPtr child = firstChild(node, document, page, assets);
    const bool shown = node.fixed.value_or(false) ||
                       (node.isLastPage.value_or(false) && isLastItemPage(page)) ||
                       (node.isTaxPage.value_or(false) && isAfterItemPages(page));
    if (!shown)
        return emptyElement();
    const QColor fill = colorOr(node.fillColor, node, u"fillColor"_s, QColor());
    const QColor color = colorOr(node.color, node, u"color"_s, Qt::black);
    // The designer drew a side whose flag is unset.
    auto box = containerBox(node, fill, color, true);
    box->child = std::move(child);
    return box;
}

// A ticket's items of one page: page paper cuts the ticket as its builder counts pages.
KotModel kotPage(const KotModel &kot, const RenderPage &page)
{
    const int perPage = page.itemLinePerPage > 0 ? page.itemLinePerPage : 10;
    KotModel slice = kot;
    slice.orderItems = kot.orderItems.mid(qsizetype(perPage) * page.pageIndex, perPage);
    return slice;
}

pdf::ElementPtr rollTable(const TemplateWidgetModel &node, const TemplateDocument &document,
                          const RenderPage &page, const QString &rightToLeft)
{
    if (page.type == u"KOT")
        return TemplateHelper::getKotTable(node, kotOf(document, page), page.pageIndex,
                                           page.itemLinePerPage, page.pageCount, page.pageFormat,
                                           rightToLeft);
    if (page.type == u"Invoice")
        return TemplateHelper::getProductTableV2(
            node, saleOf(document, page), page.pageIndex, page.itemLinePerPage, page.pageCount,
            page.pageFormat, render_rules::fillerHeight(document, page), false, rightToLeft);
    // A roll is one page: vouchers and purchases list every line on it, with their totals.
    if (page.type == u"Voucher")
        return TemplateHelper::getVoucherTable(node, voucherOf(document, page), 0,
                                               page.itemLinePerPage, page.pageFormat, rightToLeft);
    if (page.type == u"PurchaseVoucher") {
        const PurchaseModel &purchase = purchaseOf(document, page);
        const int lines = int(purchase.itemLines ? purchase.itemLines->size() : 0);
        return PurchaseTemplateHelper::getProductTablePurchase(
            node, purchase, 0, std::max(lines, 1), 1, page.pageFormat, 0, true, rightToLeft);
    }
    // Job sheets and labels have no lines a table could list.
    return emptyElement();
}

pdf::ElementPtr summaryTable(const render_rules::SummaryTable &summary, const RenderPage &page)
{
    using Of = render_rules::SummaryTable::Of;
    if (summary.of == Of::purchase)
        return TemplateHelper::taxTablePurchase(*summary.taxData, summary.isLocal,
                                                summary.pageArgument, page.itemPageCount,
                                                page.hsnLinePerPage);
    if (summary.of == Of::sale)
        return TemplateHelper::taxTable(*summary.taxData, summary.isLocal, summary.pageArgument,
                                        page.itemPageCount, page.hsnLinePerPage, page.pageFormat);
    return emptyElement();
}

pdf::ElementPtr table(const TemplateWidgetModel &node, const TemplateDocument &document,
                      const RenderPage &page, const RenderAssets &assets)
{
    const QString rightToLeft = assets.rightToLeftFamily();
    if (isRollFormat(page.pageFormat))
        return rollTable(node, document, page, rightToLeft);
    if (isAfterItemPages(page))
        return summaryTable(render_rules::summaryPage(document, page), page);
    const double filler = render_rules::fillerHeight(document, page);
    if (page.type == u"Invoice")
        return TemplateHelper::getProductTableV2(
            node, saleOf(document, page), page.pageIndex, page.itemLinePerPage, page.pageCount,
            page.pageFormat, filler, isLastItemPage(page), rightToLeft);
    if (page.type == u"PurchaseVoucher")
        return PurchaseTemplateHelper::getProductTablePurchase(
            node, purchaseOf(document, page), page.pageIndex, page.itemLinePerPage, page.pageCount,
            page.pageFormat, filler, isLastItemPage(page), rightToLeft);
    // The ticket table lists whatever it is given, so it is given the page's items.
    if (page.type == u"KOT")
        return TemplateHelper::getKotTable(node, kotPage(kotOf(document, page), page),
                                           page.pageIndex, page.itemLinePerPage, page.pageCount,
                                           page.pageFormat, rightToLeft);
    return TemplateHelper::getVoucherTable(node, voucherOf(document, page), page.pageIndex,
                                           page.itemLinePerPage, page.pageFormat, rightToLeft);
}

pdf::ElementPtr flexible(const TemplateWidgetModel &node, const TemplateDocument &document,
                         const RenderPage &page, const RenderAssets &assets)
{
    const int factor =
        node.children.isEmpty()
            ? 1
            : render_rules::flexFactor(firstChildIs(node, u"taxTable"), node.flex, document, page);
    return pdf::flexible(firstChild(node, document, page, assets), factor);
}

pdf::ElementPtr qrCodeNode(const TemplateWidgetModel &node, const TemplateDocument &document,
                           const RenderPage &page, const RenderAssets &assets)
{
    const QString value = node.value.value_or(QString());
    const QString title = node.title.value_or(QString());
    const QString data = !value.isEmpty() ? resolved(value, document, page, assets, std::nullopt)
                                          : (title.isEmpty() ? u"No data"_s : title);
    return qrCode(data, node.width.value_or(50), node.height.value_or(50));
}

pdf::ElementPtr barcodeNode(const TemplateWidgetModel &node, const TemplateDocument &document,
                            const RenderPage &page, const RenderAssets &assets)
{
    const QString value = node.value.value_or(QString());
    const QString data = !value.isEmpty() ? resolved(value, document, page, assets, std::nullopt)
                                          : node.title.value_or(QString());
    auto code = pdf::barcode(TemplatePdfHelper::getBarcodeType(node.color.value_or(QString())),
                             data, node.width.value_or(80), node.height.value_or(20),
                             node.topBorder.value_or(true));
    code->color = Qt::black;
    code->textPadding = 0;
    return code;
}

pdf::ElementPtr horizontalLine(const TemplateWidgetModel &node, const RenderPage &page)
{
    if (!node.width)
        throw TemplateError(u"\"horizontalLine\" node: \"width\" is required"_s);
    // A dash of no length would make the count infinite.
    const double dash = std::max(1.0, *node.width);
    return dashedLine(page.pageFormat, dash, node.height.value_or(1),
                      colorOr(node.color, node, u"color"_s, Qt::black));
}

pdf::ElementPtr priceCode(const TemplateWidgetModel &node, const TemplateDocument &document,
                          const RenderPage &page, const RenderAssets &assets)
{
    const QString text = node.value.value_or(QString());
    if (text.isEmpty())
        return styledText(node.title.value_or(QString()), node, assets);
    const QString value = resolved(text, document, page, assets, std::nullopt);
    // The code stands for the whole rupees only.
    return styledText(
        TemplateHelper::getPurchaseCode(value.section(u'.', 0, 0), assets.priceCodeWord), node,
        assets);
}

pdf::ElementPtr textNode(const TemplateWidgetModel &node, const TemplateDocument &document,
                         const RenderPage &page, const RenderAssets &assets)
{
    const QString fixed = node.title.value_or(QString());
    const QString value = node.value.value_or(QString());
    if (value.isEmpty())
        return styledText(fixed, node, assets);
    return styledText(resolved(value, document, page, assets, page.printType) + fixed, node,
                      assets);
}

} // namespace
} // namespace legacy_node_pdf

pdf::ElementPtr TemplateHelper::getWidgetFromJson(const TemplateWidgetModel &node,
                                                  const TemplateDocument &document,
                                                  const RenderPage &page,
                                                  const RenderAssets &assets)
{
    using namespace legacy_node_pdf;
    checkDocument(document, page);
    const QString type = typeOf(node);
    if (type == u"title")
        return title(node);
    if (type == u"verticalSpace")
        return pdf::sizedBox(0, node.height.value_or(0));
    if (type == u"horizontalSpace")
        return pdf::sizedBox(node.width.value_or(0), 0);
    if (type == u"row" || type == u"column")
        return flexOf(node, document, page, assets);
    if (type == u"text")
        return textNode(node, document, page, assets);
    if (type == u"container")
        return container(node, document, page, assets);
    if (type == u"flexible") {
        if (page.type == u"Invoice" || page.type == u"PurchaseVoucher")
            return getFlexChild(node, document, page, assets);
        return flexible(node, document, page, assets);
    }
    if (type == u"table")
        return table(node, document, page, assets);
    if (type == u"taxTable")
        return summaryTable(render_rules::taxTableNode(document, page), page);
    if (type == u"gstPercentageBreakup") {
        if (page.type != u"Invoice")
            return emptyElement();
        const SaleModel &sale = saleOf(document, page);
        if (!render_rules::hasGstType(sale.gstType) || !sale.taxData)
            return emptyElement();
        return GetGstPwWidget::getGstSummary(node, *sale.taxData, assets);
    }
    if (type == u"qrcode")
        return qrCodeNode(node, document, page, assets);
    if (type == u"image")
        return getLogoImage(assets, node.width, node.height);
    if (type == u"icon")
        return iconImage(assets.icons, node.value.value_or(QString()), node.width, node.height);
    if (type == u"barcode")
        return barcodeNode(node, document, page, assets);
    if (type == u"horizontalLine")
        return horizontalLine(node, page);
    if (type == u"priceCode")
        return priceCode(node, document, page, assets);
    if (type == u"rotation")
        return std::make_shared<pdf::Rotated>(firstChild(node, document, page, assets),
                                              node.borderRadius.value_or(0));
    // Receipt nodes, table columns and unknown types draw nothing.
    return emptyElement();
}

pdf::ElementPtr TemplateHelper::getFlexChild(const TemplateWidgetModel &node,
                                             const TemplateDocument &document,
                                             const RenderPage &page, const RenderAssets &assets)
{
    using namespace legacy_node_pdf;
    bool shown = false;
    if (node.fixed.value_or(false))
        shown = true;
    else if (node.isLastPage.value_or(false))
        // A long summary prints on the HSN pages, so its tax table leaves the last item page.
        shown = isLastItemPage(page) && !(firstChildIs(node, u"taxTable") && page.hasHsnPages);
    else if (node.isTaxPage.value_or(false))
        shown = isAfterItemPages(page);
    if (!shown)
        return emptyElement();
    return flexible(node, document, page, assets);
}

RenderAssets TemplateHelper::legacyRenderAssets(const QList<TemplateWidgetModel> &nodes)
{
    return render_rules::assetsFor(render_rules::namedAssets(nodes), {});
}
