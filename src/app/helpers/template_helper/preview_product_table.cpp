#include "app/helpers/design_studio/template_helper/pdf/pdf_table_helper.h"
#include "app/helpers/design_studio/template_helper/pdf/pdf_table_styles.h"
#include "app/helpers/design_studio/template_helper/screen/screen_table_pieces.h"
#include "app/helpers/template_helper/invoice_pos/receipt_engine.h"
#include "app/helpers/template_helper/preview_table_support.h"
#include "app/helpers/template_helper/preview_tables.h"
#include "app/helpers/template_helper/template_helper.h"
#include "app/helpers/template_helper/value_helper/get_values_purchase_vouher.h"
#include "app/utils/formatting.h"

using namespace Qt::StringLiterals;

namespace legacy_preview_product {

using namespace legacy_preview_tables;
using namespace design_studio::screen_tables;
using design_studio::table_styles::blankRow;

// The tax row's view of the columns: the amounts stand where the column places its lines.
std::vector<TaxRowColumn> taxColumns(const TemplateWidgetModel &node)
{
    std::vector<TaxRowColumn> columns;
    for (const TemplateWidgetModel &column : node.children)
        columns.push_back({column.value.value_or(QString()),
                           design_studio::PdfTableHelper::getCellPlacement(column.xAlignment)});
    return columns;
}

// The row under the page's lines: the tax entries on the last item page of a table that shows
// tax for a document with a GST type, else the filler.
pdf::TableRow taxOrFiller(const TemplateWidgetModel &node, const PreviewStyles &styles,
                          const std::optional<QString> &gstType, bool isLastItemPage,
                          const QList<TaxEntry> &entries, int pageIndex, int pageCount,
                          const QString &pageFormat, double fillerHeight)
{
    if (isLastItemPage && node.bottomBorder.value_or(false) && gstType && !gstType->isEmpty())
        return taxRow(taxColumns(node), entries, styles.itemText,
                      cellPadding(styles.item, itemPaddingAbsent), fillerHeight);
    return fillerRow(node.children.size(), pageFormat, pageIndex, pageCount, fillerHeight);
}

// The totals of the page, or of the document on its last page; a row of no height when the
// table hides its footer.
pdf::TableRow footerOrNothing(const TemplateWidgetModel &node, const PreviewStyles &styles,
                              const std::function<QString(const QString &)> &text,
                              const TemplateHelper::PreviewAssets &assets)
{
    if (!node.fullHeight.value_or(false))
        return blankRow(node.children.size(), 0);
    return footerRow(node, styles, text, assets);
}

} // namespace legacy_preview_product

pdf::ElementPtr TemplateHelper::getPreviewProductTable(const TemplateWidgetModel &node,
                                                       const SaleModel &sale, int pageIndex,
                                                       int itemLinePerPage, int pageCount,
                                                       const QString &pageFormat,
                                                       double fillerHeight, bool isLastItemPage,
                                                       const PreviewAssets &assets)
{
    using namespace legacy_preview_product;
    using Line = sale_model::ItemLine;
    const PreviewStyles styles = previewStyles(node, assets);
    const int perPage = itemLinePerPage > 0 ? itemLinePerPage : 10;
    auto table = previewTable(node, assets);
    table->rows.push_back(headerRow(node, styles, assets));

    const QList<Line> lines =
        pageLines(sale.itemLines.value_or(QList<Line>()), pageIndex, perPage, pageFormat);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        table->rows.push_back(itemRow(node, styles, i + 1, assets, [&](const TemplateWidgetModel &c) {
            const QString value = c.value.value_or(QString());
            std::vector<pdf::ElementPtr> stack{
                pdf::text(getTableValue(value, sale, i, lines), styles.itemText, textAlignOf(c))};
            if (value == u"$itemName"_s)
                addSubLines(stack, lines.at(i), styles.smallText);
            return stack;
        }));
    }

    QList<TaxEntry> entries;
    if (isLastItemPage && sale.taxData)
        for (const sale_model::TaxLine &tax : sale.taxData->taxLines)
            entries.append({tax.title.value_or(QString()) + u" @"_s +
                                formatting::plainNumber(tax.percentage.value_or(0)) + u'%',
                            tax.amount ? formatting::twoDecimals(*tax.amount) : QString()});
    table->rows.push_back(taxOrFiller(node, styles, sale.gstType, isLastItemPage, entries,
                                      pageIndex, pageCount, pageFormat, fillerHeight));

    const bool lastPage = pageIndex + 1 == pageCount;
    const bool showTax = node.bottomBorder.value_or(false);
    table->rows.push_back(footerOrNothing(
        node, styles,
        [&](const QString &value) {
            return getTotalValue(value, sale, lastPage, pageIndex, perPage, showTax);
        },
        assets));
    return table;
}

pdf::ElementPtr PurchaseTemplateHelper::getPreviewProductTablePurchase(
    const TemplateWidgetModel &node, const PurchaseModel &purchase, int pageIndex,
    int linesPerPage, int pageCount, const QString &pageFormat, double fillerHeight,
    bool isLastItemPage, const TemplateHelper::PreviewAssets &assets)
{
    using namespace legacy_preview_product;
    using Line = purchase_model::ItemLine;
    const PreviewStyles styles = previewStyles(node, assets);
    const int perPage = linesPerPage > 0 ? linesPerPage : 10;
    auto table = previewTable(node, assets);
    table->rows.push_back(headerRow(node, styles, assets));

    const QList<Line> lines =
        pageLines(purchase.itemLines.value_or(QList<Line>()), pageIndex, perPage, pageFormat);
    for (qsizetype i = 0; i < lines.size(); ++i)
        table->rows.push_back(itemRow(node, styles, i + 1, assets, [&](const TemplateWidgetModel &c) {
            return std::vector<pdf::ElementPtr>{
                pdf::text(getPurchaseTableValue(c.value.value_or(QString()), purchase, i, lines),
                          styles.itemText, textAlignOf(c))};
        }));

    QList<TaxEntry> entries;
    if (isLastItemPage) {
        static const QList<sale_model::TaxIdSummary> none;
        // Tax that is not split is named as the receipt names it ("IGST"), not as a central tax.
        for (const receipt::SummaryEntry &entry :
             receipt::getTaxData(purchase.taxData ? purchase.taxData->taxIdSummary : none,
                                 purchase.gstType == u"LGST"_s,
                                 receipt::wholeTaxTitle(purchase.gstType)))
            entries.append({entry.title, formatting::plainNumber(entry.amount)});
    }
    table->rows.push_back(taxOrFiller(node, styles, purchase.gstType, isLastItemPage, entries,
                                      pageIndex, pageCount, pageFormat, fillerHeight));

    const bool lastPage = pageIndex + 1 == pageCount;
    table->rows.push_back(footerOrNothing(
        node, styles,
        [&](const QString &value) {
            return getTotalValue(value, purchase, lastPage, pageIndex, perPage);
        },
        assets));
    return table;
}
