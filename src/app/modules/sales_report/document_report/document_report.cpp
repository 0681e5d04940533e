#include "app/modules/sales_report/document_report/document_report.h"

#include "app/helpers/report_filters.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/grid/grid_parts.h"
#include "app/widgets/report_frame/report_columns.h"
#include "app/widgets/snackbar.h"

using namespace Qt::StringLiterals;

namespace document_report {

bool lineCounts(const std::optional<ProductModel> &product, bool strict,
                const QStringList &categoryIds)
{
    if (!strict || categoryIds.isEmpty() || !product || !product->category ||
        !product->category->id)
        return true;
    return categoryIds.contains(*product->category->id);
}

QStringList categoryIds(const QList<MultiSelectItem> &items)
{
    return report_filters::joinedIds(items).split(u',', Qt::SkipEmptyParts);
}

bool hasLocations(const QList<MultiSelectItem> &locations)
{
    if (!locations.isEmpty())
        return true;
    snackbarV2(AlertType::error, u"Please select at least one location"_s);
    return false;
}

void tellLinesWithoutProduct(int count)
{
    if (count > 0)
        snackbarV2(AlertType::error, lineWithoutProductText.toString());
}

QStringList segments()
{
    return {u"Summary"_s, u"Vouchers"_s, u"Item Wise"_s};
}

QString twoDecimals()
{
    return u"#,###.##"_s;
}

grid::GridColumn serialColumn()
{
    grid::GridColumn serial = grid::serialColumn(6);
    serial.title = u"S.No"_s;
    serial.footer = grid::FooterKind::count;
    return serial;
}

grid::GridColumn dateColumn()
{
    return report_frame::textColumn(u"Date"_s, u"date"_s, 14, true, grid::FooterKind::label);
}

grid::GridColumn voucherLinkColumn()
{
    grid::GridColumn number = report_frame::textColumn(u"Voucher No"_s, u"voucherNo"_s, 12);
    number.pieces = [](const void *, const QString &text) {
        grid::CellPiece link = grid::CellPiece::label(text, ThemeHelper::roles().primary);
        link.key = u"voucher"_s;
        return QList<grid::CellPiece>{link};
    };
    return number;
}

QList<grid::CellPiece> negativeOrNot(const QString &text, bool negative)
{
    const ThemeRoles roles = ThemeHelper::roles();
    return {grid::CellPiece::label(text, negative ? roles.danger : roles.success)};
}

grid::GridColumn signedAmount(grid::GridColumn column, double (*value)(const void *))
{
    column.pieces = [value](const void *record, const QString &text) {
        return negativeOrNot(text, record && value(record) < 0);
    };
    return column;
}

report_frame::Exports exportsOf(const QString &report, int segment)
{
    if (segment == 2)
        return {
            .excelTitle = report + u" (Item Wise)"_s,
            .totalFields = {u"unitPrice"_s, u"unitTax"_s, u"qtyDr"_s, u"qtyCr"_s, u"totalAmount"_s},
            .pdfTitle = report + u" (Item Wise)"_s};
    return {.excelTitle = report + u" (Vouchers)"_s,
            .totalFields = {u"taxableAmount"_s, u"taxAmount"_s, u"discountAmount"_s,
                            u"totalAmount"_s, u"qty"_s},
            .pdfTitle = report + u" (Vouchers)"_s};
}

} // namespace document_report
