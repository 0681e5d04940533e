#include "app/helpers/design_studio/template_helper/screen/screen_table_helper.h"

#include "app/helpers/design_studio/template_helper/screen/screen_table_pieces.h"

#include "app/helpers/design_studio/template_helper/pdf/hsn_table.h"
#include "app/helpers/design_studio/template_helper/pdf/page_format.h"
#include "app/helpers/design_studio/template_helper/pdf/pdf_table_helper.h"
#include "app/helpers/design_studio/template_helper/pdf/pdf_table_styles.h"
#include "app/helpers/design_studio/template_helper/pdf/tax_texts.h"
#include "app/helpers/template_helper/invoice_pos/receipt_engine.h"
#include "app/helpers/template_values/document_table_values.h"
#include "app/helpers/template_values/purchase_table_value_helper.h"
#include "app/helpers/template_values/table_value_helper.h"
#include "app/utils/formatting.h"
#include "app/utils/pdf/pdf_table.h"

using namespace Qt::StringLiterals;

namespace design_studio {

namespace screen_tables {

using namespace table_styles;
using Node = TemplateWidgetModelV2;

const QString itemNameKey = u"$itemName"_s;

QList<Node> columnsOf(const Node &node)
{
    return node.children.value_or(QList<Node>());
}

pdf::TextStyle styleOf(const std::optional<double> &size, QColor colour, bool bold)
{
    pdf::TextStyle style;
    style.size = size.value_or(10);
    style.color = colour;
    style.bold = bold;
    return style;
}

QMarginsF paddingOr(const Node &style, double absent)
{
    return {style.leftPadding.value_or(absent), style.topPadding.value_or(absent),
            style.rightPadding.value_or(absent), style.bottomPadding.value_or(absent)};
}

// The fill of line row `rowNumber` by the item style's colour pattern.
QColor getItemBgColor(const Node &itemStyle, qsizetype rowNumber, const ScreenAssets &assets)
{
    return assets.colour(patternColour(itemStyle.tableItemColorMode, rowNumber,
                                       itemStyle.tableItemBgColor.value_or(u"0x00FFFFFF"_s),
                                       itemStyle.tableItemBgColor2.value_or(u"0x00FFFFFF"_s)),
                         QColor());
}

std::shared_ptr<pdf::Table> tableOf(const QList<Node> &columns)
{
    auto table = std::make_shared<pdf::Table>();
    table->columnWidths = columnWidths(columns);
    return table;
}

std::optional<pdf::BorderSide> outerLines(const Node &node, const std::optional<bool> &shown,
                                          const ScreenAssets &assets)
{
    if (shown == false)
        return std::nullopt;
    return pdf::BorderSide{node.boarderWidth.value_or(1),
                           assets.colour(node.borderColor, Qt::black)};
}

pdf::ElementPtr line(const QString &content, const pdf::TextStyle &style,
                     const std::optional<QString> &align)
{
    return pdf::text(content, style, PdfTableHelper::getTextAlign(align));
}

// How a header cell reads its column: the key that places its lines, the one that aligns its
// title, and the style and alignment of its right-to-left line.
struct HeaderLook
{
    pdf::TextStyle title;
    std::optional<QString> Node::*placement;
    std::optional<QString> Node::*titleAlign;
    pdf::TextStyle arabic;
    std::optional<QString> Node::*arabicAlign;
    QMarginsF padding;
};

pdf::TableRow headerRow(const QList<Node> &columns, const Node &style, const HeaderLook &look,
                        pdf::Decoration frame, const ScreenAssets &assets)
{
    const bool arabic = style.isArabic.value_or(false);
    pdf::TableRow row;
    row.decoration = frame;
    for (const Node &column : columns) {
        std::vector<pdf::ElementPtr> lines{
            line(column.title.value_or(QString()), look.title, column.*look.titleAlign)};
        lines.push_back(arabic ? rightToLeft(column.titleArabic.value_or(QString()), look.arabic,
                                             assets.rightToLeftFamily(),
                                             PdfTableHelper::getTextAlign(column.*look.arabicAlign))
                               : nothing());
        row.cells.emplace_back(cellStack(std::move(lines), column.*look.placement), look.padding);
    }
    return row;
}

// The tax row's view of the table's columns.
std::vector<TaxRowColumn> taxColumns(const QList<Node> &columns,
                                     std::optional<QString> Node::*amountPlacement)
{
    std::vector<TaxRowColumn> out;
    for (const Node &column : columns)
        out.push_back({column.value.value_or(QString()),
                       PdfTableHelper::getCellPlacement(column.*amountPlacement)});
    return out;
}

} // namespace screen_tables

pdf::ElementPtr ScreenTableHelper::getScreenProductTable(const TemplateWidgetModelV2 &node,
                                                         const SaleModel &sale, int pageIndex,
                                                         int itemLinePerPage, int pageCount,
                                                         const QString &pageFormat,
                                                         double fillerHeight, bool isLastPage,
                                                         const ScreenAssets &assets)
{
    using namespace screen_tables;
    const TableStyles styles = table_styles::of(node);
    const Node &header = styles.header;
    const Node &item = styles.item;
    const Node &footer = styles.footer;
    const QList<Node> columns = columnsOf(node);
    auto table = tableOf(columns);
    table->lines = outerLines(node, node.fullWidth, assets);

    const pdf::TextStyle headerText =
        styleOf(header.fontSize, assets.colour(header.tableHeaderTextColor, Qt::black),
                header.tableHeaderIsBold.value_or(false));
    table->rows.push_back(
        headerRow(columns, header,
                  {headerText, &Node::tableHeaderTextAlign, &Node::tableHeaderTextAlign, headerText,
                   &Node::tableHeaderTextAlign, paddingOr(header, 0)},
                  rowDecoration(header, assets.colour(header.tableHeaderBgColor, Qt::white),
                                assets.colour(header.tableHeaderBorderColor, Qt::black)),
                  assets));

    const QColor itemColour = assets.colour(item.color, Qt::black);
    const pdf::TextStyle itemText =
        styleOf(item.fontSize, itemColour, item.tableItemIsBold.value_or(false));
    const pdf::TextStyle small = styleOf(
        item.fontSize ? std::optional(*item.fontSize - 2) : std::optional(8.0), itemColour, false);
    const QColor borderColour = assets.colour(item.tableItemBorderColor, Qt::black);
    const QList<sale_model::ItemLine> lines =
        pageLines(sale.itemLines.value_or(QList<sale_model::ItemLine>()), pageIndex,
                  itemLinePerPage, pageFormat);
    for (qsizetype j = 0; j < lines.size(); ++j) {
        pdf::TableRow row;
        row.decoration = rowDecoration(item, getItemBgColor(item, j + 1, assets), borderColour);
        for (const Node &column : columns) {
            const QString value = column.value.value_or(QString());
            std::vector<pdf::ElementPtr> stack{
                line(TableValueHelper::getTableValue(value, sale, j, lines), itemText,
                     column.tableItemTextAlign)};
            if (value == itemNameKey)
                addSubLines(stack, lines.at(j), small);
            row.cells.emplace_back(cellStack(std::move(stack), column.tableItemTextAlign),
                                   paddingOr(item, 2));
        }
        table->rows.push_back(std::move(row));
    }

    if (isLastPage && node.bottomBorder == true && !sale.gstType.value_or(QString()).isEmpty()) {
        QList<TaxEntry> entries;
        if (sale.taxData)
            for (const sale_model::TaxLine &tax : sale.taxData->taxLines)
                entries.append({tax.title.value_or(QString()) + u" @"_s +
                                    formatting::plainNumber(tax.percentage.value_or(0)) + u'%',
                                tax.amount ? formatting::twoDecimals(*tax.amount) : QString()});
        table->rows.push_back(taxRow(taxColumns(columns, &Node::xAlignment), entries, itemText,
                                     allSides(item.topMargin.value_or(2)), fillerHeight));
    } else {
        table->rows.push_back(
            fillerRow(columns.size(), pageFormat, pageIndex, pageCount, fillerHeight));
    }

    if (node.showTableFooter == false) {
        table->rows.push_back(blankRow(columns.size(), 0));
        return table;
    }
    const pdf::TextStyle footerText =
        styleOf(footer.fontSize, assets.colour(footer.tableFooterTextColor, Qt::black),
                footer.tableFooterIsBold.value_or(false));
    pdf::TableRow totals;
    totals.decoration = rowDecoration(footer, assets.colour(footer.tableFooterBgColor, Qt::white),
                                      assets.colour(footer.tableFooterBorderColor, Qt::black));
    const bool lastItemPage = pageIndex + 1 == pageCount;
    for (const Node &column : columns)
        totals.cells.emplace_back(
            line(TableValueHelper::getTotalValue(column.value.value_or(QString()), sale,
                                                 lastItemPage, pageIndex, itemLinePerPage,
                                                 node.showTax.value_or(false)),
                 footerText, column.tableFooterTextAlign),
            paddingOr(footer, 0));
    table->rows.push_back(std::move(totals));
    return table;
}

pdf::ElementPtr ScreenTableHelper::getScreenProductTablePurchase(
    const TemplateWidgetModelV2 &node, const PurchaseModel &purchase, int pageIndex,
    int itemLinePerPage, int pageCount, const QString &pageFormat, double fillerHeight,
    bool isLastPage, const ScreenAssets &assets)
{
    using namespace screen_tables;
    const TableStyles styles = table_styles::of(node);
    const Node &header = styles.header;
    const Node &item = styles.item;
    const Node &footer = styles.footer;
    const QList<Node> columns = columnsOf(node);
    auto table = tableOf(columns);
    table->lines = outerLines(node, node.fullWidth, assets);

    const bool headerBold = header.isBold.value_or(false);
    const QColor headerColour = assets.colour(header.tableHeaderTextColor, Qt::black);
    const pdf::TextStyle headerText = styleOf(header.fontSize, headerColour, headerBold);
    table->rows.push_back(
        headerRow(columns, header,
                  {headerText, &Node::xAlignment, &Node::textAlign, headerText, &Node::xAlignment,
                   paddingOr(header, 0)},
                  rowDecoration(header, assets.colour(header.tableHeaderBgColor, Qt::white),
                                assets.colour(header.borderColor, Qt::black)),
                  assets));

    const pdf::TextStyle itemText =
        styleOf(item.fontSize, assets.colour(item.tableItemTextColor, Qt::black),
                item.isBold.value_or(false));
    const QColor borderColour = assets.colour(item.borderColor, Qt::black);
    const QList<purchase_model::ItemLine> lines =
        pageLines(purchase.itemLines.value_or(QList<purchase_model::ItemLine>()), pageIndex,
                  itemLinePerPage, pageFormat);
    for (qsizetype j = 0; j < lines.size(); ++j) {
        pdf::TableRow row;
        row.decoration = rowDecoration(item, getItemBgColor(item, j + 1, assets), borderColour);
        for (const Node &column : columns)
            row.cells.emplace_back(
                cellStack({line(TableValueHelper::getPurchaseTableValue(
                                    column.value.value_or(QString()), purchase, j, lines),
                                itemText, column.textAlign)},
                          column.textAlign),
                allSides(item.topMargin.value_or(2)));
        table->rows.push_back(std::move(row));
    }

    if (isLastPage && node.bottomBorder == true &&
        !purchase.gstType.value_or(QString()).isEmpty()) {
        const bool local = purchase.gstType == u"LGST"_s;
        QList<TaxEntry> entries;
        const QList<sale_model::TaxIdSummary> summary =
            purchase.taxData ? purchase.taxData->taxIdSummary : QList<sale_model::TaxIdSummary>();
        // Integrated tax is named as the receipt names it, not as a central tax.
        for (const receipt::SummaryEntry &entry :
             receipt::getTaxData(summary, local, receipt::wholeTaxTitle(purchase.gstType)))
            entries.append({entry.title, formatting::plainNumber(entry.amount)});
        table->rows.push_back(taxRow(taxColumns(columns, &Node::textAlign), entries, itemText,
                                     paddingOr(item, 0), fillerHeight));
    } else {
        table->rows.push_back(
            fillerRow(columns.size(), pageFormat, pageIndex, pageCount, fillerHeight));
    }

    if (node.fullHeight == false) {
        table->rows.push_back(blankRow(columns.size(), 0));
        return table;
    }
    const pdf::TextStyle footerText =
        styleOf(footer.fontSize, assets.colour(footer.tableFooterTextColor, Qt::black),
                footer.isBold.value_or(false));
    pdf::TableRow totals;
    totals.decoration = rowDecoration(footer, assets.colour(footer.fillColor, Qt::white),
                                      assets.colour(footer.borderColor, Qt::black));
    const bool lastItemPage = pageIndex + 1 == pageCount;
    for (const Node &column : columns)
        totals.cells.emplace_back(
            line(TableValueHelper::getTotalValuePurchase(column.value.value_or(QString()), purchase,
                                                         lastItemPage, pageIndex, itemLinePerPage),
                 footerText, column.textAlign),
            paddingOr(footer, 0));
    table->rows.push_back(std::move(totals));
    return table;
}

pdf::ElementPtr ScreenTableHelper::getScreenProductTableVoucher(const TemplateWidgetModelV2 &node,
                                                                const VoucherModel &voucher,
                                                                int pageIndex, int itemLinePerPage,
                                                                const QString &pageFormat,
                                                                const ScreenAssets &assets)
{
    using namespace screen_tables;
    const TableStyles styles = table_styles::of(node);
    const Node &header = styles.header;
    const Node &item = styles.item;
    const QList<Node> columns = columnsOf(node);
    auto table = tableOf(columns);
    table->lines = outerLines(node, node.showTableBorder, assets);

    const bool headerBold = header.isBold.value_or(false);
    table->rows.push_back(
        headerRow(columns, header,
                  {styleOf(header.fontSize, assets.colour(header.color, Qt::black), headerBold),
                   &Node::textAlign, &Node::xAlignment,
                   styleOf(header.fontSize, assets.colour(header.tableHeaderTextColor, Qt::black),
                           headerBold),
                   &Node::xAlignment, paddingOr(header, 0)},
                  rowDecoration(header, assets.colour(header.tableHeaderBgColor, Qt::white),
                                assets.colour(header.borderColor, Qt::black)),
                  assets));

    const pdf::TextStyle itemText =
        styleOf(item.fontSize, assets.colour(item.tableItemTextColor, Qt::black),
                item.isBold.value_or(false));
    const QColor borderColour = assets.colour(item.borderColor, Qt::black);
    const QList<TransactionModel> lines =
        pageLines(voucher.transactionLines.value_or(QList<TransactionModel>()), pageIndex,
                  itemLinePerPage, pageFormat);
    const int numberingPage = isRollFormat(pageFormat) ? 0 : pageIndex;
    const auto row = [&](qsizetype index, qsizetype rowNumber, QMarginsF padding) {
        pdf::TableRow r;
        r.decoration = rowDecoration(item, getItemBgColor(item, rowNumber, assets), borderColour);
        for (const Node &column : columns)
            r.cells.emplace_back(cellStack({line(TableValueHelper::getVoucherTableValue(
                                                     column.value.value_or(QString()), voucher,
                                                     index, lines, numberingPage, itemLinePerPage),
                                                 itemText, column.textAlign)},
                                           column.textAlign),
                                 padding);
        return r;
    };
    for (qsizetype j = 0; j < lines.size(); ++j)
        table->rows.push_back(row(j, j + 1, paddingOr(item, 0)));
    if (voucher.type.value_or(QString()).toLower() != u"journal"_s)
        table->rows.push_back(row(0, 1, allSides(item.topMargin.value_or(2))));
    return table;
}

namespace screen_tables {

// The summary's look on screen: thin black lines everywhere, the header over the taxes' rates
// and amounts, every cell centred.
HsnPageLook hsnLook(const Node &node, std::optional<QString> Node::*headerColour,
                    const QString &headerFillAbsent, const ScreenAssets &assets)
{
    const TableStyles styles = table_styles::of(node);
    const Node &header = styles.header;
    const Node &item = styles.item;
    const pdf::BorderSide thin{1, Qt::black};
    HsnPageLook look;
    look.amount = formatting::twoDecimals;
    look.codeShare = 3;
    look.headerLines = thin;
    look.headerFill =
        assets.colour(header.tableHeaderBgColor.value_or(headerFillAbsent), Qt::white);
    look.headerText = styleOf(header.fontSize, assets.colour(header.*headerColour, Qt::black),
                              header.isBold.value_or(false));
    look.localTaxTitleLines = thin;
    look.integratedTaxTitleLines = thin;
    look.bodyLines = thin;
    look.itemText = styleOf(item.fontSize, assets.colour(item.tableItemTextColor, Qt::black),
                            item.isBold.value_or(false));
    look.totalTitle = u"Total"_s;
    look.totalPadding = QMarginsF(3, 0, 3, 0);
    return look;
}

} // namespace screen_tables

pdf::ElementPtr ScreenTableHelper::taxTableScreen(const TemplateWidgetModelV2 &node,
                                                  const std::optional<sale_model::TaxData> &taxData,
                                                  bool isLocal, int pageIndex, int itemPageCount,
                                                  int hsnLinePerPage, const ScreenAssets &assets)
{
    return hsnPageTable(taxTableWindow(taxData, pageIndex, itemPageCount, hsnLinePerPage, false),
                        taxData, isLocal,
                        screen_tables::hsnLook(node, &TemplateWidgetModelV2::tableHeaderTextColor,
                                               u"0xFFFFFFFF"_s, assets));
}

pdf::ElementPtr ScreenTableHelper::taxTableScreenPurchase(
    const TemplateWidgetModelV2 &node, const std::optional<sale_model::TaxData> &taxData,
    bool isLocal, int pageIndex, int itemPageCount, int hsnLinePerPage, const ScreenAssets &assets)
{
    return hsnPageTable(
        taxTableWindow(taxData, pageIndex, itemPageCount, hsnLinePerPage, false), taxData, isLocal,
        screen_tables::hsnLook(node, &TemplateWidgetModelV2::color, u"0xFFFFFFFF"_s, assets));
}

} // namespace design_studio
