#include "app/helpers/design_studio/template_helper/screen/screen_helper.h"

#include "app/helpers/design_studio/template_helper/pdf/node_pieces.h"
#include "app/helpers/design_studio/template_helper/pdf/pdf_table_helper.h"
#include "app/helpers/design_studio/template_helper/pdf/render_rules.h"
#include "app/helpers/design_studio/template_helper/screen/screen_table_helper.h"
#include "app/helpers/template_helper/main_alignment.h"
#include "app/helpers/template_helper/template_helper.h"
#include "app/helpers/template_values/get_value.h"
#include "app/utils/log.h"
#include "app/utils/pdf/pdf_image.h"

#include <QSet>

#include <cmath>

using namespace Qt::StringLiterals;

namespace design_studio {

namespace screen_nodes {

using Node = TemplateWidgetModelV2;

// The template fonts the screen has a family for; every other name shows the default font.
const QString titanOne = u"TitanOne Regular"_s;
const QStringList screenFonts{titanOne, u"UbuntuMono"_s, u"Prata-Regular"_s,
                              u"Arabic Iran Sans Web"_s};

void collectFonts(const QList<Node> &nodes, QSet<QString> &names)
{
    for (const Node &node : nodes) {
        if (node.textFont && screenFonts.contains(*node.textFont))
            names.insert(*node.textFont);
        else if (node.type == u"priceCode"_s && node.textFont && *node.textFont != u"Default"_s)
            names.insert(titanOne);
        collectFonts(render_rules::childrenOf(node), names);
    }
}

bool hasValue(const Node &node)
{
    return node.value && !node.value->isEmpty();
}

QString resolved(const Node &node, const TemplateDocument &document, const RenderPage &page,
                 const ScreenAssets &assets, std::optional<QString> printType = std::nullopt)
{
    return getValue(assets.render.values, node.value.value_or(QString()), page.type, document,
                    node.valueType.value_or(QString()), {.printType = std::move(printType)});
}

pdf::ElementPtr firstChild(const Node &node, const TemplateDocument &document,
                           const RenderPage &page, const ScreenAssets &assets)
{
    const QList<Node> &children = render_rules::childrenOf(node);
    if (children.isEmpty())
        return emptyElement();
    return TemplateScreenHelper::getScreenWidgetFromJson(children.first(), document, page, assets);
}

bool isLastPage(const RenderPage &page)
{
    return page.pageIndex + 1 == page.pageCount;
}

pdf::TextStyle textStyleOf(const Node &node, QColor colour, QString family)
{
    pdf::TextStyle style;
    style.family = std::move(family);
    style.size = node.fontSize.value_or(screenTextSize);
    style.bold = node.isBold.value_or(false);
    style.italic = node.textStyle == u"Italic"_s;
    style.letterSpacing = node.letterSpace.value_or(0);
    style.color = colour;
    return style;
}

// A text left without a colour shows in black, as it prints: a text nobody can see is no
// picture of the page.
pdf::ElementPtr textNode(const Node &node, const TemplateDocument &document, const RenderPage &page,
                         const ScreenAssets &assets)
{
    const QString title = node.title.value_or(QString());
    QString content = title;
    if (hasValue(node)) {
        const QString value = resolved(node, document, page, assets, QString());
        content = node.isTextSuffix.value_or(false) ? value + u' ' + title : title + u' ' + value;
    }
    auto text = pdf::text(content,
                          textStyleOf(node, assets.colour(node.textColor, Qt::black),
                                      TemplateScreenHelper::getScreenFont(node.textFont, assets)),
                          TemplateScreenHelper::getScreenTextAlignment(node.textAlign));
    return lighting(text, node);
}

pdf::ElementPtr flex(const Node &node, const TemplateDocument &document, const RenderPage &page,
                     const ScreenAssets &assets, bool isRow)
{
    std::vector<pdf::ElementPtr> children;
    for (const Node &child : render_rules::childrenOf(node))
        children.push_back(
            TemplateScreenHelper::getScreenWidgetFromJson(child, document, page, assets));
    const std::optional<QString> &main = isRow ? node.xAlignment : node.yAlignment;
    const std::optional<QString> &cross = isRow ? node.yAlignment : node.xAlignment;
    auto element = isRow ? pdf::row(std::move(children), TemplateHelper::getMainAlignment(main),
                                    crossAlignment(cross))
                         : pdf::column(std::move(children), TemplateHelper::getMainAlignment(main),
                                       crossAlignment(cross));
    return lighting(element, node);
}

pdf::ElementPtr container(const Node &node, const TemplateDocument &document,
                          const RenderPage &page, const ScreenAssets &assets)
{
    auto box =
        containerBox(node, assets.colour(node.fillColor, QColor()),
                     assets.colour(node.borderColor, Qt::black), false, BorderMedium::screen);
    box->child = firstChild(node, document, page, assets);
    return lighting(box, node);
}

pdf::ElementPtr flexibleNode(const Node &node, const TemplateDocument &document,
                             const RenderPage &page, const ScreenAssets &assets)
{
    const QList<Node> &children = render_rules::childrenOf(node);
    int factor = int(node.flex.value_or(1));
    if (isLastPage(page)) {
        // The print's rule: a tax table of a document without GST keeps no share of the page.
        factor = children.isEmpty()
                     ? 0
                     : render_rules::flexFactor(children.first().type == u"taxTable"_s, node.flex,
                                                document, page);
    } else if (node.fixed == false) {
        return emptyElement();
    }
    return pdf::flexible(firstChild(node, document, page, assets), factor);
}

bool isLabelType(const QString &type)
{
    return type == u"Barcode"_s || type == u"JobSheetLabel"_s;
}

pdf::ElementPtr table(const Node &node, const TemplateDocument &document, const RenderPage &page,
                      const ScreenAssets &assets)
{
    using namespace render_rules;
    const QString &type = page.type;
    // Labels and receipts have no page table, and a job sheet's and a ticket's are the printed
    // ones: what they list is the document's own.
    if (isLabelType(type) || type == u"InvoicePos"_s || type == u"KotPos"_s)
        return emptyElement();
    pdf::ElementPtr element;
    if (type == u"JobSheet"_s) {
        element = PdfTableHelper::getJobSheetTable(
            node, jobSheetOf(document, page), page.pageIndex, page.itemLinePerPage, page.pageCount,
            page.pageFormat, 0, isLastItemPage(page), assets.rightToLeftFamily());
    } else if (type == u"KOT"_s) {
        element = PdfTableHelper::getKotTable(node, kotOf(document, page), page.pageIndex,
                                              page.itemLinePerPage, page.pageCount, page.pageFormat,
                                              assets.rightToLeftFamily());
    } else if (isAfterItemPages(page)) {
        if (page.pageFormat == u"Roll80"_s)
            element =
                type == u"Invoice"_s
                    ? ScreenTableHelper::getScreenProductTable(
                          node, saleOf(document, page), page.pageIndex, page.itemLinePerPage,
                          page.pageCount, page.pageFormat, 0, false, assets)
                    : ScreenTableHelper::getScreenProductTablePurchase(
                          node, purchaseOf(document, page), page.pageIndex, page.itemLinePerPage,
                          page.pageCount, page.pageFormat, 0, false, assets);
        else {
            const SaleModel &sale = saleOf(document, page);
            element = ScreenTableHelper::taxTableScreen(
                node, sale.taxData, sale.gstType == u"LGST"_s, page.pageIndex, page.itemPageCount,
                page.hsnLinePerPage, assets);
        }
    } else {
        const double filler = fillerHeight(document, page);
        const bool last = isLastItemPage(page);
        if (type == u"Invoice"_s)
            element = ScreenTableHelper::getScreenProductTable(
                node, saleOf(document, page), page.pageIndex, page.itemLinePerPage, page.pageCount,
                page.pageFormat, filler, last, assets);
        else if (type == u"PurchaseVoucher"_s)
            element = ScreenTableHelper::getScreenProductTablePurchase(
                node, purchaseOf(document, page), page.pageIndex, page.itemLinePerPage,
                page.pageCount, page.pageFormat, filler, last, assets);
        else
            element = ScreenTableHelper::getScreenProductTableVoucher(
                node, voucherOf(document, page), page.pageIndex, page.itemLinePerPage,
                page.pageFormat, assets);
    }
    return clickable(element, node);
}

pdf::ElementPtr taxTable(const Node &node, const TemplateDocument &document, const RenderPage &page,
                         const ScreenAssets &assets)
{
    const render_rules::SummaryTable summary = render_rules::taxTableNode(document, page);
    using Of = render_rules::SummaryTable::Of;
    if (summary.of == Of::sale)
        return ScreenTableHelper::taxTableScreen(node, *summary.taxData, summary.isLocal,
                                                 summary.pageArgument, page.itemPageCount,
                                                 page.hsnLinePerPage, assets);
    if (summary.of == Of::purchase)
        return ScreenTableHelper::taxTableScreenPurchase(node, *summary.taxData, summary.isLocal,
                                                         summary.pageArgument, page.itemPageCount,
                                                         page.hsnLinePerPage, assets);
    return emptyElement();
}

pdf::ElementPtr qrCodeNode(const Node &node, const TemplateDocument &document,
                           const RenderPage &page, const ScreenAssets &assets)
{
    if (paidInvoiceLink(node.value, document, page))
        return pdf::sizedBox(node.width.value_or(0), node.height.value_or(0));
    QString content;
    if (hasValue(node))
        content = resolved(node, document, page, assets);
    else
        content = node.title.value_or(QString());
    return screenQrCode(content, node.height.value_or(50));
}

pdf::ElementPtr barcode(const Node &node, const TemplateDocument &document, const RenderPage &page,
                        const ScreenAssets &assets)
{
    const QString content =
        hasValue(node) ? resolved(node, document, page, assets) : node.title.value_or(QString());
    return screenBarcode(TemplateScreenHelper::getBarcodeType(node.barcodeType.value_or(QString())),
                         content, node.width.value_or(100), node.height.value_or(50),
                         node.showBarcodeValue.value_or(false));
}

pdf::ElementPtr priceCode(const Node &node, const TemplateDocument &document,
                          const RenderPage &page, const ScreenAssets &assets)
{
    QString content = node.title.value_or(QString());
    if (hasValue(node))
        content = TemplateHelper::getPurchaseCode(
            resolved(node, document, page, assets).section(u'.', 0, 0),
            assets.render.priceCodeWord);
    QString family;
    if (node.textFont && *node.textFont != u"Default"_s)
        family = screenFonts.contains(*node.textFont) ? assets.screenFont(node.textFont)
                                                      : assets.screenFont(titanOne);
    auto text =
        pdf::text(content, textStyleOf(node, assets.colour(node.textColor, Qt::black), family),
                  TemplateScreenHelper::getScreenTextAlignment(node.textAlign));
    text->direction = textDirection(node.textDirection);
    return text;
}

// The designer's stack alignments: x from -1 (left) to 1, y from -1 (top) to 1 (bottom).
pdf::Alignment stackAlignment(const Node &node)
{
    static const QHash<QString, QPointF> named{
        {u"TopLeft"_s, {-1, -1}},   {u"TopCenter"_s, {0, -1}},   {u"TopRight"_s, {1, -1}},
        {u"CenterLeft"_s, {-1, 0}}, {u"Center"_s, {0, 0}},       {u"CenterRight"_s, {1, 0}},
        {u"BottomLeft"_s, {-1, 1}}, {u"BottomCenter"_s, {0, 1}}, {u"BottomRight"_s, {1, 1}}};
    QPointF at;
    if (node.stackAlignment == u"Custom"_s)
        at = {node.stackXAlignment.value_or(0), node.stackYAlignment.value_or(0)};
    else
        at = named.value(node.stackAlignment.value_or(QString()));
    // The layout layer counts y upwards.
    return {at.x(), -at.y()};
}

std::optional<double> edge(const std::optional<double> &value)
{
    return value && *value != 0 ? value : std::nullopt;
}

pdf::ElementPtr render(const Node &node, const TemplateDocument &document, const RenderPage &page,
                       const ScreenAssets &assets)
{
    const QString type = node.type.value_or(QString());
    if (type == u"text")
        return textNode(node, document, page, assets);
    if (type == u"verticalSpace")
        return pdf::sizedBox(0, node.height.value_or(0));
    if (type == u"horizontalSpace")
        return pdf::sizedBox(node.width.value_or(0), 0);
    if (type == u"row" || type == u"column")
        return flex(node, document, page, assets, type == u"row");
    if (type == u"container")
        return container(node, document, page, assets);
    if (type == u"flexible")
        return flexibleNode(node, document, page, assets);
    if (type == u"table")
        return table(node, document, page, assets);
    if (type == u"taxTable")
        return taxTable(node, document, page, assets);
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
    if (type == u"rotation")
        // The designer turns clockwise; the layout layer counts counterclockwise. Without an
        // angle the child shows unturned.
        return std::make_shared<pdf::Rotated>(firstChild(node, document, page, assets),
                                              -node.angle.value_or(0));
    if (type == u"stack") {
        auto stack = std::make_shared<pdf::Stack>();
        for (const Node &child : render_rules::childrenOf(node))
            stack->children.push_back(
                TemplateScreenHelper::getScreenWidgetFromJson(child, document, page, assets));
        stack->alignment = stackAlignment(node);
        return stack;
    }
    if (type == u"positioned") {
        auto positioned =
            std::make_shared<pdf::Positioned>(firstChild(node, document, page, assets));
        positioned->left = edge(node.positionedLeft);
        positioned->top = edge(node.positionedTop);
        positioned->right = edge(node.positionedRight);
        positioned->bottom = edge(node.positionedBottom);
        return positioned;
    }
    // "opacity", "gstPercentageBreakup", the receipt nodes and unknown types show nothing.
    return emptyElement();
}

} // namespace screen_nodes

ScreenAssets ScreenAssets::fromSession(const QList<TemplateWidgetModelV2> &nodes)
{
    QSet<QString> names;
    screen_nodes::collectFonts(nodes, names);
    ScreenAssets assets;
    assets.render = RenderAssets::fromSession(names, false, {});
    assets.controller = DesignStudioController::find();
    return assets;
}

QColor ScreenAssets::colour(const std::optional<QString> &text, QColor absent) const
{
    if (!text)
        return absent;
    return controller ? controller->getStringToColor(*text)
                      : DesignStudioController::stringToColor(*text);
}

QString ScreenAssets::screenFont(const std::optional<QString> &textFont) const
{
    if (!textFont || !screen_nodes::screenFonts.contains(*textFont))
        return {};
    return render.fontFamily(textFont);
}

pdf::ElementPtr TemplateScreenHelper::getScreenWidgetFromJson(const TemplateWidgetModelV2 &node,
                                                              const TemplateDocument &document,
                                                              const RenderPage &page,
                                                              const ScreenAssets &assets)
{
    return drawnOrEmpty(node.type,
                        [&] { return screen_nodes::render(node, document, page, assets); });
}

pdf::TextAlign TemplateScreenHelper::getScreenTextAlignment(const std::optional<QString> &alignment)
{
    return textAlign(alignment);
}

QString TemplateScreenHelper::getScreenFont(const std::optional<QString> &textFont,
                                            const ScreenAssets &assets)
{
    return assets.screenFont(textFont);
}

pdf::BarcodeKind TemplateScreenHelper::getBarcodeType(const QString &kind)
{
    return TemplatePdfHelper::getBarcodeType(kind);
}

pdf::ElementPtr drawnOrEmpty(const std::optional<QString> &nodeType,
                             const std::function<pdf::ElementPtr()> &draw)
{
    try {
        return draw();
    } catch (const std::exception &error) {
        writeLog(u"[WARNING] Preview of a \"%1\" node not drawn: %2"_s.arg(
            nodeType.value_or(QString()), QString::fromUtf8(error.what())));
        return emptyElement();
    }
}

bool paidInvoiceLink(const std::optional<QString> &value, const TemplateDocument &document,
                     const RenderPage &page)
{
    // A paid invoice asks for no payment.
    return page.type == u"Invoice"_s && value == u"$paymentLink"_s &&
           render_rules::saleOf(document, page).isPaid;
}

pdf::ElementPtr screenQrCode(QString content, double edge)
{
    if (content.isEmpty())
        content = u"No data"_s;
    return qrCode(content, edge, edge);
}

pdf::ElementPtr screenBarcode(pdf::BarcodeKind kind, const QString &content, double width,
                              double height, bool showText)
{
    if (content.isEmpty())
        return pdf::sizedBox(width, height);
    auto code = pdf::barcode(kind, content, width, height, showText);
    code->color = Qt::black;
    code->textPadding = 5;
    return code;
}

pdf::ElementPtr screenDashedLine(std::optional<double> dash, std::optional<double> thickness,
                                 QColor colour)
{
    // A dash without a length cannot be drawn: the line keeps only its height.
    if (!dash || !(*dash > 0) || !std::isfinite(*dash))
        return pdf::sizedBox(0, thickness.value_or(0));
    // Spread over the preview's 400 points whatever the paper, as the designer draws it.
    return dashedLine(QString(), *dash, thickness.value_or(1), colour);
}

pdf::ElementPtr screenLogo(const RenderAssets &assets, std::optional<double> width,
                           std::optional<double> height)
{
    const QString path = assets.logoPath.value_or(QString());
    const auto bytes = assets.files.constFind(path);
    // No logo, or one that cannot be read: the node keeps its place.
    if (path.isEmpty() || bytes == assets.files.constEnd())
        return pdf::sizedBox(width.value_or(0), height.value_or(0));
    return pdf::image(*bytes, width, height, pdf::ImageFit::contain);
}

} // namespace design_studio
