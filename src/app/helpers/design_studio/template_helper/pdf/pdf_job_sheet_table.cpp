#include "app/helpers/design_studio/template_helper/pdf/document_paging.h"
#include "app/helpers/design_studio/template_helper/pdf/item_table_support.h"
#include "app/helpers/design_studio/template_helper/pdf/pdf_table_helper.h"
#include "app/helpers/template_values/document_table_values.h"

using namespace Qt::StringLiterals;

namespace design_studio {

// Header, the page's complaints, a filler row that keeps the footer at the foot of the page,
// and the footer.
pdf::ElementPtr PdfTableHelper::getJobSheetTable(const TemplateWidgetModelV2 &node,
                                                 const JobSheetModel &jobSheet, int pageNo,
                                                 int perPageCount, int pageCount,
                                                 const QString &pageFormat, double fillerHeight,
                                                 bool isLastPage)
{
    using namespace item_table;
    const Styles styles = stylesOf(node);
    const TemplateWidgetModelV2 &head = styles.header;
    const TemplateWidgetModelV2 &item = styles.item;
    const TemplateWidgetModelV2 &foot = styles.footer;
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
    const QStringList page =
        item_table::pageSlice(jobSheetComplaints(jobSheet), pageNo, perPageCount, u"A4"_s);
    for (qsizetype i = 0; i < page.size(); ++i) {
        pdf::TableRow row;
        row.decoration = frame(item, colours.of(i + 1), item.tableItemBorderColor);
        const qsizetype serial = qsizetype(perPageCount) * pageNo + i + 1;
        for (const TemplateWidgetModelV2 &column : columns) {
            const QString cell = TableValueHelper::getJobSheetTableValue(
                column.value.value_or(QString()), page.at(i), serial);
            row.cells.emplace_back(
                cellLines({pdf::text(cell, itemText)}, getCellPlacement(column.tableItemTextAlign)),
                sidePaddings(item));
        }
        table->rows.push_back(std::move(row));
    }

    // Every column gets its own filler cell: a single cell would leave the other columns of the
    // row without a cell, and the grid lines without their columns. A page before the last keeps
    // 100 points below its complaints.
    const bool fillsToFoot = isLastPage || isRollFormat(pageFormat) || pageNo + 1 == pageCount;
    pdf::TableRow filler;
    for (qsizetype c = 0; c < columns.size(); ++c)
        filler.cells.emplace_back(
            pdf::sizedBox(0, fillsToFoot ? std::max(0.0, fillerHeight) : 100));
    table->rows.push_back(std::move(filler));

    pdf::TableRow footer;
    if (!node.showTableFooter.value_or(true)) {
        for (qsizetype c = 0; c < columns.size(); ++c)
            footer.cells.emplace_back(pdf::sizedBox(0, 0));
    } else {
        const pdf::TextStyle footText =
            textStyle(foot.fontSize, colourOf(foot.tableFooterTextColor, Qt::black),
                      foot.tableFooterIsBold.value_or(false));
        footer.decoration =
            frame(foot, colourOf(foot.tableFooterBgColor, Qt::white), foot.tableFooterBorderColor);
        for (const TemplateWidgetModelV2 &column : columns) {
            const QString cell =
                TableValueHelper::getJobSheetFooterValue(column.value.value_or(QString()));
            footer.cells.emplace_back(
                pdf::text(cell, footText, getTextAlign(column.tableFooterTextAlign)),
                sidePaddings(foot));
        }
    }
    table->rows.push_back(std::move(footer));
    return table;
}

} // namespace design_studio
