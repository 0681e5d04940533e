#include "app/helpers/template_helper/pdf_node_renderer.h"

#include "app/helpers/design_studio/helper/image_helper.h"
#include "app/helpers/design_studio/template_helper/pdf/node_pieces.h"
#include "app/helpers/design_studio/template_helper/pdf/page_format.h"
#include "app/helpers/template_helper/gst_summary.h"
#include "app/helpers/template_helper/main_alignment.h"
#include "app/helpers/template_helper/template_helper.h"
#include "app/helpers/template_helper/value_helper/get_values_purchase_vouher.h"
#include "app/utils/log.h"
#include "app/utils/pdf/pdf_barcode.h"
#include "app/utils/pdf/pdf_text.h"

#include <QSet>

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

bool hasText(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

const SaleModel &saleOf(const TemplateDocument &document, const RenderPage &page)
{
    return recordFor(document, page.type, u"Invoice", sampleSale());
}

const PurchaseModel &purchaseOf(const TemplateDocument &document, const RenderPage &page)
{
    return recordFor(document, page.type, u"PurchaseVoucher", samplePurchase());
}

const VoucherModel &voucherOf(const TemplateDocument &document, const RenderPage &page)
{
    static const VoucherModel sample;
    return recordFor(document, page.type, u"Voucher", sample);
}

const KotModel &kotOf(const TemplateDocument &document, const RenderPage &page)
{
    static const KotModel sample;
    return recordFor(document, page.type, u"KOT", sample);
}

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

bool isLastItemPage(const RenderPage &page)
{
    return page.itemPageCount == page.pageIndex + 1;
}

bool isAfterItemPages(const RenderPage &page)
{
    return page.itemPageCount < page.pageIndex + 1;
}

// The blank an item table leaves below its lines: the lines a page still has room for, at 23
// points each. Negative when the document has more lines than a page holds; the tables clamp it.
double fillerHeight(const TemplateDocument &document, const RenderPage &page)
{
    qsizetype lines = 0;
    if (page.type == u"Invoice")
        lines = saleOf(document, page).itemLines.value_or(QList<sale_model::ItemLine>()).size();
    else if (page.type == u"PurchaseVoucher")
        lines =
            purchaseOf(document, page).itemLines.value_or(QList<purchase_model::ItemLine>()).size();
    else if (page.type == u"Voucher")
        lines =
            voucherOf(document, page).transactionLines.value_or(QList<TransactionModel>()).size();
    else if (page.type == u"KOT")
        lines = kotOf(document, page).orderItems.size();
    else
        return 0;
    return double(page.itemLinePerPage - lines) * 23;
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
                          const RenderPage &page)
{
    if (page.type == u"KOT")
        return TemplateHelper::getKotTable(node, kotOf(document, page), page.pageIndex,
                                           page.itemLinePerPage, page.pageCount, page.pageFormat);
    if (page.type == u"Invoice")
        return TemplateHelper::getProductTableV2(
            node, saleOf(document, page), page.pageIndex, page.itemLinePerPage, page.pageCount,
            page.pageFormat, fillerHeight(document, page), false);
    // A roll is one page: vouchers and purchases list every line on it, with their totals.
    if (page.type == u"Voucher")
        return TemplateHelper::getVoucherTable(node, voucherOf(document, page), 0,
                                               page.itemLinePerPage, page.pageFormat);
    if (page.type == u"PurchaseVoucher") {
        const PurchaseModel &purchase = purchaseOf(document, page);
        const int lines = int(purchase.itemLines ? purchase.itemLines->size() : 0);
        return PurchaseTemplateHelper::getProductTablePurchase(
            node, purchase, 0, std::max(lines, 1), 1, page.pageFormat, 0, true);
    }
    // Job sheets and labels have no lines a table could list.
    return emptyElement();
}

pdf::ElementPtr table(const TemplateWidgetModel &node, const TemplateDocument &document,
                      const RenderPage &page)
{
    if (isRollFormat(page.pageFormat))
        return rollTable(node, document, page);
    if (isAfterItemPages(page)) {
        // A purchase's HSN pages list the purchase's summary, not the sample sale's empty one.
        if (page.type == u"PurchaseVoucher") {
            const PurchaseModel &purchase = purchaseOf(document, page);
            return TemplateHelper::taxTablePurchase(purchase.taxData, purchase.gstType == u"LGST"_s,
                                                    page.pageIndex, page.itemPageCount,
                                                    page.hsnLinePerPage);
        }
        const SaleModel &sale = saleOf(document, page);
        return TemplateHelper::taxTable(sale.taxData, sale.gstType == u"LGST"_s, page.pageIndex,
                                        page.itemPageCount, page.hsnLinePerPage, page.pageFormat);
    }
    const double filler = fillerHeight(document, page);
    if (page.type == u"Invoice")
        return TemplateHelper::getProductTableV2(node, saleOf(document, page), page.pageIndex,
                                                 page.itemLinePerPage, page.pageCount,
                                                 page.pageFormat, filler, isLastItemPage(page));
    if (page.type == u"PurchaseVoucher")
        return PurchaseTemplateHelper::getProductTablePurchase(
            node, purchaseOf(document, page), page.pageIndex, page.itemLinePerPage, page.pageCount,
            page.pageFormat, filler, isLastItemPage(page));
    // The ticket table lists whatever it is given, so it is given the page's items.
    if (page.type == u"KOT")
        return TemplateHelper::getKotTable(node, kotPage(kotOf(document, page), page),
                                           page.pageIndex, page.itemLinePerPage, page.pageCount,
                                           page.pageFormat);
    return TemplateHelper::getVoucherTable(node, voucherOf(document, page), page.pageIndex,
                                           page.itemLinePerPage, page.pageFormat);
}

bool hasGstType(const std::optional<QString> &gstType)
{
    return hasText(gstType);
}

pdf::ElementPtr taxTableNode(const TemplateDocument &document, const RenderPage &page)
{
    const SaleModel &sale = saleOf(document, page);
    if ((page.type == u"Invoice" && isAfterItemPages(page)) ||
        (isLastItemPage(page) && hasGstType(sale.gstType)))
        return TemplateHelper::taxTable(sale.taxData, sale.gstType == u"LGST"_s, page.pageCount,
                                        page.itemPageCount, page.hsnLinePerPage, page.pageFormat);
    const PurchaseModel &purchase = purchaseOf(document, page);
    if (isLastItemPage(page) && hasGstType(purchase.gstType))
        return TemplateHelper::taxTablePurchase(purchase.taxData, purchase.gstType == u"LGST"_s,
                                                page.pageCount, page.itemPageCount,
                                                page.hsnLinePerPage);
    return emptyElement();
}

// No share of the page for a tax table of a document that bears no GST.
int flexFactor(const TemplateWidgetModel &node, const TemplateDocument &document,
               const RenderPage &page)
{
    if (firstChildIs(node, u"taxTable")) {
        const std::optional<QString> &gstType = page.type == u"PurchaseVoucher"
                                                    ? purchaseOf(document, page).gstType
                                                    : saleOf(document, page).gstType;
        if (!hasGstType(gstType))
            return 0;
    }
    return int(node.flex.value_or(1));
}

pdf::ElementPtr flexible(const TemplateWidgetModel &node, const TemplateDocument &document,
                         const RenderPage &page, const RenderAssets &assets)
{
    const int factor = node.children.isEmpty() ? 1 : flexFactor(node, document, page);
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
        return table(node, document, page);
    if (type == u"taxTable")
        return taxTableNode(document, page);
    if (type == u"gstPercentageBreakup") {
        if (page.type != u"Invoice")
            return emptyElement();
        const SaleModel &sale = saleOf(document, page);
        if (!hasGstType(sale.gstType) || !sale.taxData)
            return emptyElement();
        return GetGstPwWidget::getGstSummary(node, *sale.taxData);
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

namespace {

void collectNames(const QList<TemplateWidgetModel> &nodes, QSet<QString> &fonts, bool &unnamed,
                  QSet<QString> &icons)
{
    for (const TemplateWidgetModel &node : nodes) {
        if (node.type == u"text"_s || node.type == u"priceCode"_s) {
            if (!node.fillColor)
                unnamed = true;
            else if (*node.fillColor != u"Default")
                fonts.insert(*node.fillColor);
        } else if (node.type == u"icon"_s) {
            icons.insert(node.value.value_or(QString()));
        }
        collectNames(node.children, fonts, unnamed, icons);
    }
}

} // namespace

RenderAssets TemplateHelper::legacyRenderAssets(const QList<TemplateWidgetModel> &nodes)
{
    QSet<QString> fonts;
    QSet<QString> icons;
    bool unnamed = false;
    collectNames(nodes, fonts, unnamed, icons);
    RenderAssets assets = RenderAssets::fromSession(fonts, unnamed, {});
    for (const QString &icon : std::as_const(icons))
        if (!assets.icons.contains(icon))
            writeLog(
                u"[WARNING] Template icon \"%1\" is not loaded; an empty box prints"_s.arg(icon));
    return assets;
}
