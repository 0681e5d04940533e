#include "app/helpers/design_studio/template_helper/screen/screen_table_pieces.h"
#include "app/helpers/template_helper/preview_table_support.h"
#include "app/helpers/template_helper/preview_tables.h"
#include "app/helpers/template_helper/template_helper.h"

using namespace Qt::StringLiterals;

pdf::ElementPtr TemplateHelper::getPreviewProductTableVoucher(const TemplateWidgetModel &node,
                                                              const VoucherModel &voucher,
                                                              int pageIndex, int itemLinePerPage,
                                                              const QString &pageFormat,
                                                              const PreviewAssets &assets)
{
    using namespace legacy_preview_tables;
    const PreviewStyles styles = previewStyles(node, assets);
    const int perPage = itemLinePerPage > 0 ? itemLinePerPage : 10;
    auto table = previewTable(node, assets);
    table->rows.push_back(headerRow(node, styles, assets));

    const QList<TransactionModel> lines = design_studio::screen_tables::pageLines(
        voucher.transactionLines.value_or(QList<TransactionModel>()), pageIndex, perPage,
        pageFormat);
    const auto row = [&](qsizetype index, qsizetype rowNumber, bool isJournal) {
        return itemRow(node, styles, rowNumber, assets, [&](const TemplateWidgetModel &column) {
            return std::vector<pdf::ElementPtr>{
                pdf::text(getVoucherTableValue(column.value.value_or(QString()), voucher, index,
                                               lines, isJournal),
                          styles.itemText, textAlignOf(column))};
        });
    };
    for (qsizetype i = 0; i < lines.size(); ++i)
        table->rows.push_back(row(i, i + 1, true));
    // Every voucher but a journal closes each page with a row for itself, in row 1's colour.
    if (voucher.type.value_or(QString()).compare(u"journal"_s, Qt::CaseInsensitive) != 0)
        table->rows.push_back(row(0, 1, false));
    return table;
}
