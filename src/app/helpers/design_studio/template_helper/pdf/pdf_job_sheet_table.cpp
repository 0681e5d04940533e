#include "app/helpers/design_studio/template_helper/pdf/document_paging.h"
#include "app/helpers/design_studio/template_helper/pdf/pdf_table_helper.h"
#include "app/helpers/design_studio/template_helper/pdf/pdf_table_styles.h"
#include "app/helpers/template_values/document_table_values.h"

using namespace Qt::StringLiterals;

namespace design_studio {

// Header, the page's complaints, a filler row that keeps the footer at the foot of the page,
// and the footer.
pdf::ElementPtr PdfTableHelper::getJobSheetTable(const TemplateWidgetModelV2 &node,
                                                 const JobSheetModel &jobSheet, int pageNo,
                                                 int perPageCount, int pageCount,
                                                 const QString &pageFormat, double fillerHeight,
                                                 bool isLastPage, const QString &rightToLeftFamily)
{
    using namespace table_styles;
    const TableStyles styles = table_styles::of(node);
    const TemplateWidgetModelV2 &item = styles.item;
    const QList<TemplateWidgetModelV2> columns =
        node.children.value_or(QList<TemplateWidgetModelV2>());
    const RowColours colours(item);

    auto table = std::make_shared<pdf::Table>();
    table->columnWidths = columnWidths(columns);
    table->headerRows = 1;
    table->lines = grid(node);
    table->rows.push_back(headerRow(node, styles, arabicFamily(styles.header, rightToLeftFamily),
                                    &TemplateWidgetModelV2::textAlign,
                                    &TemplateWidgetModelV2::tableHeaderTextAlign));

    const pdf::TextStyle itemText =
        textStyle(item.fontSize, item.tableItemTextColor, item.tableItemIsBold);
    // Every format lists the page's share: a job sheet prints a page per `perPageCount`
    // complaints, rolls too.
    const QStringList page =
        perPageCount < 1 || pageNo < 0
            ? QStringList()
            : jobSheetComplaints(jobSheet).mid(qsizetype(pageNo) * perPageCount, perPageCount);
    for (qsizetype i = 0; i < page.size(); ++i) {
        pdf::TableRow row;
        row.decoration = rowDecoration(item, colours.of(i + 1), item.tableItemBorderColor);
        const qsizetype serial = qsizetype(perPageCount) * pageNo + i + 1;
        for (const TemplateWidgetModelV2 &column : columns) {
            const QString cell = TableValueHelper::getJobSheetTableValue(
                column.value.value_or(QString()), page.at(i), serial);
            row.cells.emplace_back(
                cellStack({pdf::text(cell, itemText)}, column.tableItemTextAlign), padding(item));
        }
        table->rows.push_back(std::move(row));
    }

    // Every column gets its own filler cell: a single cell would leave the other columns of the
    // row without a cell, and the grid lines without their columns. A page before the last keeps
    // 100 points below its complaints.
    const bool fillsToFoot = isLastPage || isRollFormat(pageFormat) || pageNo + 1 == pageCount;
    table->rows.push_back(blankRow(columns.size(), fillsToFoot ? fillerHeight : 100));
    table->rows.push_back(totalsRow(node, styles, TableValueHelper::getJobSheetFooterValue));
    return table;
}

} // namespace design_studio
