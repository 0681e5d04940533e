#include "app/helpers/design_studio/template_helper/pdf/render_rules.h"

#include "app/helpers/design_studio/template_helper/pdf/node_pieces.h"
#include "app/helpers/design_studio/template_helper/pdf/page_format.h"
#include "app/utils/log.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace design_studio::render_rules {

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
    static const VoucherModel none;
    return recordFor(document, page.type, u"Voucher", none);
}

const KotModel &kotOf(const TemplateDocument &document, const RenderPage &page)
{
    static const KotModel none;
    return recordFor(document, page.type, u"KOT", none);
}

const JobSheetModel &jobSheetOf(const TemplateDocument &document, const RenderPage &page)
{
    static const JobSheetModel none;
    return recordFor(document, page.type, u"JobSheet", none);
}

RenderPage jobSheetPage(const TemplateModel &templateModel)
{
    RenderPage page;
    page.type = templateModel.type.value_or(QString());
    page.pageFormat = templateModel.pageFormat.value_or(QString());
    page.pageIndex = 0;
    page.pageCount = 1;
    page.itemLinePerPage = 0;
    page.itemPageCount = 0;
    page.hsnLinePerPage = 0;
    page.hasHsnPages = false;
    return page;
}

bool hasGstType(const std::optional<QString> &gstType)
{
    return gstType && !gstType->isEmpty();
}

bool isLastItemPage(const RenderPage &page)
{
    return page.itemPageCount == page.pageNo();
}

bool isAfterItemPages(const RenderPage &page)
{
    return page.itemPageCount < page.pageNo();
}

double fillerHeight(const TemplateDocument &document, const RenderPage &page)
{
    qsizetype lines = 0;
    if (page.type == u"Invoice") {
        const SaleModel &sale = saleOf(document, page);
        lines = sale.itemLines ? sale.itemLines->size() : 0;
    } else if (page.type == u"PurchaseVoucher") {
        const PurchaseModel &purchase = purchaseOf(document, page);
        lines = purchase.itemLines ? purchase.itemLines->size() : 0;
    } else if (page.type == u"Voucher") {
        const VoucherModel &voucher = voucherOf(document, page);
        lines = voucher.transactionLines ? voucher.transactionLines->size() : 0;
    } else if (page.type == u"KOT") {
        lines = kotOf(document, page).orderItems.size();
    } else if (page.type == u"JobSheet") {
        const qsizetype complaints = jobSheetOf(document, page)
                                         .problemReportedByTheCustomer.value_or(QString())
                                         .count(u',') +
                                     1;
        const qsizetype before = qsizetype(std::max(page.itemLinePerPage, 0)) * page.pageIndex;
        lines = std::clamp<qsizetype>(complaints - before, 0, std::max(page.itemLinePerPage, 0));
    } else {
        return 0;
    }
    return std::max<double>(0, double(page.itemLinePerPage - lines) * 23);
}

int flexFactor(bool holdsTaxTable, const std::optional<qint64> &flex,
               const TemplateDocument &document, const RenderPage &page)
{
    if (holdsTaxTable) {
        const std::optional<QString> &gstType = page.type == u"PurchaseVoucher"
                                                    ? purchaseOf(document, page).gstType
                                                    : saleOf(document, page).gstType;
        if (!hasGstType(gstType))
            return 0;
    }
    return int(flex.value_or(1));
}

namespace {

SummaryTable saleSummary(const SaleModel &sale, int pageArgument)
{
    return {SummaryTable::Of::sale, &sale.taxData, sale.gstType == u"LGST"_s, pageArgument};
}

SummaryTable purchaseSummary(const PurchaseModel &purchase, int pageArgument)
{
    return {SummaryTable::Of::purchase, &purchase.taxData, purchase.gstType == u"LGST"_s,
            pageArgument};
}

} // namespace

SummaryTable taxTableNode(const TemplateDocument &document, const RenderPage &page)
{
    const SaleModel &sale = saleOf(document, page);
    if ((page.type == u"Invoice" && isAfterItemPages(page)) ||
        (hasGstType(sale.gstType) && isLastItemPage(page)))
        return saleSummary(sale, page.pageCount);
    const PurchaseModel &purchase = purchaseOf(document, page);
    if (hasGstType(purchase.gstType) && isLastItemPage(page))
        return purchaseSummary(purchase, page.pageCount);
    return {};
}

SummaryTable summaryPage(const TemplateDocument &document, const RenderPage &page)
{
    if (!isAfterItemPages(page))
        return {};
    // A purchase's summary pages list the purchase's rows, not the sample sale's empty ones.
    if (page.type == u"PurchaseVoucher")
        return purchaseSummary(purchaseOf(document, page), page.pageIndex);
    return saleSummary(saleOf(document, page), page.pageIndex);
}

namespace {

bool isBreakupStyle(const std::optional<QString> &type)
{
    return type == u"titleStyle"_s || type == u"valueStyle"_s;
}

template<typename Node>
int missingBreakupStyles(const Node &node, const QList<Node> &styles)
{
    if (node.type != u"gstPercentageBreakup"_s)
        return 0;
    const auto has = [&styles](QStringView type) {
        return std::ranges::any_of(styles, [type](const Node &s) { return s.type == type; });
    };
    return has(u"titleStyle") && has(u"valueStyle") ? 0 : 1;
}

// Version 1 keeps a text's font name under `fillColor`, on texts, price codes and the two styles
// of a GST breakup; elsewhere that key is a colour.
void collect(const QList<TemplateWidgetModel> &nodes, NamedAssets &named)
{
    for (const TemplateWidgetModel &node : nodes) {
        const bool namesFont =
            node.type == u"text"_s || node.type == u"priceCode"_s || isBreakupStyle(node.type);
        if (namesFont) {
            if (!node.fillColor)
                named.unnamedFont = true;
            else if (*node.fillColor != u"Default")
                named.fonts.insert(*node.fillColor);
        } else if (node.type == u"icon"_s) {
            named.icons.insert(node.value.value_or(QString()));
        }
        named.breakupsWithoutStyle += missingBreakupStyles(node, node.tableStyles);
        if (node.type == u"gstPercentageBreakup"_s)
            collect(node.tableStyles, named);
        collect(node.children, named);
    }
}

// Version 2 names a font under `textFont` wherever a node takes one.
void collect(const QList<TemplateWidgetModelV2> &nodes, NamedAssets &named)
{
    for (const TemplateWidgetModelV2 &node : nodes) {
        const bool namesFont =
            node.type == u"text"_s || node.type == u"priceCode"_s || isBreakupStyle(node.type);
        if (node.textFont && *node.textFont != u"Default")
            named.fonts.insert(*node.textFont);
        else if (!node.textFont && namesFont)
            named.unnamedFont = true;
        const QList<TemplateWidgetModelV2> styles =
            node.tableStyles.value_or(QList<TemplateWidgetModelV2>());
        named.breakupsWithoutStyle += missingBreakupStyles(node, styles);
        collect(styles, named);
        collect(childrenOf(node), named);
    }
}

} // namespace

NamedAssets namedAssets(const QList<TemplateWidgetModel> &nodes)
{
    NamedAssets named;
    collect(nodes, named);
    return named;
}

NamedAssets namedAssets(const QList<TemplateWidgetModelV2> &nodes)
{
    NamedAssets named;
    collect(nodes, named);
    return named;
}

RenderAssets assetsFor(const NamedAssets &named, const QList<ExternalImage> &cachedImages)
{
    RenderAssets assets = RenderAssets::fromSession(named.fonts, named.unnamedFont, cachedImages);
    for (const QString &icon : std::as_const(named.icons))
        if (!assets.icons.contains(icon))
            writeLog(
                u"[WARNING] Template icon \"%1\" is not loaded; an empty box prints"_s.arg(icon));
    if (named.breakupsWithoutStyle > 0)
        writeLog(
            u"[WARNING] A GST breakup has no title or value style; the default style prints"_s);
    return assets;
}

const TemplateWidgetModel &breakupStyle(const TemplateWidgetModel &node, QStringView type)
{
    static const TemplateWidgetModel blank;
    const auto found = std::ranges::find_if(
        node.tableStyles, [type](const TemplateWidgetModel &s) { return s.type == type; });
    return found == node.tableStyles.end() ? blank : *found;
}

const TemplateWidgetModelV2 &breakupStyle(const TemplateWidgetModelV2 &node, QStringView type)
{
    static const TemplateWidgetModelV2 blank;
    if (!node.tableStyles)
        return blank;
    const auto found = std::ranges::find_if(
        *node.tableStyles, [type](const TemplateWidgetModelV2 &s) { return s.type == type; });
    return found == node.tableStyles->end() ? blank : *found;
}

const QList<TemplateWidgetModelV2> &childrenOf(const TemplateWidgetModelV2 &node)
{
    static const QList<TemplateWidgetModelV2> none;
    return node.children ? *node.children : none;
}

} // namespace design_studio::render_rules
