#include "app/helpers/design_studio/template_helper/pdf/hsn_table.h"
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
struct Styles
{
    Node header;
    Node item;
    pdf::TextStyle headerText;
    pdf::TextStyle itemText;
};

Styles stylesOf(const Node &node)
{
    const TableStyles styles = table_styles::of(node);
    return {
        styles.header, styles.item,
        textStyle(styles.header.fontSize, styles.header.tableHeaderTextColor, styles.header.isBold),
        textStyle(styles.item.fontSize, styles.item.tableItemTextColor, styles.item.isBold)};
}

// Inter-state tax has one "IGST" column, so integrated tax never sits under a central-tax title
// and the totals match the rows.
HsnRollLook rollLook(const Styles &styles)
{
    HsnRollLook look;
    look.amount = formatting::twoDecimals;
    look.headerFill = colour(styles.header.tableHeaderBgColor, Qt::white);
    look.headerPadding = padding(styles.header);
    look.text = styles.itemText;
    look.codePadding = padding(styles.item);
    look.totalPadding = allSides(styles.item.topMargin.value_or(2));
    return look;
}

HsnPageLook pageLook(const Styles &styles)
{
    const double lineWidth = styles.header.boarderWidth.value_or(0.5);
    HsnPageLook look;
    look.amount = formatting::twoDecimals;
    look.codeShare = 2;
    look.headerLines = {lineWidth, Qt::black};
    look.headerFill = colour(styles.header.tableHeaderBgColor, Qt::white);
    look.headerText = styles.headerText;
    look.headerPadding = padding(styles.header);
    look.localTaxTitleLines = {0.5, Qt::black};
    look.integratedTaxTitleLines = {lineWidth, Qt::black};
    look.bodyLines = {0.5, Qt::black};
    // The rows' own frame never closes at the bottom, whatever the item style says.
    Node frame = styles.item;
    frame.bottomBorder = false;
    look.entryFrame = rowDecoration(frame, QColor(), styles.item.borderColor, 0.5);
    look.itemText = styles.itemText;
    look.codePadding = padding(styles.item);
    look.totalTitle = u"Total "_s;
    look.totalPadding = padding(styles.item);
    return look;
}

} // namespace tax_table

pdf::ElementPtr PdfTableHelper::getProductTable(const TemplateWidgetModelV2 &node,
                                                const SaleModel &sale, int pageNo, int perPageCount,
                                                int pageCount, const QString &pageFormat,
                                                double fillerHeight, bool isLastPage,
                                                const QString &rightToLeftFamily)
{
    using namespace sale_table;
    const Look look = itemLookOf(node, rightToLeftFamily);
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
    const Styles styles = stylesOf(node);
    if (isRollFormat(pageFormat))
        return hsnRollTable(taxData, isLocal, rollLook(styles));
    return hsnPageTable(taxTableWindow(taxData, pageNo, itemPageCount, hsnLinePerPage, false),
                        taxData, isLocal, pageLook(styles));
}

} // namespace design_studio
