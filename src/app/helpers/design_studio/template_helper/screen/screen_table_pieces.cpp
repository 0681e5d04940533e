#include "app/helpers/design_studio/template_helper/screen/screen_table_pieces.h"

#include "app/helpers/design_studio/template_helper/pdf/pdf_table_styles.h"

using namespace Qt::StringLiterals;

namespace design_studio::screen_tables {

const QString &patternColour(const std::optional<QString> &mode, qsizetype rowNumber,
                             const QString &first, const QString &second)
{
    const bool odd = rowNumber % 2 == 1;
    if (mode == u"Odd Row"_s)
        return odd ? first : second;
    if (mode == u"Even Row"_s)
        return odd ? second : first;
    return first;
}

pdf::TableRow taxRow(const std::vector<TaxRowColumn> &columns, const QList<TaxEntry> &entries,
                     const pdf::TextStyle &text, QMarginsF amountPadding, double fillerHeight)
{
    using table_styles::blank;
    using table_styles::cellStack;
    pdf::TableRow row;
    for (const TaxRowColumn &column : columns) {
        std::vector<pdf::ElementPtr> stack;
        if (column.value == u"$itemName"_s) {
            for (const TaxEntry &entry : entries)
                stack.push_back(pdf::text(entry.title, text, pdf::TextAlign::right));
            row.cells.emplace_back(cellStack(std::move(stack), pdf::CrossAxisAlignment::end),
                                   table_styles::allSides(5));
        } else if (column.value == u"$totalAmount_exc"_s || column.value == u"$totalAmount"_s) {
            for (const TaxEntry &entry : entries)
                stack.push_back(pdf::text(entry.amount, text, pdf::TextAlign::right));
            row.cells.emplace_back(cellStack(std::move(stack), column.amountPlacement),
                                   amountPadding);
        } else {
            row.cells.emplace_back(blank(fillerHeight));
        }
    }
    return row;
}

pdf::TableRow fillerRow(qsizetype columns, const QString &format, int pageIndex, int pageCount,
                        double fillerHeight)
{
    const double height = isRollFormat(format)         ? 0
                          : pageIndex + 1 == pageCount ? fillerHeight
                                                       : 100;
    return table_styles::blankRow(columns, height);
}

void addSubLines(std::vector<pdf::ElementPtr> &lines, const sale_model::ItemLine &item,
                 const pdf::TextStyle &small)
{
    const auto smallLine = [&](const QString &content) {
        lines.push_back(pdf::text(content, small, pdf::TextAlign::left));
    };
    if (item.product && item.product->isVariable && item.variationId) {
        for (const auto *variation : {&item.variationId->variation1, &item.variationId->variation2,
                                      &item.variationId->variation3}) {
            if (!*variation || !(*variation)->id)
                continue;
            smallLine((*variation)->id->name.value_or(QString()) + u": "_s +
                      (*variation)->value.value_or(QString()));
        }
    }
    if (!item.sellLineNote.isEmpty())
        smallLine(item.sellLineNote);
}

} // namespace design_studio::screen_tables
