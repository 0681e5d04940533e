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

struct Look
{
    Node header;
    Node item;
    pdf::TextStyle headerText;
    pdf::TextStyle itemText;
};

Look lookOf(const Node &node)
{
    const TableStyles styles = table_styles::of(node);
    return {styles.header, styles.item,
            textStyle(styles.header.fontSize, styles.header.color, styles.header.isBold),
            textStyle(styles.item.fontSize, styles.item.color, styles.item.isBold)};
}

std::shared_ptr<pdf::Table> tableOf(std::vector<double> widths, double lineWidth)
{
    auto table = std::make_shared<pdf::Table>();
    for (double width : widths)
        table->columnWidths.push_back(pdf::ColumnWidth::relative(width));
    table->lines = pdf::BorderSide{lineWidth, Qt::black};
    return table;
}

pdf::ElementPtr centred(const QString &content, const pdf::TextStyle &style)
{
    return pdf::text(content, style, pdf::TextAlign::center);
}

pdf::TableRow textRow(const QStringList &cells, const pdf::TextStyle &style)
{
    pdf::TableRow row;
    for (const QString &cell : cells)
        row.cells.emplace_back(centred(cell, style));
    return row;
}

pdf::ElementPtr rateAndAmount(const QString &title, QMarginsF titlePadding, const Look &look)
{
    auto sub = tableOf({1, 1}, 0.5);
    sub->rows.push_back(textRow({u"Rate"_s, u"Amount"_s}, look.headerText));
    return pdf::column({pdf::padded(centred(title, look.headerText), titlePadding), sub});
}

// Across states the tax is one integrated tax under a title of its own, as on sales, rather
// than the whole tax under "Central Tax".
pdf::ElementPtr header(bool isLocal, const Look &look)
{
    const QMarginsF headerPadding = padding(look.header);
    auto table =
        tableOf(isLocal ? std::vector<double>{3, 1, 2, 2, 1} : std::vector<double>{3, 1, 2, 1}, 1);
    pdf::TableRow row;
    row.decoration.fill = colour(look.header.tableHeaderBgColor, transparent);
    row.cells.emplace_back(centred(u"HSN/SAC"_s, look.headerText), headerPadding);
    row.cells.emplace_back(centred(u"Taxable value"_s, look.headerText), headerPadding);
    if (isLocal) {
        row.cells.emplace_back(rateAndAmount(u"Central Tax"_s, headerPadding, look));
        row.cells.emplace_back(rateAndAmount(u"State Tax"_s, {}, look));
    } else {
        row.cells.emplace_back(rateAndAmount(u"Integrated Tax"_s, {}, look));
    }
    row.cells.emplace_back(centred(u"Total\nTax Amount"_s, look.headerText));
    table->rows.push_back(std::move(row));
    return table;
}

// An item style's frame: the left side 0.5 wide and the others 1 wide unless it names a width.
pdf::Decoration entryDecoration(const Look &look)
{
    pdf::Decoration d = rowDecoration(
        look.item, colour(look.header.tableHeaderBgColor, transparent), look.item.borderColor);
    if (d.left && !look.item.boarderWidth)
        d.left->width = 0.5;
    return d;
}

pdf::ElementPtr body(const QList<sale_model::TaxIdSummary> &window,
                     const std::optional<sale_model::TaxData> &taxData, bool isLocal,
                     const Look &look)
{
    std::vector<double> widths(isLocal ? 7 : 5, 1);
    widths.front() = 3;
    auto table = tableOf(widths, look.header.boarderWidth.value_or(0.5));
    for (const sale_model::TaxIdSummary &entry : window) {
        pdf::TableRow row = textRow(taxTableRow(entry, isLocal), look.itemText);
        row.cells.front() = pdf::TableCell(
            pdf::text(entry.taxId.value_or(QString()), look.itemText, pdf::TextAlign::left),
            padding(look.header));
        row.decoration = entryDecoration(look);
        table->rows.push_back(std::move(row));
    }
    pdf::TableRow totals = textRow(taxTableTotals(taxData, isLocal), look.itemText);
    totals.cells.front() = pdf::TableCell(
        pdf::text(u"Total"_s, look.itemText, pdf::TextAlign::right), padding(look.item));
    table->rows.push_back(std::move(totals));
    return table;
}

} // namespace purchase_tax_table

pdf::ElementPtr PdfTableHelper::getProductTablePurchase(const TemplateWidgetModelV2 &node,
                                                        const PurchaseModel &purchase, int pageNo,
                                                        int perPageCount, int pageCount,
                                                        const QString &pageFormat,
                                                        double fillerHeight, bool isLastPage)
{
    using namespace purchase_table;
    const Look look = itemLookOf(node);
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
    const Look look = lookOf(node);
    return pdf::column({header(isLocal, look),
                        body(taxTableWindow(taxData, pageNo, itemPageCount, hsnLinePerPage, false),
                             taxData, isLocal, look)});
}

} // namespace design_studio
