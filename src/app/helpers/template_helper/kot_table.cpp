#include "app/helpers/template_helper/table_support.h"
#include "app/helpers/template_helper/template_helper.h"
#include "app/helpers/template_helper/value_helper/get_values_purchase_vouher.h"
#include "app/session/pdf_asset_store.h"
#include "app/utils/pdf/pdf_table.h"
#include "app/utils/pdf/pdf_text.h"

using namespace Qt::StringLiterals;

// --- Shared table styles -----------------------------------------------------------------

namespace table_styles {

SharedTableStyles &currentStyles()
{
    // One document is built on one thread; documents built at once on other workers keep
    // their own styles.
    thread_local SharedTableStyles styles;
    return styles;
}

} // namespace table_styles

void SharedTableStyles::record(const TemplateWidgetModel &headerStyle,
                               const TemplateWidgetModel &itemStyle)
{
    taxTableHeadStyle = headerStyle;
    taxTableItemStyle = itemStyle;
    if (headerStyle.fullWidth)
        taxTableHeadBold = headerStyle.fullWidth;
    if (itemStyle.fullWidth)
        taxTableItemBold = itemStyle.fullWidth;
}

SharedTableStyles &sharedTableStyles()
{
    return table_styles::currentStyles();
}

TableStylesDocument::TableStylesDocument()
{
    table_styles::currentStyles() = {};
}

TableStylesDocument::~TableStylesDocument()
{
    table_styles::currentStyles() = {};
}

// --- Alignment -----------------------------------------------------------------------------

pdf::TextAlign PurchaseTemplateHelper::getTextAlign(const std::optional<QString> &alignment)
{
    if (alignment == u"Left"_s)
        return pdf::TextAlign::left;
    if (alignment == u"Right"_s)
        return pdf::TextAlign::right;
    return pdf::TextAlign::center;
}

pdf::CrossAxisAlignment
PurchaseTemplateHelper::getTextAlign(const std::optional<QString> &alignment, IsProduct)
{
    if (alignment == u"Left"_s)
        return pdf::CrossAxisAlignment::start;
    if (alignment == u"Right"_s)
        return pdf::CrossAxisAlignment::end;
    return pdf::CrossAxisAlignment::center;
}

// --- Colour texts --------------------------------------------------------------------------

QColor templateColor(const std::optional<QString> &text, QColor absent)
{
    if (!text)
        return absent;
    QString digits = *text;
    if (digits.startsWith(u"0x"_s, Qt::CaseInsensitive))
        digits.remove(0, 2);
    bool ok = false;
    const quint32 argb = digits.toUInt(&ok, 16);
    if (!ok)
        return absent;
    return QColor::fromRgb(qRed(argb), qGreen(argb), qBlue(argb), qAlpha(argb));
}

// --- KOT item table ------------------------------------------------------------------------

namespace kot_pdf {

using namespace legacy_pdf;

struct KotTableLook
{
    pdf::TextStyle header;
    pdf::TextStyle item;
    QString arabicFamily;
    bool headerArabic = false;
    bool itemArabic = false;
    QMarginsF headerPadding;
    QMarginsF itemPadding;
};

// The item's own cell in a column: its text, the right-to-left repeat, and under "$itemName"
// the variation and the note.
pdf::ElementPtr itemCell(const TemplateWidgetModel &column, const TemplateWidgetModel &itemStyle,
                         const KotTableLook &look, const QString &value,
                         const kot_model::OrderItem &item, bool nameOnlyRow)
{
    const QString cellValue = column.value.value_or(QString());
    const pdf::TextAlign align = PurchaseTemplateHelper::getTextAlign(column.xAlignment);
    const bool isName = cellValue == u"$itemName"_s;
    std::vector<pdf::ElementPtr> lines;
    lines.push_back(pdf::text(value, look.item, align));
    const bool repeat = look.itemArabic && !isName && cellValue != u"$sNo"_s;
    lines.push_back(repeat ? rightToLeft(value, look.item, look.arabicFamily, align) : empty());
    if (isName && !nameOnlyRow) {
        const double size = itemStyle.size.value_or(10);
        if (item.variationName && !item.variationName->isEmpty()) {
            pdf::TextStyle s = look.item;
            s.bold = false;
            s.size = itemStyle.size ? size - 2 : 8;
            lines.push_back(pdf::text(*item.variationName, s, pdf::TextAlign::left));
        }
        if (item.itemNote && !item.itemNote->isEmpty()) {
            pdf::TextStyle s;
            s.size = itemStyle.size ? size - 1 : 8;
            lines.push_back(pdf::text(*item.itemNote, s, pdf::TextAlign::left));
        }
    }
    return cellColumn(std::move(lines), column);
}

pdf::ElementPtr table(const TemplateWidgetModel &node, const KotModel &kot)
{
    static const TemplateWidgetModel noStyle;
    const TemplateWidgetModel *headerFound = styleOfType(node, u"headerStyle");
    const TemplateWidgetModel *itemFound = styleOfType(node, u"itemStyle");
    const TemplateWidgetModel &headerStyle = headerFound ? *headerFound : noStyle;
    const TemplateWidgetModel &itemStyle = itemFound ? *itemFound : noStyle;
    sharedTableStyles().record(headerStyle, itemStyle);

    KotTableLook look;
    look.header.size = headerStyle.size.value_or(10);
    look.header.color = templateColor(headerStyle.color, Qt::black);
    look.header.bold = headerStyle.fullWidth.value_or(false);
    look.item.size = itemStyle.size.value_or(10);
    look.item.color = templateColor(itemStyle.color, Qt::black);
    look.item.bold = itemStyle.fullWidth.value_or(false);
    look.headerArabic = headerStyle.isArabic.value_or(false);
    look.itemArabic = itemStyle.isArabic.value_or(false);
    look.arabicFamily = arabicFamily(look.headerArabic);
    look.headerPadding = cellPadding(headerStyle);
    look.itemPadding = cellPadding(itemStyle);

    const RowColours colours(itemStyle);

    auto table = std::make_shared<pdf::Table>();
    for (const TemplateWidgetModel &column : node.children)
        table->columnWidths.push_back(pdf::ColumnWidth::relative(column.width.value_or(1)));
    table->headerRows = 1;

    pdf::TableRow header;
    header.decoration =
        rowDecoration(headerStyle, templateColor(headerStyle.fillColor, QColor(255, 255, 255)));
    for (const TemplateWidgetModel &column : node.children) {
        const pdf::TextAlign align = PurchaseTemplateHelper::getTextAlign(column.xAlignment);
        std::vector<pdf::ElementPtr> lines;
        lines.push_back(pdf::text(column.title.value_or(QString()), look.header, align));
        lines.push_back(look.headerArabic ? rightToLeft(column.title2.value_or(QString()),
                                                        look.header, look.arabicFamily, align)
                                          : empty());
        header.cells.emplace_back(cellColumn(std::move(lines), column), look.headerPadding);
    }
    table->rows.push_back(std::move(header));

    const bool separateName = itemStyle.fixed.value_or(false);
    for (qsizetype i = 0; i < kot.orderItems.size(); ++i) {
        const kot_model::OrderItem &item = kot.orderItems.at(i);
        const pdf::Decoration decoration = rowDecoration(itemStyle, colours.of(i + 1));
        pdf::TableRow row;
        row.decoration = decoration;
        pdf::TableRow values;
        values.decoration = decoration;
        for (const TemplateWidgetModel &column : node.children) {
            const QString value = TemplateHelper::getKotTableValue(column.value.value_or(QString()),
                                                                   i, kot.orderItems);
            const bool isName = column.value == u"$itemName"_s;
            if (!separateName) {
                row.cells.emplace_back(itemCell(column, itemStyle, look, value, item, false),
                                       look.itemPadding);
                continue;
            }
            // A row with the name alone, then a row with the other columns' values.
            if (isName) {
                row.cells.emplace_back(itemCell(column, itemStyle, look, value, item, false),
                                       look.itemPadding);
                values.cells.emplace_back(empty(), look.itemPadding);
            } else {
                const pdf::TextAlign align =
                    PurchaseTemplateHelper::getTextAlign(column.xAlignment);
                const bool repeat = look.itemArabic && column.value != u"$sNo"_s;
                std::vector<pdf::ElementPtr> lines;
                lines.push_back(pdf::text(QString(), look.item, align));
                lines.push_back(repeat ? rightToLeft(value, look.item, look.arabicFamily, align)
                                       : empty());
                row.cells.emplace_back(cellColumn(std::move(lines), column), look.itemPadding);
                values.cells.emplace_back(cellColumn({pdf::text(value, look.item, align)}, column),
                                          look.itemPadding);
            }
        }
        table->rows.push_back(std::move(row));
        if (separateName)
            table->rows.push_back(std::move(values));
    }

    if (node.fullWidth.value_or(false))
        table->lines = pdf::BorderSide{node.boarderWidth.value_or(1),
                                       templateColor(node.boarderColor, Qt::black)};
    return table;
}

} // namespace kot_pdf

// Roll paper lists every item on its one page, so the page arguments change nothing.
pdf::ElementPtr TemplateHelper::getKotTable(const TemplateWidgetModel &node, const KotModel &kot,
                                            int, int, int, const QString &)
{
    return kot_pdf::table(node, kot);
}
