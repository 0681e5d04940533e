#include "app/helpers/design_studio/template_helper/pdf/item_table_support.h"
#include "app/helpers/design_studio/template_helper/pdf/pdf_table_helper.h"
#include "app/helpers/template_values/document_table_values.h"

using namespace Qt::StringLiterals;

namespace design_studio {

// A voucher table has no footer: the lines are the whole of it, the total is a placeholder of
// the page. `pageCount`, `fillerHeight` and `isLastPage` change nothing.
pdf::ElementPtr PdfTableHelper::getVoucherTable(const TemplateWidgetModelV2 &node,
                                                const VoucherModel &voucher, int pageNo,
                                                int perPageCount, int, const QString &pageFormat,
                                                double, bool)
{
    using namespace item_table;
    const Styles styles = stylesOf(node);
    const TemplateWidgetModelV2 &head = styles.header;
    const TemplateWidgetModelV2 &item = styles.item;
    const QList<TemplateWidgetModelV2> columns =
        node.children.value_or(QList<TemplateWidgetModelV2>());
    const QString family = arabicFamily(head.isArabic.value_or(false));
    const RowColours colours(item.tableItemBgColor, item.tableItemBgColor2,
                             item.tableItemColorMode);

    auto table = std::make_shared<pdf::Table>();
    table->columnWidths = columnWidths(columns);
    table->headerRows = 1;
    if (node.showTableBorder.value_or(true))
        table->lines = gridLines(node);

    const pdf::TextStyle headText =
        textStyle(head.fontSize, colourOf(head.tableHeaderTextColor, Qt::black),
                  head.tableHeaderIsBold.value_or(false));
    pdf::TableRow header;
    header.decoration =
        frame(head, colourOf(head.tableHeaderBgColor, Qt::white), head.tableHeaderBorderColor);
    for (const TemplateWidgetModelV2 &column : columns) {
        std::vector<pdf::ElementPtr> lines;
        lines.push_back(
            pdf::text(column.title.value_or(QString()), headText, getTextAlign(column.textAlign)));
        lines.push_back(head.isArabic.value_or(false)
                            ? rightToLeft(column.titleArabic.value_or(QString()), headText, family,
                                          getTextAlign(column.tableHeaderTextAlign))
                            : nothing());
        header.cells.emplace_back(
            cellLines(std::move(lines), getCellPlacement(column.tableHeaderTextAlign)),
            sidePaddings(head));
    }
    table->rows.push_back(std::move(header));

    const pdf::TextStyle itemText =
        textStyle(item.fontSize, colourOf(item.tableItemTextColor, Qt::black),
                  item.tableItemIsBold.value_or(false));
    pdf::TextStyle narrationText;
    narrationText.size = item.fontSize ? *item.fontSize - 2 : 8;
    const bool itemArabic = item.isArabic.value_or(false);
    const bool showNarration = item.showNarration.value_or(false);

    const QList<TransactionModel> page =
        pageSlice(voucher.transactionLines.value_or(QList<TransactionModel>()), pageNo,
                  perPageCount, pageFormat);
    // On a roll the one table lists every line from the first, numbered from 1.
    const int numberingPage = isRollFormat(pageFormat) ? 0 : pageNo;
    for (qsizetype j = 0; j < page.size(); ++j) {
        pdf::TableRow row;
        row.decoration = frame(item, colours.of(j + 1), item.tableItemBorderColor);
        for (const TemplateWidgetModelV2 &column : columns) {
            const QString value = column.value.value_or(QString());
            const QString cell = TableValueHelper::getVoucherTableValue(
                value, voucher, j, page, numberingPage, perPageCount);
            std::vector<pdf::ElementPtr> lines;
            lines.push_back(pdf::text(cell, itemText));
            lines.push_back(itemArabic && value != u"$payee"_s && value != u"$sNo"_s
                                ? rightToLeft(cell, itemText, family, pdf::TextAlign::none)
                                : nothing());
            const QString narration = page.at(j).narration.value_or(QString());
            if (value == u"$payee"_s && showNarration && !narration.isEmpty())
                lines.push_back(pdf::text(narration, narrationText, pdf::TextAlign::left));
            row.cells.emplace_back(
                cellLines(std::move(lines), getCellPlacement(column.tableItemTextAlign)),
                sidePaddings(item));
        }
        table->rows.push_back(std::move(row));
    }
    return table;
}

} // namespace design_studio
