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

// Where a page of an item table stands and what closes it.
struct ItemPage
{
    int pageIndex = 0;
    int linesPerPage = 10;
    int pageCount = 1;
    QString pageFormat;
    double fillerHeight = 0;
    bool isLastItemPage = false;
};

// The header and the page's lines of a sale's or purchase's items, `cell` giving the lines of a
// column's cell for the line at an index of the page's lines.
template<typename Line>
std::shared_ptr<pdf::Table> itemTable(
    const TemplateWidgetModel &node, const PreviewStyles &styles, const QList<Line> &lines,
    const TemplateHelper::PreviewAssets &assets,
    const std::function<std::vector<pdf::ElementPtr>(const TemplateWidgetModel &, qsizetype)> &cell)
{
    auto table = previewTable(node, assets);
    table->rows.push_back(headerRow(node, styles, assets));
    for (qsizetype i = 0; i < lines.size(); ++i)
        table->rows.push_back(
            itemRow(node, styles, i + 1, assets,
                    [&](const TemplateWidgetModel &column) { return cell(column, i); }));
    return table;
}

// Under the lines: the tax entries on the last item page of a table that shows tax for a
// document with a GST type, else the filler; then the totals of the page, or of the document on
// its last page, or a row of no height when the table hides its footer.
pdf::ElementPtr closed(std::shared_ptr<pdf::Table> table, const TemplateWidgetModel &node,
                       const PreviewStyles &styles, const std::optional<QString> &gstType,
                       const QList<TaxEntry> &entries, const ItemPage &page,
                       const std::function<QString(const QString &value, bool lastPage)> &total,
                       const TemplateHelper::PreviewAssets &assets)
{
    if (page.isLastItemPage && node.bottomBorder.value_or(false) && gstType && !gstType->isEmpty())
        table->rows.push_back(taxRow(taxColumns(node), entries, styles.itemText,
                                     cellPadding(styles.item, itemPaddingAbsent),
                                     page.fillerHeight));
    else
        table->rows.push_back(fillerRow(node.children.size(), page.pageFormat, page.pageIndex,
                                        page.pageCount, page.fillerHeight));
    const bool lastPage = page.pageIndex + 1 == page.pageCount;
    table->rows.push_back(node.fullHeight.value_or(false)
                              ? footerRow(
                                    node, styles,
                                    [&](const QString &value) { return total(value, lastPage); },
                                    assets)
                              : blankRow(node.children.size(), 0));
    return table;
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
    const ItemPage page{pageIndex,    itemLinePerPage > 0 ? itemLinePerPage : 10,
                        pageCount,    pageFormat,
                        fillerHeight, isLastItemPage};
    const QList<Line> lines =
        pageLines(sale.itemLines.value_or(QList<Line>()), pageIndex, page.linesPerPage, pageFormat);
    auto table = itemTable<Line>(
        node, styles, lines, assets, [&](const TemplateWidgetModel &column, qsizetype i) {
            const QString value = column.value.value_or(QString());
            std::vector<pdf::ElementPtr> stack{pdf::text(getTableValue(value, sale, i, lines),
                                                         styles.itemText, textAlignOf(column))};
            if (value == u"$itemName"_s)
                addSubLines(stack, lines.at(i), styles.smallText);
            return stack;
        });

    QList<TaxEntry> entries;
    if (isLastItemPage && sale.taxData)
        for (const sale_model::TaxLine &tax : sale.taxData->taxLines)
            entries.append({tax.title.value_or(QString()) + u" @"_s +
                                formatting::plainNumber(tax.percentage.value_or(0)) + u'%',
                            tax.amount ? formatting::twoDecimals(*tax.amount) : QString()});
    const bool showTax = node.bottomBorder.value_or(false);
    return closed(
        table, node, styles, sale.gstType, entries, page,
        [&](const QString &value, bool lastPage) {
            return getTotalValue(value, sale, lastPage, pageIndex, page.linesPerPage, showTax);
        },
        assets);
}

pdf::ElementPtr PurchaseTemplateHelper::getPreviewProductTablePurchase(
    const TemplateWidgetModel &node, const PurchaseModel &purchase, int pageIndex, int linesPerPage,
    int pageCount, const QString &pageFormat, double fillerHeight, bool isLastItemPage,
    const TemplateHelper::PreviewAssets &assets)
{
    using namespace legacy_preview_product;
    using Line = purchase_model::ItemLine;
    const PreviewStyles styles = previewStyles(node, assets);
    const ItemPage page{pageIndex,    linesPerPage > 0 ? linesPerPage : 10,
                        pageCount,    pageFormat,
                        fillerHeight, isLastItemPage};
    const QList<Line> lines = pageLines(purchase.itemLines.value_or(QList<Line>()), pageIndex,
                                        page.linesPerPage, pageFormat);
    auto table = itemTable<Line>(
        node, styles, lines, assets, [&](const TemplateWidgetModel &column, qsizetype i) {
            return std::vector<pdf::ElementPtr>{pdf::text(
                getPurchaseTableValue(column.value.value_or(QString()), purchase, i, lines),
                styles.itemText, textAlignOf(column))};
        });

    QList<TaxEntry> entries;
    if (isLastItemPage) {
        static const QList<sale_model::TaxIdSummary> none;
        // Tax that is not split is named as the receipt names it ("IGST"), not as a central tax.
        for (const receipt::SummaryEntry &entry : receipt::getTaxData(
                 purchase.taxData ? purchase.taxData->taxIdSummary : none,
                 purchase.gstType == u"LGST"_s, receipt::wholeTaxTitle(purchase.gstType)))
            entries.append({entry.title, formatting::plainNumber(entry.amount)});
    }
    return closed(
        table, node, styles, purchase.gstType, entries, page,
        [&](const QString &value, bool lastPage) {
            return getTotalValue(value, purchase, lastPage, pageIndex, page.linesPerPage);
        },
        assets);
}
