#include "app/helpers/design_studio/template_helper/pdf/pdf_helper.h"

#include "app/helpers/design_studio/helper/image_helper.h"
#include "app/helpers/design_studio/template_helper/pdf/node_pieces.h"
#include "app/helpers/design_studio/template_helper/pdf/page_format.h"
#include "app/helpers/design_studio/template_helper/pdf/pdf_table_helper.h"
#include "app/helpers/design_studio/template_helper/pdf/render_rules.h"
#include "app/helpers/settings_getters.h"
#include "app/helpers/template_helper/main_alignment.h"
#include "app/helpers/template_helper/template_helper.h"
#include "app/helpers/template_values/get_value.h"
#include "app/session/pdf_asset_store.h"
#include "app/session/session_state.h"
#include "app/utils/log.h"
#include "app/utils/pdf/pdf_image.h"
#include "app/utils/pdf/pdf_text.h"

#include <QFile>
#include <QSet>

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace design_studio {

namespace {

[[noreturn]] void fail(const QString &nodeType, const QString &key, const QString &problem)
{
    throw TemplateError(u"\"%1\" node: \"%2\" %3"_s.arg(nodeType, key, problem));
}

QString typeOf(const TemplateWidgetModelV2 &node)
{
    return node.type.value_or(QString());
}

template<typename T>
T required(const std::optional<T> &value, const TemplateWidgetModelV2 &node, const QString &key)
{
    if (!value)
        fail(typeOf(node), key, u"is required"_s);
    return *value;
}

QColor colorOr(const std::optional<QString> &text, const TemplateWidgetModelV2 &node,
               const QString &key, QColor absent)
{
    return text ? templateColorOf(*text, typeOf(node), key) : absent;
}

pdf::Alignment boxAlignment(const QString &text, const TemplateWidgetModelV2 &node)
{
    static const QHash<QString, pdf::Alignment> named{
        {u"Center"_s, {0, 0}},       {u"TopLeft"_s, {-1, 1}},     {u"TopCenter"_s, {0, 1}},
        {u"TopRight"_s, {1, 1}},     {u"BottomLeft"_s, {-1, -1}}, {u"BottomCenter"_s, {0, -1}},
        {u"BottomRight"_s, {1, -1}}, {u"CenterLeft"_s, {-1, 0}},  {u"CenterRight"_s, {1, 0}}};
    if (text == u"Custom")
        return {node.stackXAlignment.value_or(0), node.stackYAlignment.value_or(0)};
    return named.value(text, pdf::Alignment::center());
}

// A text of a text, price-code or breakup style node: its font, size, weight, style, spacing,
// colour, alignment and direction.
pdf::ElementPtr styledText(const QString &content, const TemplateWidgetModelV2 &style,
                           const RenderAssets &assets, const QString &nodeType,
                           const std::optional<QString> &alignKey)
{
    pdf::TextStyle s;
    if (style.textFont && *style.textFont != u"Default")
        s.family = assets.fontFamily(style.textFont);
    if (style.fontSize)
        s.size = *style.fontSize;
    s.bold = style.isBold.value_or(false);
    s.italic = style.textStyle == u"Italic"_s;
    s.letterSpacing = style.letterSpace.value_or(0);
    s.color = style.textColor ? templateColorOf(*style.textColor, nodeType, u"textColor"_s)
                              : QColor(Qt::black);
    auto text = pdf::text(content, s, textAlign(alignKey));
    text->direction = textDirection(style.textDirection);
    return text;
}

QString resolved(const TemplateWidgetModelV2 &node, const TemplateDocument &document,
                 const RenderPage &page, const RenderAssets &assets, bool withOptions)
{
    TemplateValueOptions options;
    if (withOptions) {
        options.customFieldValueRef = node.customFieldValueRef;
        options.printType = page.printType;
    }
    return getValue(assets.values, node.value.value_or(QString()), page.type, document,
                    node.valueType.value_or(QString()), options);
}

bool hasValue(const TemplateWidgetModelV2 &node)
{
    return node.value && !node.value->isEmpty();
}

pdf::ElementPtr firstChild(const TemplateWidgetModelV2 &node, const TemplateDocument &document,
                           const RenderPage &page, const RenderAssets &assets)
{
    if (!node.children || node.children->isEmpty())
        return emptyElement();
    return TemplatePdfHelper::getWidgetFromJson(node.children->first(), document, page, assets);
}

bool firstChildIs(const TemplateWidgetModelV2 &node, QStringView type)
{
    return node.children && !node.children->isEmpty() && node.children->first().type == type;
}

bool isLastItemPage(const RenderPage &page)
{
    return render_rules::isLastItemPage(page) || isRollFormat(page.pageFormat);
}

pdf::ElementPtr container(const TemplateWidgetModelV2 &node, const TemplateDocument &document,
                          const RenderPage &page, const RenderAssets &assets)
{
    const bool shown = node.fixed.value_or(false) ||
                       (node.isLastPage.value_or(false) && page.itemPageCount == page.pageNo()) ||
                       (node.isTaxPage.value_or(false) && page.itemPageCount < page.pageNo());
    if (!shown)
        return emptyElement();
    std::optional<pdf::Alignment> alignment;
    if (node.alignment)
        alignment = boxAlignment(*node.alignment, node);
    const QColor fill = colorOr(node.fillColor, node, u"fillColor"_s, QColor());
    const QColor borderColor = colorOr(node.borderColor, node, u"borderColor"_s, Qt::black);
    auto box = containerBox(node, fill, borderColor, false);
    box->alignment = alignment;
    box->child = firstChild(node, document, page, assets);
    return box;
}

pdf::ElementPtr horizontalLine(const TemplateWidgetModelV2 &node, const RenderPage &page)
{
    // A dash is at least a point long, and a line without a colour is black.
    const double dash = std::max(1.0, required(node.width, node, u"width"_s));
    const QColor color = colorOr(node.color, node, u"color"_s, Qt::black);
    return dashedLine(page.pageFormat, dash, node.height.value_or(1), color);
}

pdf::ElementPtr summaryTable(const TemplateWidgetModelV2 &node,
                             const render_rules::SummaryTable &summary, const RenderPage &page)
{
    using Of = render_rules::SummaryTable::Of;
    if (summary.of == Of::purchase)
        return PdfTableHelper::taxTablePurchase(node, *summary.taxData, summary.isLocal,
                                                summary.pageArgument, page.itemPageCount,
                                                page.hsnLinePerPage);
    if (summary.of == Of::sale)
        return PdfTableHelper::taxTable(node, *summary.taxData, summary.isLocal,
                                        summary.pageArgument, page.itemPageCount,
                                        page.hsnLinePerPage, page.pageFormat);
    return emptyElement();
}

pdf::ElementPtr table(const TemplateWidgetModelV2 &node, const TemplateDocument &document,
                      const RenderPage &page, const RenderAssets &assets)
{
    using namespace render_rules;
    if (!isRollFormat(page.pageFormat) && isAfterItemPages(page))
        return summaryTable(node, summaryPage(document, page), page);
    const double filler = fillerHeight(document, page);
    const bool last = isLastItemPage(page);
    const int perPage = page.itemLinePerPage;
    const QString rightToLeft = assets.rightToLeftFamily();
    if (page.type == u"Invoice")
        return PdfTableHelper::getProductTable(node, saleOf(document, page), page.pageIndex,
                                               perPage, page.pageCount, page.pageFormat, filler,
                                               last, rightToLeft);
    if (page.type == u"PurchaseVoucher")
        return PdfTableHelper::getProductTablePurchase(node, purchaseOf(document, page),
                                                       page.pageIndex, perPage, page.pageCount,
                                                       page.pageFormat, filler, last, rightToLeft);
    if (page.type == u"JobSheet")
        return PdfTableHelper::getJobSheetTable(node, jobSheetOf(document, page), page.pageIndex,
                                                perPage, page.pageCount, page.pageFormat, filler,
                                                last, rightToLeft);
    if (page.type == u"KOT")
        return PdfTableHelper::getKotTable(node, kotOf(document, page), page.pageIndex, perPage,
                                           page.pageCount, page.pageFormat, rightToLeft);
    if (page.type == u"Voucher")
        return PdfTableHelper::getVoucherTable(node, voucherOf(document, page), page.pageIndex,
                                               perPage, page.pageCount, page.pageFormat, filler,
                                               last, rightToLeft);
    // Receipt and label templates have no page table.
    return emptyElement();
}

int flexFactor(const TemplateWidgetModelV2 &node, const TemplateDocument &document,
               const RenderPage &page)
{
    return render_rules::flexFactor(firstChildIs(node, u"taxTable"), node.flex, document, page);
}

pdf::ElementPtr qrCode(const TemplateWidgetModelV2 &node, const TemplateDocument &document,
                       const RenderPage &page, const RenderAssets &assets)
{
    QString content;
    if (!hasValue(node))
        content = node.title && !node.title->isEmpty() ? *node.title : u"No data"_s;
    else
        content = resolved(node, document, page, assets, false);
    return design_studio::qrCode(content, node.width.value_or(50), node.height.value_or(50));
}

pdf::ElementPtr icon(const TemplateWidgetModelV2 &node, const RenderAssets &assets)
{
    return iconImage(assets.icons, node.value.value_or(QString()), node.width, node.height);
}

pdf::ElementPtr priceCode(const TemplateWidgetModelV2 &node, const TemplateDocument &document,
                          const RenderPage &page, const RenderAssets &assets)
{
    QString content;
    if (!hasValue(node)) {
        content = required(node.title, node, u"title"_s);
    } else {
        const QString value = resolved(node, document, page, assets, false);
        content = TemplateHelper::getPurchaseCode(value.section(u'.', 0, 0), assets.priceCodeWord);
    }
    return styledText(content, node, assets, typeOf(node), node.textAlign);
}

pdf::ElementPtr textNode(const TemplateWidgetModelV2 &node, const TemplateDocument &document,
                         const RenderPage &page, const RenderAssets &assets)
{
    const QString title = node.title.value_or(QString());
    QString content = title;
    if (hasValue(node)) {
        const QString value = resolved(node, document, page, assets, true);
        content = node.isTextSuffix.value_or(false) ? value + u' ' + title : title + u' ' + value;
    }
    return styledText(content, node, assets, typeOf(node), node.textAlign);
}

} // namespace

QColor templateColorOf(const QString &text, const QString &nodeType, const QString &key)
{
    bool ok = false;
    const QString t = text.trimmed();
    const qulonglong n = t.startsWith(u"0x"_s, Qt::CaseInsensitive) ? t.mid(2).toULongLong(&ok, 16)
                                                                    : t.toULongLong(&ok, 10);
    if (!ok || n > 0xFFFFFFFFull)
        fail(nodeType, key, u"is not a colour: \"%1\""_s.arg(text));
    return QColor::fromRgba(QRgb(n));
}

QString RenderAssets::fontFamily(const std::optional<QString> &name) const
{
    return name ? fontFamilies.value(*name) : QString();
}

namespace {

void readFile(const QString &path, QHash<QString, QByteArray> &files)
{
    if (path.isEmpty() || files.contains(path))
        return;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        files.insert(path, file.readAll());
}

} // namespace

RenderAssets RenderAssets::fromSession(const QList<TemplateWidgetModelV2> &nodes,
                                       const QList<ExternalImage> &cachedImages)
{
    return render_rules::assetsFor(render_rules::namedAssets(nodes), cachedImages);
}

RenderAssets RenderAssets::fromSession(QSet<QString> names, bool unnamed,
                                       const QList<ExternalImage> &cachedImages)
{
    RenderAssets assets;
    assets.values = TemplateValueContext::fromSession();
    const PdfAssetStore *store = PdfAssetStore::instance();
    if (unnamed)
        writeLog(u"[WARNING] A template text names no font; the default font prints"_s);
    // The tables set their right-to-left lines in this font.
    names.insert(rightToLeftFontName);
    for (const QString &name : std::as_const(names)) {
        const PdfFontDataModel *font = findTemplateFont(store->invoiceFonts, name);
        const QString family = font ? pdf::Fonts::add(font->data) : QString();
        if (family.isEmpty()) {
            if (name != rightToLeftFontName)
                writeLog(
                    u"[WARNING] Template font \"%1\" is not loaded; the default font prints"_s.arg(
                        name));
            continue;
        }
        assets.fontFamilies.insert(name, family);
    }
    for (const PdfIconDataModel &icon : store->invoiceIcons)
        if (!assets.icons.contains(icon.name))
            assets.icons.insert(icon.name, icon.data);
    assets.priceCodeWord = barcodeLabelSecretCode();
    if (const SessionState *session = SessionState::instance())
        assets.logoPath = session->settings().logoPath;
    readFile(assets.logoPath.value_or(QString()), assets.files);
    for (const ExternalImage &image : cachedImages)
        readFile(image.devicePath.value_or(QString()), assets.files);
    return assets;
}

pdf::ElementPtr TemplatePdfHelper::getWidgetFromJson(const TemplateWidgetModelV2 &node,
                                                     const TemplateDocument &document,
                                                     const RenderPage &page,
                                                     const RenderAssets &assets)
{
    const QString type = typeOf(node);
    auto children = [&] {
        std::vector<pdf::ElementPtr> elements;
        if (node.children)
            for (const TemplateWidgetModelV2 &child : *node.children)
                elements.push_back(getWidgetFromJson(child, document, page, assets));
        return elements;
    };
    if (type == u"text")
        return textNode(node, document, page, assets);
    if (type == u"verticalSpace")
        return pdf::sizedBox(0, node.height.value_or(0));
    if (type == u"horizontalSpace")
        return pdf::sizedBox(node.width.value_or(0), 0);
    if (type == u"row" || type == u"column") {
        const bool isRow = type == u"row";
        auto flex = pdf::row(
            children(), TemplateHelper::getMainAlignment(isRow ? node.xAlignment : node.yAlignment),
            crossAlignment(isRow ? node.yAlignment : node.xAlignment));
        flex->mainAxisSize = pdf::MainAxisSize::max;
        if (!isRow)
            flex->direction = pdf::Flex::Direction::vertical;
        return flex;
    }
    if (type == u"container")
        return container(node, document, page, assets);
    if (type == u"flexible") {
        if (page.type == u"Invoice" || page.type == u"PurchaseVoucher")
            return getFlexChild(node, document, page, assets);
        const int flex =
            !node.children || node.children->isEmpty() ? 1 : flexFactor(node, document, page);
        return pdf::flexible(firstChild(node, document, page, assets), flex);
    }
    if (type == u"table")
        return table(node, document, page, assets);
    if (type == u"taxTable")
        return summaryTable(node, render_rules::taxTableNode(document, page), page);
    if (type == u"gstPercentageBreakup") {
        if (page.type != u"Invoice")
            return emptyElement();
        const SaleModel &sale = render_rules::saleOf(document, page);
        if (!render_rules::hasGstType(sale.gstType) || !sale.taxData)
            return emptyElement();
        return getGstSummary(node, sale.taxData, assets);
    }
    if (type == u"qrcode")
        return qrCode(node, document, page, assets);
    if (type == u"image")
        return getPdfImageWidget(node, page.cahcedImages, assets);
    if (type == u"opacity") {
        bool ok = false;
        const QString text = node.value.value_or(u"0.5"_s);
        const double opacity = text.trimmed().toDouble(&ok);
        if (!ok)
            fail(type, u"value"_s, u"is not a number: \"%1\""_s.arg(text));
        return std::make_shared<pdf::Opacity>(firstChild(node, document, page, assets), opacity);
    }
    if (type == u"icon")
        return icon(node, assets);
    if (type == u"barcode") {
        const QString content = hasValue(node) ? resolved(node, document, page, assets, false)
                                               : required(node.title, node, u"title"_s);
        auto code = pdf::barcode(getBarcodeType(node.barcodeType.value_or(QString())), content,
                                 node.width.value_or(80), node.height.value_or(20),
                                 node.showBarcodeValue.value_or(false));
        code->color = Qt::black;
        code->textPadding = 0;
        return code;
    }
    if (type == u"horizontalLine")
        return horizontalLine(node, page);
    if (type == u"priceCode")
        return priceCode(node, document, page, assets);
    if (type == u"rotation")
        return std::make_shared<pdf::Rotated>(firstChild(node, document, page, assets),
                                              required(node.angle, node, u"angle"_s));
    if (type == u"stack") {
        auto stack = std::make_shared<pdf::Stack>();
        stack->children = children();
        stack->alignment = boxAlignment(node.stackAlignment.value_or(QString()), node);
        return stack;
    }
    if (type == u"positioned") {
        auto positioned =
            std::make_shared<pdf::Positioned>(firstChild(node, document, page, assets));
        positioned->left = node.positionedLeft.value_or(0);
        positioned->right = node.positionedRight.value_or(0);
        positioned->top = node.positionedTop.value_or(0);
        positioned->bottom = node.positionedBottom.value_or(0);
        return positioned;
    }
    // Receipt nodes ("taxSummary", "posColumn", "rowV2") and unknown types draw nothing.
    return emptyElement();
}

pdf::ElementPtr TemplatePdfHelper::getFlexChild(const TemplateWidgetModelV2 &node,
                                                const TemplateDocument &document,
                                                const RenderPage &page, const RenderAssets &assets)
{
    const bool hasChild = node.children && !node.children->isEmpty();
    const int flex = hasChild ? flexFactor(node, document, page) : int(node.flex.value_or(1));
    auto shown = [&] { return pdf::flexible(firstChild(node, document, page, assets), flex); };
    if (node.fixed.value_or(false))
        return shown();
    if (node.isLastPage.value_or(false) && page.itemPageCount == page.pageNo()) {
        if (firstChildIs(node, u"taxTable") && page.hasHsnPages)
            return emptyElement();
        return shown();
    }
    if (node.isTaxPage.value_or(false) && page.itemPageCount < page.pageNo())
        return shown();
    return emptyElement();
}

pdf::ElementPtr TemplatePdfHelper::getGstSummary(const TemplateWidgetModelV2 &node,
                                                 const std::optional<sale_model::TaxData> &taxData,
                                                 const RenderAssets &assets)
{
    // A style the designer left out draws in the defaults; the snapshot has logged it.
    const TemplateWidgetModelV2 &titleStyle = render_rules::breakupStyle(node, u"titleStyle");
    const TemplateWidgetModelV2 &valueStyle = render_rules::breakupStyle(node, u"valueStyle");
    return gstBreakup(
        taxData, titleStyle.value.value_or(QString()), valueStyle.value.value_or(QString()),
        [&](const QString &caption) {
            return styledText(caption, titleStyle, assets, u"titleStyle"_s, titleStyle.xAlignment);
        },
        [&](const QString &amount) {
            return styledText(amount, valueStyle, assets, u"valueStyle"_s, valueStyle.xAlignment);
        },
        {TemplateHelper::getMainAlignment(valueStyle.xAlignment),
         crossAlignment(valueStyle.yAlignment), TemplateHelper::getMainAlignment(node.yAlignment),
         crossAlignment(node.xAlignment)});
}

pdf::BarcodeKind TemplatePdfHelper::getBarcodeType(const QString &kind)
{
    if (kind == u"Code39")
        return pdf::BarcodeKind::code39;
    if (kind == u"GS128")
        return pdf::BarcodeKind::gs1_128;
    if (kind == u"DataMatrix")
        return pdf::BarcodeKind::dataMatrix;
    return pdf::BarcodeKind::code128;
}

} // namespace design_studio
