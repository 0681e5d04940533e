#include "app/helpers/design_studio/template_helper/pdf/kot_item_table.h"
#include "app/helpers/design_studio/template_helper/pdf/pdf_table_helper.h"
#include "app/helpers/template_helper/table_support.h"
#include "app/helpers/template_helper/template_helper.h"
#include "app/helpers/template_helper/value_helper/get_values_purchase_vouher.h"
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
    return design_studio::PdfTableHelper::getTextAlign(alignment);
}

pdf::CrossAxisAlignment
PurchaseTemplateHelper::getTextAlign(const std::optional<QString> &alignment, IsProduct)
{
    return design_studio::PdfTableHelper::getCellPlacement(alignment);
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

// Roll paper lists every item on its one page, so the page arguments change nothing; on paged
// paper the renderer hands in the page's items, numbered from 1.
pdf::ElementPtr TemplateHelper::getKotTable(const TemplateWidgetModel &node, const KotModel &kot,
                                            int, int, int, const QString &,
                                            const QString &rightToLeftFamily)
{
    using namespace legacy_pdf;
    static const TemplateWidgetModel noStyle;
    const TemplateWidgetModel *headerFound = styleOfType(node, u"headerStyle");
    const TemplateWidgetModel *itemFound = styleOfType(node, u"itemStyle");
    const TemplateWidgetModel &headerStyle = headerFound ? *headerFound : noStyle;
    const TemplateWidgetModel &itemStyle = itemFound ? *itemFound : noStyle;
    sharedTableStyles().record(headerStyle, itemStyle);

    QList<design_studio::KotColumn> columns;
    design_studio::KotTableLook look;
    for (const TemplateWidgetModel &column : node.children) {
        columns.append({column.title.value_or(QString()), column.title2.value_or(QString()),
                        column.value.value_or(QString()), column.xAlignment});
        look.widths.push_back(pdf::ColumnWidth::relative(column.width.value_or(1)));
    }
    if (node.fullWidth.value_or(false))
        look.grid = pdf::BorderSide{node.boarderWidth.value_or(1),
                                    templateColor(node.boarderColor, Qt::black)};
    look.headerFrame =
        rowDecoration(headerStyle, templateColor(headerStyle.fillColor, QColor(255, 255, 255)));
    look.headerText = textStyle(headerStyle);
    look.headerPadding = cellPadding(headerStyle);
    look.headerArabic = headerStyle.isArabic.value_or(false);
    look.rightToLeftFamily = arabicFamily(look.headerArabic, rightToLeftFamily);
    look.itemText = textStyle(itemStyle);
    const double size = itemStyle.size.value_or(10);
    look.variationText = look.itemText;
    look.variationText.bold = false;
    look.variationText.size = itemStyle.size ? size - 2 : 8;
    look.noteText.size = itemStyle.size ? size - 1 : 8;
    look.itemPadding = cellPadding(itemStyle);
    look.itemArabic = itemStyle.isArabic.value_or(false);
    look.itemFrame = rowDecoration(itemStyle, QColor());
    const RowColours colours(itemStyle);
    look.rowFill = [colours](qsizetype row) { return colours.of(row); };
    look.separateName = itemStyle.fixed.value_or(false);
    look.emptyBoxUnderName = true;
    return design_studio::kotItemTable(columns, look, kot.orderItems, 0, kot.orderItems.size());
}
