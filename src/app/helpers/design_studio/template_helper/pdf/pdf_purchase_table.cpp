#include "app/helpers/design_studio/template_helper/pdf/hsn_table.h"
#include "app/helpers/design_studio/template_helper/pdf/page_format.h"
#include "app/helpers/design_studio/template_helper/pdf/pdf_table_helper.h"
#include "app/helpers/design_studio/template_helper/pdf/pdf_table_styles.h"
#include "app/helpers/design_studio/template_helper/pdf/tax_texts.h"
#include "app/helpers/template_values/document_values.h"
#include "app/helpers/template_values/purchase_table_value_helper.h"
#include "app/utils/formatting.h"

using namespace Qt::StringLiterals;

namespace design_studio {

namespace purchase_table {

using namespace table_styles;
using Line = purchase_model::ItemLine;
using Node = TemplateWidgetModelV2;

using Look = ItemLook;

QList<Line> linesOfPage(const PurchaseModel &purchase, int pageNo, int perPageCount, bool roll)
{
    QList<Line> all = purchase.itemLines.value_or(QList<Line>());
    if (roll)
        return all;
    return all.mid(qsizetype(pageNo) * perPageCount, perPageCount);
}

// One line per variation bought: its three values and a comma ("Red XL ,").
pdf::ElementPtr variationLines(const Line &line, const Look &look)
{
    std::vector<pdf::ElementPtr> lines;
    const auto valueOf = [](const std::optional<product_variation_model::Variation> &v) {
        return v ? v->value.value_or(QString()) : QString();
    };
    for (const ProductVariationModel &variation :
         line.variations.value_or(QList<ProductVariationModel>()))
        lines.push_back(pdf::text(valueOf(variation.variation1) + u' ' +
                                      valueOf(variation.variation2) + u' ' +
                                      valueOf(variation.variation3) + u',',
                                  look.small, pdf::TextAlign::left));
    return cellStack(std::move(lines), pdf::CrossAxisAlignment::center);
}

std::vector<pdf::TableRow> itemRows(const Node &node, const PurchaseModel &purchase,
                                    const QList<Line> &lines, int pageNo, int perPageCount,
                                    const Look &look)
{
    const Node &style = look.styles.item;
    const RowColours colours(style);
    std::vector<pdf::TableRow> rows;
    for (qsizetype j = 0; j < lines.size(); ++j) {
        const Line &line = lines.at(j);
        pdf::TableRow row;
        row.decoration = rowDecoration(style, colours.of(j + 1), style.tableItemBorderColor);
        for (const Node &column : node.children.value_or(QList<Node>())) {
            const QString value = column.value.value_or(QString());
            const QString cell = TableValueHelper::getPurchaseTableValue(value, purchase, j, lines,
                                                                         pageNo, perPageCount);
            const pdf::TextAlign align = PdfTableHelper::getTextAlign(column.tableItemTextAlign);
            std::vector<pdf::ElementPtr> stack{pdf::text(cell, look.item, align)};
            // The copy repeats the cell as printed, so a serial inside a longer text counts on
            // from earlier pages in both lines.
            const bool copied = look.itemArabic && value != u"$itemName"_s && value != u"$sNo"_s;
            stack.push_back(copied ? rightToLeft(cell, look.item, look.arabicFamily, align)
                                   : nothing());
            if (value == u"$itemName"_s && line.product && line.product->isVariable)
                stack.push_back(variationLines(line, look));
            row.cells.emplace_back(cellStack(std::move(stack), column.tableItemTextAlign),
                                   padding(style));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

struct TaxEntry
{
    QString title;
    QString amount;
};

bool readsAsZero(const QString &amount)
{
    bool ok = false;
    const double value = amount.toDouble(&ok);
    return ok && value == 0;
}

QList<TaxEntry> getTaxData(const PurchaseModel &purchase, bool isLastPage, int pageNo,
                           int perPageCount)
{
    // The three amounts below read the purchase alone, never the session.
    const TemplateValueContext context;
    QList<TaxEntry> entries{{u"Sub Total (Exc. Tax)"_s,
                             TableValueHelper::getTotalValuePurchase(
                                 u"$taxableValue"_s, purchase, isLastPage, pageNo, perPageCount)}};
    if (purchase.taxData)
        for (const sale_model::TaxLine &line : purchase.taxData->taxLines)
            entries.append({line.title.value_or(QString()) + u" @"_s +
                                formatting::plainNumber(line.percentage.value_or(0)) + u'%',
                            formatting::twoDecimals(line.amount.value_or(0))});
    entries.append(
        {u"Freight Charges"_s, getPurchaseValue(context, u"$freightAmount"_s, purchase)});
    entries.append({u"Discount"_s, getPurchaseValue(context, u"$totalDiscountAmount"_s, purchase)});
    entries.append({u"Round Off"_s, getPurchaseValue(context, u"$totalRoundOff"_s, purchase)});
    entries.removeIf([](const TaxEntry &entry) { return readsAsZero(entry.amount); });
    return entries;
}

pdf::TableRow taxBlockRow(const Node &node, const QList<TaxEntry> &entries, double fillerHeight,
                          const Look &look)
{
    const Node &style = look.styles.item;
    pdf::TableRow row;
    for (const Node &column : node.children.value_or(QList<Node>())) {
        const QString value = column.value.value_or(QString());
        std::vector<pdf::ElementPtr> stack;
        if (value == u"$itemName"_s) {
            for (const TaxEntry &entry : entries)
                stack.push_back(pdf::text(entry.title, look.item, pdf::TextAlign::right));
            row.cells.emplace_back(cellStack(std::move(stack), pdf::CrossAxisAlignment::end),
                                   padding(style));
        } else if (value == u"$totalAmount_exc"_s || value == u"$totalAmount"_s) {
            for (const TaxEntry &entry : entries)
                stack.push_back(pdf::text(entry.amount, look.item,
                                          PdfTableHelper::getTextAlign(column.tableItemTextAlign)));
            row.cells.emplace_back(cellStack(std::move(stack), column.tableItemTextAlign),
                                   padding(style));
        } else {
            row.cells.emplace_back(blank(fillerHeight));
        }
    }
    return row;
}

} // namespace purchase_table

namespace purchase_tax_table {

using namespace table_styles;
using Node = TemplateWidgetModelV2;

// Across states the tax is one integrated tax under a title of its own, as on sales, rather
// than the whole tax under "Central Tax". An entry's frame takes the header's fill, its left side
// 0.5 wide and the others 1 wide unless the item style names a width.
HsnPageLook pageLook(const Node &node)
{
    const TableStyles styles = table_styles::of(node);
    const Node &header = styles.header;
    const Node &item = styles.item;
    HsnPageLook look;
    look.amount = formatting::twoDecimals;
    look.codeShare = 3;
    look.headerLines = {1, Qt::black};
    look.headerFill = colour(header.tableHeaderBgColor, transparent);
    look.headerText = textStyle(header.fontSize, header.color, header.isBold);
    look.headerPadding = padding(header);
    look.localTaxTitleLines = {0.5, Qt::black};
    look.integratedTaxTitleLines = {0.5, Qt::black};
    look.bodyLines = {header.boarderWidth.value_or(0.5), Qt::black};
    look.entryFrame =
        rowDecoration(item, colour(header.tableHeaderBgColor, transparent), item.borderColor);
    if (look.entryFrame.left && !item.boarderWidth)
        look.entryFrame.left->width = 0.5;
    look.itemText = textStyle(item.fontSize, item.color, item.isBold);
    look.codePadding = padding(header);
    look.codeAlign = pdf::TextAlign::left;
    look.totalTitle = u"Total"_s;
    look.totalPadding = padding(item);
    return look;
}

} // namespace purchase_tax_table

pdf::ElementPtr PdfTableHelper::getProductTablePurchase(const TemplateWidgetModelV2 &node,
                                                        const PurchaseModel &purchase, int pageNo,
                                                        int perPageCount, int pageCount,
                                                        const QString &pageFormat,
                                                        double fillerHeight, bool isLastPage,
                                                        const QString &rightToLeftFamily)
{
    using namespace purchase_table;
    const Look look = itemLookOf(node, rightToLeftFamily);
    const bool roll = isRollFormat(pageFormat);
    const QList<Node> columns = node.children.value_or(QList<Node>());

    auto table = std::make_shared<pdf::Table>();
    table->columnWidths = columnWidths(columns);
    table->lines = grid(node);
    table->rows.push_back(headerRow(node, look.styles, look.arabicFamily, &Node::tableItemTextAlign,
                                    &Node::tableItemTextAlign));
    const QList<Line> lines = linesOfPage(purchase, pageNo, perPageCount, roll);
    for (pdf::TableRow &row : itemRows(node, purchase, lines, pageNo, perPageCount, look))
        table->rows.push_back(std::move(row));
    if (isLastPage && node.showTax.value_or(false))
        table->rows.push_back(taxBlockRow(
            node, getTaxData(purchase, isLastPage, pageNo, perPageCount), fillerHeight, look));
    else
        table->rows.push_back(blankRow(columns.size(), roll                      ? 0
                                                       : pageNo + 1 == pageCount ? fillerHeight
                                                                                 : 100));
    table->rows.push_back(totalsRow(node, look.styles, [&](const QString &value) {
        return TableValueHelper::getTotalValuePurchase(value, purchase, isLastPage, pageNo,
                                                       perPageCount);
    }));
    return table;
}

pdf::ElementPtr PdfTableHelper::taxTablePurchase(const TemplateWidgetModelV2 &node,
                                                 const std::optional<sale_model::TaxData> &taxData,
                                                 bool isLocal, int pageNo, int itemPageCount,
                                                 int hsnLinePerPage)
{
    using namespace purchase_tax_table;
    return hsnPageTable(taxTableWindow(taxData, pageNo, itemPageCount, hsnLinePerPage, false),
                        taxData, isLocal, pageLook(node));
}

} // namespace design_studio
