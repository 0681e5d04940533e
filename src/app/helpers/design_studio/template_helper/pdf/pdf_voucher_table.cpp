#include "app/helpers/design_studio/template_helper/pdf/page_format.h"
#include "app/helpers/design_studio/template_helper/pdf/pdf_table_helper.h"
#include "app/helpers/design_studio/template_helper/pdf/pdf_table_styles.h"
#include "app/helpers/template_values/document_table_values.h"

using namespace Qt::StringLiterals;

namespace design_studio {

// A voucher table has no footer: the lines are the whole of it, the total is a placeholder of
// the page. `pageCount`, `fillerHeight` and `isLastPage` change nothing.
pdf::ElementPtr PdfTableHelper::getVoucherTable(const TemplateWidgetModelV2 &node,
                                                const VoucherModel &voucher, int pageNo,
                                                int perPageCount, int, const QString &pageFormat,
                                                double, bool, const QString &rightToLeftFamily)
{
    using namespace table_styles;
    const TableStyles styles = table_styles::of(node);
    const TemplateWidgetModelV2 &item = styles.item;
    const QList<TemplateWidgetModelV2> columns =
        node.children.value_or(QList<TemplateWidgetModelV2>());
    const QString family = arabicFamily(styles.header, rightToLeftFamily);
    const RowColours colours(item);

    auto table = std::make_shared<pdf::Table>();
    table->columnWidths = columnWidths(columns);
    table->headerRows = 1;
    table->lines = grid(node);
    table->rows.push_back(headerRow(node, styles, family, &TemplateWidgetModelV2::textAlign,
                                    &TemplateWidgetModelV2::tableHeaderTextAlign));

    const pdf::TextStyle itemText =
        textStyle(item.fontSize, item.tableItemTextColor, item.tableItemIsBold);
    pdf::TextStyle narrationText;
    narrationText.size = item.fontSize ? *item.fontSize - 2 : 8;
    const bool itemArabic = item.isArabic.value_or(false);
    const bool showNarration = item.showNarration.value_or(false);

    // A roll lists every line from the first, numbered from 1; a page its share.
    const bool roll = isRollFormat(pageFormat);
    const QList<TransactionModel> all =
        voucher.transactionLines.value_or(QList<TransactionModel>());
    const QList<TransactionModel> page =
        roll ? all
             : (perPageCount < 1 || pageNo < 0
                    ? QList<TransactionModel>()
                    : all.mid(qsizetype(pageNo) * perPageCount, perPageCount));
    const int numberingPage = roll ? 0 : pageNo;
    for (qsizetype j = 0; j < page.size(); ++j) {
        pdf::TableRow row;
        row.decoration = rowDecoration(item, colours.of(j + 1), item.tableItemBorderColor);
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
            row.cells.emplace_back(cellStack(std::move(lines), column.tableItemTextAlign),
                                   padding(item));
        }
        table->rows.push_back(std::move(row));
    }
    return table;
}

} // namespace design_studio
