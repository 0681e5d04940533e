#include "app/helpers/design_studio/template_helper/pdf/page_format.h"
#include "app/helpers/design_studio/template_helper/pdf/pdf_table_helper.h"
#include "app/helpers/design_studio/template_helper/pdf/pdf_table_styles.h"
#include "app/helpers/template_helper/template_helper.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace design_studio {

// The kitchen reads this table, not a customer: its styles come from the fields the ticket
// designer edits (`color`, `fillColor`, `borderColor`, `fullWidth` for bold, `topMargin` for the
// padding, `yAlignment` for the colour mode), not from the invoice tables' fields.
pdf::ElementPtr PdfTableHelper::getKotTable(const TemplateWidgetModelV2 &node, const KotModel &kot,
                                            int pageNo, int perPageCount, int,
                                            const QString &pageFormat)
{
    using namespace table_styles;
    const TableStyles styles = table_styles::of(node);
    const TemplateWidgetModelV2 &head = styles.header;
    const TemplateWidgetModelV2 &item = styles.item;
    const QList<TemplateWidgetModelV2> columns =
        node.children.value_or(QList<TemplateWidgetModelV2>());
    const QString family = arabicFamily(head);
    TemplateWidgetModelV2 rowStyle = item;
    rowStyle.tableItemColorMode = item.yAlignment;
    const RowColours colours(rowStyle);
    auto cellPadding = [](const TemplateWidgetModelV2 &style) {
        return allSides(style.topMargin.value_or(2));
    };

    auto table = std::make_shared<pdf::Table>();
    table->columnWidths = columnWidths(columns);
    table->headerRows = 1;
    if (node.fullWidth.value_or(true))
        table->lines =
            pdf::BorderSide{node.boarderWidth.value_or(1), colour(node.borderColor, Qt::black)};

    const pdf::TextStyle headText = textStyle(head.fontSize, head.color, head.fullWidth);
    pdf::TableRow header;
    header.decoration = rowDecoration(head, colour(head.fillColor, Qt::white), head.borderColor);
    for (const TemplateWidgetModelV2 &column : columns) {
        const pdf::TextAlign align = getTextAlign(column.textAlign);
        std::vector<pdf::ElementPtr> lines;
        lines.push_back(pdf::text(column.title.value_or(QString()), headText, align));
        lines.push_back(
            head.isArabic.value_or(false)
                ? rightToLeft(column.titleArabic.value_or(QString()), headText, family, align)
                : nothing());
        header.cells.emplace_back(cellStack(std::move(lines), getCellPlacement(column.textAlign)),
                                  cellPadding(head));
    }
    table->rows.push_back(std::move(header));

    const pdf::TextStyle itemText =
        textStyle(item.fontSize, item.tableItemTextColor, item.fullWidth);
    pdf::TextStyle variationText = itemText;
    variationText.size = item.fontSize ? *item.fontSize - 2 : 8;
    variationText.bold = false;
    pdf::TextStyle noteText;
    noteText.size = item.fontSize ? *item.fontSize - 1 : 8;
    const bool itemArabic = item.isArabic.value_or(false);
    const bool separate = item.tableItemNameIsSeparate.value_or(false);

    const qsizetype first =
        isRollFormat(pageFormat) || perPageCount < 1 ? 0 : qsizetype(pageNo) * perPageCount;
    const qsizetype count = isRollFormat(pageFormat) ? kot.orderItems.size()
                            : pageNo < 0             ? 0
                                         : std::clamp<qsizetype>(kot.orderItems.size() - first, 0,
                                                                 std::max(perPageCount, 0));

    enum class Part { whole, name, detail };
    auto cellOf = [&](const TemplateWidgetModelV2 &column, qsizetype position, Part part) {
        const QString value = column.value.value_or(QString());
        const bool nameColumn = value == u"$itemName"_s;
        const QString text = TemplateHelper::getKotTableValue(value, position, kot.orderItems);
        const kot_model::OrderItem &order = kot.orderItems.at(position);
        const pdf::TextAlign align = getTextAlign(column.textAlign);
        const bool shown = part == Part::whole || (part == Part::name) == nameColumn;
        std::vector<pdf::ElementPtr> lines;
        lines.push_back(pdf::text(shown ? text : QString(), itemText, align));
        if (part != Part::detail)
            lines.push_back(itemArabic && !nameColumn && value != u"$sNo"_s
                                ? rightToLeft(text, itemText, family, align)
                                : nothing());
        if (nameColumn && part != Part::detail) {
            const QString variation = order.variationName.value_or(QString());
            if (!variation.isEmpty())
                lines.push_back(pdf::text(variation, variationText, pdf::TextAlign::left));
            const QString note = order.itemNote.value_or(QString());
            if (!note.isEmpty())
                lines.push_back(pdf::text(note, noteText, pdf::TextAlign::left));
        }
        return pdf::TableCell(cellStack(std::move(lines), getCellPlacement(column.textAlign)),
                              cellPadding(item));
    };

    const std::vector<Part> parts =
        separate ? std::vector{Part::name, Part::detail} : std::vector{Part::whole};
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype position = first + i;
        const pdf::Decoration decoration = rowDecoration(item, colours.of(i + 1), item.borderColor);
        for (Part part : parts) {
            pdf::TableRow row;
            row.decoration = decoration;
            for (const TemplateWidgetModelV2 &column : columns)
                row.cells.push_back(cellOf(column, position, part));
            table->rows.push_back(std::move(row));
        }
    }
    return table;
}

} // namespace design_studio
