#include "app/helpers/design_studio/template_helper/pdf/kot_item_table.h"
#include "app/helpers/design_studio/template_helper/pdf/page_format.h"
#include "app/helpers/design_studio/template_helper/pdf/pdf_table_helper.h"
#include "app/helpers/design_studio/template_helper/pdf/pdf_table_styles.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace design_studio {

// The kitchen reads this table, not a customer: its styles come from the fields the ticket
// designer edits (`color`, `fillColor`, `borderColor`, `fullWidth` for bold, `topMargin` for the
// padding, `yAlignment` for the colour mode), not from the invoice tables' fields.
pdf::ElementPtr PdfTableHelper::getKotTable(const TemplateWidgetModelV2 &node, const KotModel &kot,
                                            int pageNo, int perPageCount, int,
                                            const QString &pageFormat,
                                            const QString &rightToLeftFamily)
{
    using namespace table_styles;
    const TableStyles styles = table_styles::of(node);
    const TemplateWidgetModelV2 &head = styles.header;
    const TemplateWidgetModelV2 &item = styles.item;
    TemplateWidgetModelV2 rowStyle = item;
    rowStyle.tableItemColorMode = item.yAlignment;
    const RowColours colours(rowStyle);

    QList<KotColumn> columns;
    for (const TemplateWidgetModelV2 &column :
         node.children.value_or(QList<TemplateWidgetModelV2>()))
        columns.append({column.title.value_or(QString()), column.titleArabic.value_or(QString()),
                        column.value.value_or(QString()), column.textAlign});

    KotTableLook look;
    look.widths = columnWidths(node.children.value_or(QList<TemplateWidgetModelV2>()));
    if (node.fullWidth.value_or(true))
        look.grid =
            pdf::BorderSide{node.boarderWidth.value_or(1), colour(node.borderColor, Qt::black)};
    look.headerFrame = rowDecoration(head, colour(head.fillColor, Qt::white), head.borderColor);
    look.headerText = textStyle(head.fontSize, head.color, head.fullWidth);
    look.headerPadding = allSides(head.topMargin.value_or(2));
    look.headerArabic = head.isArabic.value_or(false);
    look.rightToLeftFamily = arabicFamily(head, rightToLeftFamily);
    look.itemText = textStyle(item.fontSize, item.tableItemTextColor, item.fullWidth);
    look.variationText = look.itemText;
    look.variationText.size = item.fontSize ? *item.fontSize - 2 : 8;
    look.variationText.bold = false;
    look.noteText.size = item.fontSize ? *item.fontSize - 1 : 8;
    look.itemPadding = allSides(item.topMargin.value_or(2));
    look.itemArabic = item.isArabic.value_or(false);
    look.itemFrame = rowDecoration(item, QColor(), item.borderColor);
    look.rowFill = [colours](qsizetype row) { return colours.of(row); };
    look.separateName = item.tableItemNameIsSeparate.value_or(false);

    const qsizetype first =
        isRollFormat(pageFormat) || perPageCount < 1 ? 0 : qsizetype(pageNo) * perPageCount;
    const qsizetype count = isRollFormat(pageFormat) ? kot.orderItems.size()
                            : pageNo < 0             ? 0
                                         : std::clamp<qsizetype>(kot.orderItems.size() - first, 0,
                                                                 std::max(perPageCount, 0));
    return kotItemTable(columns, look, kot.orderItems, first, count);
}

} // namespace design_studio
