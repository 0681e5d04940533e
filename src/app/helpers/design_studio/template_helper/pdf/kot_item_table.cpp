#include "app/helpers/design_studio/template_helper/pdf/kot_item_table.h"

#include "app/helpers/design_studio/template_helper/pdf/pdf_table_helper.h"
#include "app/helpers/design_studio/template_helper/pdf/pdf_table_styles.h"
#include "app/helpers/template_helper/template_helper.h"

using namespace Qt::StringLiterals;

namespace design_studio {

namespace {

using table_styles::cellStack;
using table_styles::nothing;
using table_styles::rightToLeft;

enum class Part { whole, name, detail };

pdf::TableCell itemCell(const KotColumn &column, const KotTableLook &look,
                        const QList<kot_model::OrderItem> &items, qsizetype position, Part part)
{
    const bool nameColumn = column.value == u"$itemName"_s;
    const pdf::TextAlign align = PdfTableHelper::getTextAlign(column.align);
    const pdf::CrossAxisAlignment placement = PdfTableHelper::getCellPlacement(column.align);
    if (part == Part::detail && nameColumn && look.emptyBoxUnderName)
        return pdf::TableCell(nothing(), look.itemPadding);
    const QString text = TemplateHelper::getKotTableValue(column.value, position, items);
    const bool shown = part == Part::whole || (part == Part::name) == nameColumn;
    std::vector<pdf::ElementPtr> lines;
    lines.push_back(pdf::text(shown ? text : QString(), look.itemText, align));
    if (part != Part::detail)
        lines.push_back(look.itemArabic && !nameColumn && column.value != u"$sNo"_s
                            ? rightToLeft(text, look.itemText, look.rightToLeftFamily, align)
                            : nothing());
    if (nameColumn && part != Part::detail) {
        const kot_model::OrderItem &item = items.at(position);
        const QString variation = item.variationName.value_or(QString());
        if (!variation.isEmpty())
            lines.push_back(pdf::text(variation, look.variationText, pdf::TextAlign::left));
        const QString note = item.itemNote.value_or(QString());
        if (!note.isEmpty())
            lines.push_back(pdf::text(note, look.noteText, pdf::TextAlign::left));
    }
    return pdf::TableCell(cellStack(std::move(lines), placement), look.itemPadding);
}

} // namespace

pdf::ElementPtr kotItemTable(const QList<KotColumn> &columns, const KotTableLook &look,
                             const QList<kot_model::OrderItem> &items, qsizetype first,
                             qsizetype count)
{
    auto table = std::make_shared<pdf::Table>();
    table->columnWidths = look.widths;
    table->headerRows = 1;
    table->lines = look.grid;

    pdf::TableRow header;
    header.decoration = look.headerFrame;
    for (const KotColumn &column : columns) {
        const pdf::TextAlign align = PdfTableHelper::getTextAlign(column.align);
        std::vector<pdf::ElementPtr> lines;
        lines.push_back(pdf::text(column.title, look.headerText, align));
        lines.push_back(look.headerArabic ? rightToLeft(column.titleArabic, look.headerText,
                                                        look.rightToLeftFamily, align)
                                          : nothing());
        header.cells.emplace_back(
            cellStack(std::move(lines), PdfTableHelper::getCellPlacement(column.align)),
            look.headerPadding);
    }
    table->rows.push_back(std::move(header));

    const std::vector<Part> parts =
        look.separateName ? std::vector{Part::name, Part::detail} : std::vector{Part::whole};
    for (qsizetype i = 0; i < count; ++i) {
        pdf::Decoration decoration = look.itemFrame;
        decoration.fill = look.rowFill(i + 1);
        for (const Part part : parts) {
            pdf::TableRow row;
            row.decoration = decoration;
            for (const KotColumn &column : columns)
                row.cells.push_back(itemCell(column, look, items, first + i, part));
            table->rows.push_back(std::move(row));
        }
    }
    return table;
}

} // namespace design_studio
