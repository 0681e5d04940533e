#include "app/helpers/template_helper/invoice_pos/receipt_engine.h"
#include "app/helpers/template_helper/table_support.h"
#include "app/helpers/template_helper/template_helper.h"
#include "app/helpers/template_helper/value_helper/get_values_purchase_vouher.h"
#include "app/utils/formatting.h"
#include "app/utils/pdf/pdf_table.h"

#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace product_pdf {

using namespace legacy_pdf;
using Line = sale_model::ItemLine;

// The three styles of a table node; a node without styles draws with every default. A list that
// lacks one of them, a column without a width, or a table without columns is no table.
struct TableStyles
{
    TemplateWidgetModel header;
    TemplateWidgetModel item;
    TemplateWidgetModel footer;
};

TableStyles findStyles(const TemplateWidgetModel &node)
{
    if (node.children.isEmpty())
        throw TemplateError(u"The table has no columns."_s);
    for (const TemplateWidgetModel &column : node.children)
        if (!column.width)
            throw TemplateError(u"A column of the table has no width."_s);
    TableStyles styles;
    if (node.tableStyles.isEmpty())
        return styles;
    const TemplateWidgetModel *header = styleOfType(node, u"headerStyle");
    const TemplateWidgetModel *item = styleOfType(node, u"itemStyle");
    const TemplateWidgetModel *footer = styleOfType(node, u"footerStyle");
    if (!header || !item || !footer)
        throw TemplateError(u"The table lacks its header, item or footer style."_s);
    return {*header, *item, *footer};
}

pdf::TableRow headerRow(const TemplateWidgetModel &node, const TemplateWidgetModel &style,
                        const QString &family)
{
    const pdf::TextStyle text = textStyle(style);
    const bool arabic = style.isArabic.value_or(false);
    pdf::TableRow row;
    row.decoration = rowDecoration(style, templateColor(style.fillColor, QColor(Qt::white)));
    for (const TemplateWidgetModel &column : node.children) {
        const pdf::TextAlign align = PurchaseTemplateHelper::getTextAlign(column.xAlignment);
        std::vector<pdf::ElementPtr> lines;
        lines.push_back(pdf::text(column.title.value_or(QString()), text, align));
        if (arabic)
            lines.push_back(rightToLeft(column.title2.value_or(QString()), text, family, align));
        row.cells.emplace_back(cellColumn(std::move(lines), column), cellPadding(style));
    }
    return row;
}

pdf::ElementPtr amountsCell(const QStringList &amounts, const pdf::TextStyle &style,
                            const TemplateWidgetModel &column)
{
    std::vector<pdf::ElementPtr> lines;
    for (const QString &amount : amounts)
        lines.push_back(pdf::text(amount, style, pdf::TextAlign::right));
    return cellColumn(std::move(lines), column);
}

pdf::ElementPtr endColumn(std::vector<pdf::ElementPtr> lines)
{
    auto stack = pdf::column(std::move(lines));
    stack->mainAxisSize = pdf::MainAxisSize::min;
    stack->crossAxisAlignment = pdf::CrossAxisAlignment::end;
    return stack;
}

bool isAmountColumn(const TemplateWidgetModel &column)
{
    return column.value == u"$totalAmount_exc"_s || column.value == u"$totalAmount"_s;
}

// The round-off row of every page: the label and the amount, or a row of no height.
pdf::TableRow roundOffRow(const TemplateWidgetModel &node, std::optional<double> amount, bool shown)
{
    pdf::TextStyle small;
    small.size = 9;
    pdf::TableRow row;
    for (const TemplateWidgetModel &column : node.children) {
        if (shown && column.value == u"$itemName"_s)
            row.cells.emplace_back(
                endColumn({pdf::text(u"Round off"_s, small, pdf::TextAlign::right)}));
        else if (shown && isAmountColumn(column) && amount)
            row.cells.emplace_back(amountsCell({formatting::twoDecimals(*amount)}, small, column));
        else
            row.cells.emplace_back(empty());
    }
    return row;
}

pdf::TableRow footerRow(const TemplateWidgetModel &node, const TemplateWidgetModel &style,
                        const std::function<QString(const QString &)> &footerText)
{
    pdf::TableRow row;
    if (node.fullHeight == false) {
        for (qsizetype i = 0; i < node.children.size(); ++i)
            row.cells.emplace_back(empty());
        return row;
    }
    const pdf::TextStyle text = textStyle(style);
    row.decoration = rowDecoration(style, templateColor(style.fillColor, QColor(Qt::white)));
    for (const TemplateWidgetModel &column : node.children)
        row.cells.emplace_back(
            cellColumn({pdf::text(footerText(column.value.value_or(QString())), text,
                                  PurchaseTemplateHelper::getTextAlign(column.xAlignment))},
                       column),
            cellPadding(style));
    return row;
}

std::shared_ptr<pdf::Table> newTable(const TemplateWidgetModel &node)
{
    auto table = std::make_shared<pdf::Table>();
    // findStyles() has already refused a column without a width.
    for (const TemplateWidgetModel &column : node.children)
        table->columnWidths.push_back(pdf::ColumnWidth::relative(column.width.value_or(1)));
    table->headerRows = 1;
    return table;
}

// The variation values and the note under a sale line's name.
void addNameDetails(std::vector<pdf::ElementPtr> &lines, const Line &line,
                    const TemplateWidgetModel &itemStyle)
{
    const double size = itemStyle.size ? *itemStyle.size - 2 : 8;
    if (line.product && line.product->isVariable && line.variationId) {
        pdf::TextStyle s;
        s.size = size;
        s.color = templateColor(itemStyle.color, Qt::black);
        for (const auto *variation : {&line.variationId->variation1, &line.variationId->variation2,
                                      &line.variationId->variation3}) {
            if (!*variation || !(*variation)->id)
                continue;
            lines.push_back(pdf::text((*variation)->id->name.value_or(QString()) + u": "_s +
                                          (*variation)->value.value_or(QString()),
                                      s, pdf::TextAlign::left));
        }
    }
    if (!line.sellLineNote.isEmpty()) {
        pdf::TextStyle s;
        s.size = size;
        lines.push_back(pdf::text(line.sellLineNote, s, pdf::TextAlign::left));
    }
}

} // namespace product_pdf

pdf::ElementPtr TemplateHelper::getProductTableV2(const TemplateWidgetModel &node,
                                                  const SaleModel &sale, int pageIndex,
                                                  int linesPerPage, int pageCount,
                                                  const QString &pageFormat, double fillerHeight,
                                                  bool isLastItemPage,
                                                  const QString &rightToLeftFamily)
{
    using namespace product_pdf;
    const TableStyles styles = findStyles(node);
    sharedTableStyles().record(styles.header, styles.item);

    if (linesPerPage <= 0)
        linesPerPage = 10;
    const bool roll = isRoll(pageFormat);
    // The last page that lists items carries the sale's totals, whether or not HSN pages follow.
    const bool finalPage = roll || isLastItemPage || pageIndex + 1 == pageCount;
    const bool showTax = node.bottomBorder.value_or(false);
    const pdf::TextStyle item = textStyle(styles.item);
    const bool itemArabic = styles.item.isArabic.value_or(false);
    const QString family = arabicFamily(styles.header.isArabic.value_or(false), rightToLeftFamily);
    const QMarginsF itemPadding = cellPadding(styles.item);
    const RowColours colours(styles.item);

    auto table = newTable(node);
    table->rows.push_back(headerRow(node, styles.header, family));

    const QList<Line> all = sale.itemLines.value_or(QList<Line>());
    QList<Line> page;
    if (roll) {
        page = all;
    } else {
        for (const Line &line : all.mid(qsizetype(linesPerPage) * pageIndex, linesPerPage))
            if (!line.isHidden.value_or(false))
                page.append(line);
    }
    const int pageNo = roll ? 0 : pageIndex;
    const bool separateName = styles.item.fixed.value_or(false);
    for (qsizetype i = 0; i < page.size(); ++i) {
        const pdf::Decoration decoration = rowDecoration(styles.item, colours.of(i + 1));
        pdf::TableRow row;
        row.decoration = decoration;
        pdf::TableRow values;
        values.decoration = decoration;
        for (const TemplateWidgetModel &column : node.children) {
            const QString cell = column.value.value_or(QString());
            const pdf::TextAlign align = PurchaseTemplateHelper::getTextAlign(column.xAlignment);
            const QString value = getTableValue(cell, sale, i, page, {false, pageNo, linesPerPage});
            const bool isName = cell == u"$itemName"_s;
            const bool arabicLine = itemArabic && cell != u"$sNo"_s;
            const auto arabicValue = [&] {
                return rightToLeft(getTableValue(cell, sale, i, page, {true, pageNo, linesPerPage}),
                                   item, family, align);
            };
            std::vector<pdf::ElementPtr> lines;
            if (separateName && !isName) {
                lines.push_back(pdf::text(QString(), item, align));
                if (arabicLine)
                    lines.push_back(arabicValue());
                row.cells.emplace_back(cellColumn(std::move(lines), column), itemPadding);
                values.cells.emplace_back(cellColumn({pdf::text(value, item, align)}, column),
                                          itemPadding);
                continue;
            }
            lines.push_back(pdf::text(value, item, align));
            if (arabicLine)
                lines.push_back(arabicValue());
            if (isName)
                addNameDetails(lines, page.at(i), styles.item);
            row.cells.emplace_back(cellColumn(std::move(lines), column), itemPadding);
            if (separateName)
                values.cells.emplace_back(cellColumn({pdf::text(QString(), item, align)}, column),
                                          itemPadding);
        }
        table->rows.push_back(std::move(row));
        if (separateName)
            table->rows.push_back(std::move(values));
    }

    // Tax lines on the last item page, or a spacer that keeps the footer low on the page.
    const bool hasGstType = sale.gstType && !sale.gstType->isEmpty();
    pdf::TableRow taxRow;
    if (showTax && hasGstType && finalPage) {
        QStringList titles{u"Sub Total (Exc. Tax)"_s};
        QStringList amounts{
            getTotalValue(u"$taxableValue"_s, sale, finalPage, pageIndex, linesPerPage, showTax)};
        const sale_model::TaxData taxData = sale.taxData.value_or(sale_model::TaxData());
        for (const sale_model::TaxLine &line : taxData.taxLines) {
            titles.append(line.title.value_or(QString()) + u" @"_s +
                          formatting::plainNumber(line.percentage) + u'%');
            amounts.append(formatting::twoDecimals(line.amount.value_or(0)));
        }
        pdf::TextStyle titleStyle = item;
        titleStyle.size = styles.item.size.value_or(roll ? 8 : 10);
        for (const TemplateWidgetModel &column : node.children) {
            if (column.value == u"$itemName"_s) {
                std::vector<pdf::ElementPtr> lines;
                for (const QString &title : titles)
                    lines.push_back(pdf::text(title, titleStyle, pdf::TextAlign::right));
                taxRow.cells.emplace_back(endColumn(std::move(lines)), allSides(5));
            } else if (isAmountColumn(column)) {
                taxRow.cells.emplace_back(amountsCell(amounts, item, column), itemPadding);
            } else {
                taxRow.cells.emplace_back(blank(roll ? 0 : fillerHeight));
            }
        }
    } else {
        const double height = roll ? 0 : finalPage ? fillerHeight : 100;
        for (qsizetype i = 0; i < node.children.size(); ++i)
            taxRow.cells.emplace_back(blank(height));
    }
    table->rows.push_back(std::move(taxRow));

    // Not a number counts as a round-off to show.
    table->rows.push_back(roundOffRow(node, sale.roundOffAmount, sale.roundOffAmount != 0));

    table->rows.push_back(footerRow(node, styles.footer, [&](const QString &value) {
        return getTotalValue(value, sale, finalPage, pageIndex, linesPerPage, showTax);
    }));

    if (node.fullWidth.value_or(true))
        table->lines = pdf::BorderSide{node.boarderWidth.value_or(1),
                                       templateColor(node.boarderColor, Qt::black)};
    return table;
}

namespace product_pdf {

// "Red XL Cotton,": the values of one variation of a purchase line.
QString variationText(const ProductVariationModel &variation)
{
    QStringList values;
    for (const auto *v : {&variation.variation1, &variation.variation2, &variation.variation3})
        values.append(*v ? (*v)->value.value_or(QString()) : QString());
    return values.join(u' ') + u',';
}

} // namespace product_pdf

pdf::ElementPtr PurchaseTemplateHelper::getProductTablePurchase(
    const TemplateWidgetModel &node, const PurchaseModel &purchase, int pageIndex, int linesPerPage,
    int pageCount, const QString &, double fillerHeight, bool isLastItemPage,
    const QString &rightToLeftFamily)
{
    using namespace product_pdf;
    using Line = purchase_model::ItemLine;
    const TableStyles styles = findStyles(node);
    sharedTableStyles().record(styles.header, styles.item);

    if (linesPerPage <= 0)
        linesPerPage = 10;
    // The last page that lists items carries the purchase's totals, whether or not HSN pages
    // follow it.
    const bool lastPage = isLastItemPage || pageIndex + 1 == pageCount;
    const pdf::TextStyle item = textStyle(styles.item);
    const bool itemArabic = styles.item.isArabic.value_or(false);
    const QString family = arabicFamily(styles.header.isArabic.value_or(false), rightToLeftFamily);
    const QMarginsF itemPadding = cellPadding(styles.item);
    const RowColours colours(styles.item);

    auto table = newTable(node);
    table->rows.push_back(headerRow(node, styles.header, family));

    const QList<Line> page = purchase.itemLines.value_or(QList<Line>())
                                 .mid(qsizetype(linesPerPage) * pageIndex, linesPerPage);
    for (qsizetype i = 0; i < page.size(); ++i) {
        const Line &line = page.at(i);
        pdf::TableRow row;
        row.decoration = rowDecoration(styles.item, colours.of(i + 1));
        for (const TemplateWidgetModel &column : node.children) {
            const QString cell = column.value.value_or(QString());
            const pdf::TextAlign align = getTextAlign(column.xAlignment);
            const QString value = getPurchaseTableValue(cell, purchase, i, page);
            std::vector<pdf::ElementPtr> lines;
            lines.push_back(pdf::text(value, item, align));
            if (itemArabic && cell != u"$itemName"_s && cell != u"$sNo"_s)
                lines.push_back(rightToLeft(value, item, family, align));
            if (cell == u"$itemName"_s && line.product && line.product->isVariable &&
                line.variations) {
                pdf::TextStyle small;
                small.size = styles.item.size ? *styles.item.size - 2 : 8;
                small.color = item.color;
                std::vector<pdf::ElementPtr> variations;
                for (const ProductVariationModel &variation : *line.variations)
                    variations.push_back(
                        pdf::text(variationText(variation), small, pdf::TextAlign::left));
                auto stack = pdf::column(std::move(variations));
                stack->mainAxisSize = pdf::MainAxisSize::min;
                lines.push_back(stack);
            }
            row.cells.emplace_back(cellColumn(std::move(lines), column), itemPadding);
        }
        table->rows.push_back(std::move(row));
    }

    const bool hasGstType = purchase.gstType && !purchase.gstType->isEmpty();
    pdf::TableRow taxRow;
    if (isLastItemPage && node.bottomBorder.value_or(true) && hasGstType) {
        // The halves of each summary entry inside one state, the whole entry as integrated
        // tax otherwise.
        const QList<receipt::SummaryEntry> entries = receipt::getTaxData(
            purchase.taxData ? purchase.taxData->taxIdSummary : QList<sale_model::TaxIdSummary>(),
            purchase.gstType == u"LGST"_s, u"IGST"_s);
        QStringList amounts;
        std::vector<pdf::ElementPtr> titles;
        for (const receipt::SummaryEntry &entry : entries) {
            titles.push_back(pdf::text(entry.title, item, pdf::TextAlign::right));
            amounts.append(formatting::plainNumber(entry.amount));
        }
        for (const TemplateWidgetModel &column : node.children) {
            if (column.value == u"$itemName"_s)
                taxRow.cells.emplace_back(endColumn(std::exchange(titles, {})), allSides(5));
            else if (isAmountColumn(column))
                taxRow.cells.emplace_back(amountsCell(amounts, item, column), itemPadding);
            else
                taxRow.cells.emplace_back(blank(fillerHeight));
        }
    } else {
        for (qsizetype i = 0; i < node.children.size(); ++i)
            taxRow.cells.emplace_back(blank(lastPage ? fillerHeight : 100));
    }
    table->rows.push_back(std::move(taxRow));

    table->rows.push_back(
        roundOffRow(node, purchase.roundOffAmount, purchase.roundOffAmount != 0.0));

    pdf::TableRow footer = footerRow(node, styles.footer, [&](const QString &value) {
        return getTotalValue(value, purchase, lastPage, pageIndex, linesPerPage);
    });
    if (node.fullHeight != true) {
        footer = {};
        for (qsizetype i = 0; i < node.children.size(); ++i)
            footer.cells.emplace_back(empty());
    }
    table->rows.push_back(std::move(footer));

    table->lines = grid(node);
    return table;
}
