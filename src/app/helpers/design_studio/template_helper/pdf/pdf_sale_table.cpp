#include "app/helpers/design_studio/template_helper/pdf/page_format.h"
#include "app/helpers/design_studio/template_helper/pdf/pdf_table_helper.h"
#include "app/helpers/design_studio/template_helper/pdf/pdf_table_styles.h"
#include "app/helpers/design_studio/template_helper/pdf/tax_texts.h"
#include "app/helpers/template_values/table_value_helper.h"
#include "app/helpers/template_values/value_rules.h"
#include "app/utils/formatting.h"

using namespace Qt::StringLiterals;

namespace design_studio {

namespace sale_table {

using namespace table_styles;
using Line = sale_model::ItemLine;
using Node = TemplateWidgetModelV2;

const QString itemNameKey = u"$itemName"_s;

using Look = ItemLook;

QList<Line> linesOfPage(const SaleModel &sale, int pageNo, int perPageCount, bool roll)
{
    QList<Line> all = sale.itemLines.value_or(QList<Line>());
    if (roll)
        return all;
    QList<Line> page;
    for (const Line &line : all.mid(qsizetype(pageNo) * perPageCount, perPageCount))
        if (!line.isHidden.value_or(false))
            page.append(line);
    return page;
}

pdf::ElementPtr leftLine(const QString &content, const pdf::TextStyle &style)
{
    return pdf::text(content, style, pdf::TextAlign::left);
}

void addVariationLines(std::vector<pdf::ElementPtr> &lines, const Line &line, const Look &look)
{
    if (!line.product || !line.product->isVariable || !line.variationId)
        return;
    for (const auto *variation : {&line.variationId->variation1, &line.variationId->variation2,
                                  &line.variationId->variation3}) {
        if (!*variation || !(*variation)->id)
            continue;
        lines.push_back(leftLine((*variation)->id->name.value_or(QString()) + u": "_s +
                                     (*variation)->value.value_or(QString()),
                                 look.small));
    }
}

std::vector<pdf::TableRow> itemRows(const Node &node, const SaleModel &sale,
                                    const QList<Line> &lines, int pageNo, int perPageCount,
                                    const Look &look)
{
    const Node &style = look.styles.item;
    const RowColours colours(style);
    const bool separate = style.tableItemNameIsSeparate.value_or(false);
    const bool narration = style.showNarration.value_or(false);
    const QList<Node> columns = node.children.value_or(QList<Node>());
    std::vector<pdf::TableRow> rows;
    for (qsizetype j = 0; j < lines.size(); ++j) {
        const Line &line = lines.at(j);
        const pdf::Decoration decoration =
            rowDecoration(style, colours.of(j + 1), style.tableItemBorderColor);
        pdf::TableRow first;
        first.decoration = decoration;
        pdf::TableRow values;
        values.decoration = decoration;
        for (const Node &column : columns) {
            const QString value = column.value.value_or(QString());
            const bool isName = value == itemNameKey;
            const QString cell =
                TableValueHelper::getTableValue(value, sale, j, lines, pageNo, perPageCount);
            const pdf::TextAlign align = PdfTableHelper::getTextAlign(column.tableItemTextAlign);
            std::vector<pdf::ElementPtr> stack;
            if (!separate) {
                stack.push_back(pdf::text(cell, look.item, align));
                if (look.itemArabic)
                    stack.push_back(rightToLeft(
                        isName ? line.product ? line.product->name2.value_or(QString()) : QString()
                               : cell,
                        look.item, look.arabicFamily, align));
                else
                    stack.push_back(nothing());
                if (isName) {
                    addVariationLines(stack, line, look);
                    if (narration && line.variationId && line.variationId->expiresOn)
                        stack.push_back(leftLine(
                            u"Expiry Date: "_s + template_values::localDate(
                                                     line.variationId->expiresOn, u"dd-MM-yyyy"),
                            look.small));
                    if (narration && !line.sellLineNote.isEmpty())
                        stack.push_back(leftLine(line.sellLineNote, look.small));
                }
            } else {
                stack.push_back(pdf::text(isName ? cell : QString(), look.item, align));
                const bool copied = look.itemArabic && !isName && value != u"$sNo"_s;
                stack.push_back(copied ? rightToLeft(cell, look.item, look.arabicFamily, align)
                                       : nothing());
                if (isName) {
                    addVariationLines(stack, line, look);
                    if (narration && !line.sellLineNote.isEmpty()) {
                        pdf::TextStyle plain = look.small;
                        plain.color = Qt::black;
                        stack.push_back(leftLine(line.sellLineNote, plain));
                    }
                }
                values.cells.emplace_back(
                    cellStack({pdf::text(isName ? QString() : cell, look.item,
                                         PdfTableHelper::getTextAlign(column.textAlign))},
                              column.textAlign),
                    allSides(style.tableItemPadding.value_or(2)));
            }
            first.cells.emplace_back(cellStack(std::move(stack), column.tableItemTextAlign),
                                     padding(style));
        }
        rows.push_back(std::move(first));
        if (separate)
            rows.push_back(std::move(values));
    }
    return rows;
}

struct TaxEntry
{
    QString title;
    QString amount;
};

QList<TaxEntry> getTaxData(const SaleModel &sale, bool isLastPage, int pageNo, int perPageCount,
                           bool showTax)
{
    QList<TaxEntry> entries{{u"Sub Total (Exc. Tax)"_s,
                             TableValueHelper::getTotalValue(u"$taxableValue"_s, sale, isLastPage,
                                                             pageNo, perPageCount, showTax)}};
    if (sale.taxData)
        for (const sale_model::TaxLine &line : sale.taxData->taxLines)
            entries.append({line.title.value_or(QString()) + u" @"_s +
                                formatting::plainNumber(line.percentage.value_or(0)) + u'%',
                            formatting::twoDecimals(line.amount.value_or(0))});
    return entries;
}

bool isAmountColumn(const QString &value)
{
    return value == u"$totalAmount_exc"_s || value == u"$totalAmount"_s;
}

pdf::TableRow taxBlockRow(const Node &node, const QList<TaxEntry> &entries, bool roll,
                          double fillerHeight, const Look &look)
{
    const Node &style = look.styles.item;
    pdf::TextStyle titles = look.item;
    titles.size = style.fontSize.value_or(roll ? 8 : 10);
    pdf::TableRow row;
    for (const Node &column : node.children.value_or(QList<Node>())) {
        const QString value = column.value.value_or(QString());
        std::vector<pdf::ElementPtr> stack;
        if (value == itemNameKey) {
            for (const TaxEntry &entry : entries)
                stack.push_back(pdf::text(entry.title, titles, pdf::TextAlign::right));
            row.cells.emplace_back(cellStack(std::move(stack), pdf::CrossAxisAlignment::end),
                                   allSides(5));
        } else if (isAmountColumn(value)) {
            for (const TaxEntry &entry : entries)
                stack.push_back(pdf::text(entry.amount, look.item, pdf::TextAlign::right));
            row.cells.emplace_back(cellStack(std::move(stack), column.textAlign),
                                   allSides(style.tableItemPadding.value_or(2)));
        } else {
            row.cells.emplace_back(blank(roll ? 0 : fillerHeight));
        }
    }
    return row;
}

pdf::TableRow roundOffRow(const Node &node, double roundOff)
{
    const QList<Node> columns = node.children.value_or(QList<Node>());
    if (roundOff == 0)
        return blankRow(columns.size(), 0);
    pdf::TextStyle small;
    small.size = 9;
    pdf::TableRow row;
    for (const Node &column : columns) {
        const QString value = column.value.value_or(QString());
        if (value == itemNameKey)
            row.cells.emplace_back(pdf::text(u"Round off"_s, small, pdf::TextAlign::right));
        else if (isAmountColumn(value))
            row.cells.emplace_back(cellStack(
                {pdf::text(formatting::twoDecimals(roundOff), small, pdf::TextAlign::right)},
                column.textAlign));
        else
            row.cells.emplace_back(nothing());
    }
    return row;
}

} // namespace sale_table

namespace tax_table {

using namespace table_styles;
using Node = TemplateWidgetModelV2;

// The tax tables read only the header and item styles, with their plain `isBold`.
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
    return {
        styles.header, styles.item,
        textStyle(styles.header.fontSize, styles.header.tableHeaderTextColor, styles.header.isBold),
        textStyle(styles.item.fontSize, styles.item.tableItemTextColor, styles.item.isBold)};
}

const pdf::BorderSide hairline{0.5, Qt::black};

pdf::ElementPtr centred(const QString &content, const pdf::TextStyle &style)
{
    return pdf::text(content, style, pdf::TextAlign::center);
}

std::shared_ptr<pdf::Table> tableOf(std::vector<double> widths, pdf::BorderSide lines)
{
    auto table = std::make_shared<pdf::Table>();
    for (double width : widths)
        table->columnWidths.push_back(pdf::ColumnWidth::relative(width));
    table->lines = lines;
    return table;
}

pdf::TableRow textRow(const QStringList &cells, const pdf::TextStyle &style)
{
    pdf::TableRow row;
    for (const QString &cell : cells)
        row.cells.emplace_back(centred(cell, style));
    return row;
}

// Inter-state tax has one "IGST" column, so integrated tax never sits under a central-tax title
// and the totals match the rows.
pdf::ElementPtr rollTable(const std::optional<sale_model::TaxData> &taxData, bool isLocal,
                          const Look &look)
{
    auto table =
        tableOf(isLocal ? std::vector<double>{3, 2, 2, 2} : std::vector<double>{3, 2, 2}, hairline);
    pdf::TableRow header = textRow(rollTaxTableHeader(isLocal), look.itemText);
    header.cells.front().padding = padding(look.header);
    header.decoration.fill = colour(look.header.tableHeaderBgColor, Qt::white);
    table->rows.push_back(std::move(header));
    for (const sale_model::TaxIdSummary &entry : taxTableWindow(taxData, 0, 0, 0, true)) {
        pdf::TableRow row = textRow(rollTaxTableRow(entry, isLocal), look.itemText);
        row.cells.front() = pdf::TableCell(
            pdf::text(rollTaxTableRow(entry, isLocal).front(), look.itemText, pdf::TextAlign::left),
            padding(look.item));
        table->rows.push_back(std::move(row));
    }
    pdf::TableRow totals = textRow(rollTaxTableTotals(taxData, isLocal), look.itemText);
    totals.cells.front() =
        pdf::TableCell(pdf::text(u"Total"_s, look.itemText, pdf::TextAlign::right),
                       allSides(look.item.topMargin.value_or(2)));
    table->rows.push_back(std::move(totals));
    return table;
}

// A tax title over its "Rate" and "Amount" columns.
pdf::ElementPtr rateAndAmount(const QString &title, QMarginsF titlePadding, double lineWidth,
                              const Look &look)
{
    auto sub = tableOf({1, 1}, pdf::BorderSide{lineWidth, Qt::black});
    sub->rows.push_back(textRow({u"Rate"_s, u"Amount"_s}, look.headerText));
    return pdf::column({pdf::padded(centred(title, look.headerText), titlePadding), sub});
}

pdf::ElementPtr pageHeader(bool isLocal, const Look &look)
{
    const double lineWidth = look.header.boarderWidth.value_or(0.5);
    const QMarginsF headerPadding = padding(look.header);
    auto table =
        tableOf(isLocal ? std::vector<double>{2, 1, 2, 2, 1} : std::vector<double>{2, 1, 2, 1},
                pdf::BorderSide{lineWidth, Qt::black});
    pdf::TableRow row;
    row.decoration.fill = colour(look.header.tableHeaderBgColor, Qt::white);
    row.cells.emplace_back(centred(u"HSN/SAC"_s, look.headerText), headerPadding);
    row.cells.emplace_back(centred(u"Taxable value"_s, look.headerText), headerPadding);
    if (isLocal) {
        row.cells.emplace_back(rateAndAmount(u"Central Tax"_s, headerPadding, 0.5, look));
        row.cells.emplace_back(rateAndAmount(u"State Tax"_s, {}, 0.5, look));
    } else {
        row.cells.emplace_back(rateAndAmount(u"Integrated Tax"_s, {}, lineWidth, look));
    }
    row.cells.emplace_back(centred(u"Total\nTax Amount"_s, look.headerText));
    table->rows.push_back(std::move(row));
    return table;
}

pdf::ElementPtr pageBody(const QList<sale_model::TaxIdSummary> &window,
                         const std::optional<sale_model::TaxData> &taxData, bool isLocal,
                         const Look &look)
{
    std::vector<double> widths(isLocal ? 7 : 5, 1);
    widths.front() = 2;
    auto table = tableOf(widths, hairline);
    // The rows' own frame never closes at the bottom, whatever the item style says.
    Node frame = look.item;
    frame.bottomBorder = false;
    for (const sale_model::TaxIdSummary &entry : window) {
        pdf::TableRow row = textRow(taxTableRow(entry, isLocal), look.itemText);
        row.cells.front().padding = padding(look.item);
        row.decoration = rowDecoration(frame, QColor(), look.item.borderColor, 0.5);
        table->rows.push_back(std::move(row));
    }
    pdf::TableRow totals = textRow(taxTableTotals(taxData, isLocal), look.itemText);
    totals.cells.front() = pdf::TableCell(
        pdf::text(u"Total "_s, look.itemText, pdf::TextAlign::right), padding(look.item));
    table->rows.push_back(std::move(totals));
    return table;
}

} // namespace tax_table

pdf::ElementPtr PdfTableHelper::getProductTable(const TemplateWidgetModelV2 &node,
                                                const SaleModel &sale, int pageNo, int perPageCount,
                                                int pageCount, const QString &pageFormat,
                                                double fillerHeight, bool isLastPage)
{
    using namespace sale_table;
    const Look look = itemLookOf(node);
    const bool roll = isRollFormat(pageFormat);
    const bool showTax = node.showTax.value_or(false);
    const QList<Node> columns = node.children.value_or(QList<Node>());

    auto table = std::make_shared<pdf::Table>();
    table->columnWidths = columnWidths(columns);
    table->lines = grid(node);
    table->headerRows = 1;
    table->rows.push_back(headerRow(node, look.styles, look.arabicFamily, &Node::textAlign,
                                    &Node::tableHeaderTextAlign));
    const QList<Line> lines = linesOfPage(sale, pageNo, perPageCount, roll);
    for (pdf::TableRow &row : itemRows(node, sale, lines, pageNo, perPageCount, look))
        table->rows.push_back(std::move(row));

    const bool closing = isLastPage || roll;
    if (closing && showTax && !sale.gstType.value_or(QString()).isEmpty())
        table->rows.push_back(
            taxBlockRow(node, getTaxData(sale, isLastPage, pageNo, perPageCount, showTax), roll,
                        fillerHeight, look));
    else
        table->rows.push_back(blankRow(columns.size(), roll                      ? 0
                                                       : pageNo + 1 == pageCount ? fillerHeight
                                                                                 : 100));
    table->rows.push_back(roundOffRow(node, sale.roundOffAmount));
    table->rows.push_back(totalsRow(node, look.styles, [&](const QString &value) {
        return TableValueHelper::getTotalValue(value, sale, isLastPage, pageNo, perPageCount,
                                               showTax);
    }));
    return table;
}

pdf::ElementPtr PdfTableHelper::taxTable(const TemplateWidgetModelV2 &node,
                                         const std::optional<sale_model::TaxData> &taxData,
                                         bool isLocal, int pageNo, int itemPageCount,
                                         int hsnLinePerPage, const QString &pageFormat)
{
    using namespace tax_table;
    const Look look = lookOf(node);
    if (isRollFormat(pageFormat))
        return pdf::column({rollTable(taxData, isLocal, look)});
    return pdf::column(
        {pageHeader(isLocal, look),
         pageBody(taxTableWindow(taxData, pageNo, itemPageCount, hsnLinePerPage, false), taxData,
                  isLocal, look)});
}

} // namespace design_studio
