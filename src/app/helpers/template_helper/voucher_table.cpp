#include "app/helpers/ledger_helper.h"
#include "app/helpers/template_helper/table_support.h"
#include "app/helpers/template_helper/template_helper.h"
#include "app/helpers/template_helper/value_helper/get_values_purchase_vouher.h"
#include "app/helpers/template_values/document_table_values.h"
#include "app/helpers/template_values/value_rules.h"
#include "app/utils/formatting.h"
#include "app/utils/pdf/pdf_table.h"

using namespace Qt::StringLiterals;
using namespace template_values;

namespace voucher_pdf {

using namespace legacy_pdf;

bool isType(const std::optional<QString> &type, QStringView word)
{
    return type && type->compare(word, Qt::CaseInsensitive) == 0;
}

// The side of a line in the voucher's own account: the party paid for a payment, the account
// money came from otherwise.
std::optional<bool> sideOf(const TransactionModel &line, const std::optional<QString> &voucherType)
{
    if (!line.type)
        return std::nullopt;
    const std::optional<AccountModel> &account =
        isType(voucherType, u"payment") ? line.to : line.from;
    return LedgerHelpers::getTransactionTypeWithTransaction(
        line, account ? account->id.value_or(QString()) : QString());
}

struct LineArgs
{
    const VoucherModel &voucher;
    const QList<TransactionModel> &lines;
    qsizetype index;

    const TransactionModel *line() const
    {
        return index >= 0 && index < lines.size() ? &lines.at(index) : nullptr;
    }
    QString amountIf(bool on) const
    {
        const TransactionModel *l = line();
        return on && l && l->amount ? formatting::twoDecimals(*l->amount) : QString();
    }
    QString narration() const
    {
        const TransactionModel *l = line();
        return l ? l->narration.value_or(QString()) : QString();
    }
};

using L = LineArgs;

const ValueRule<L> lineRules[] = {
    {u"$sNo", [](const L &a) { return QString::number(a.index + 1); }},
    {u"$payee",
     [](const L &a) { return TableValueHelper::getVoucherPayee(a.voucher, a.lines.at(a.index)); }},
    {u"$debitAmount",
     [](const L &a) {
         return a.amountIf(TemplateHelper::isTypeDebit(a.lines.at(a.index), a.voucher.type));
     }},
    {u"$creditAmount",
     [](const L &a) {
         return a.amountIf(TemplateHelper::isTypeCredit(a.lines.at(a.index), a.voucher.type));
     }},
    {u"$narration", [](const L &a) { return a.narration(); }},
};

QString finalTotalIf(const L &a, QStringView type)
{
    return isType(a.voucher.type, type) && a.voucher.finalTotal
               ? formatting::twoDecimals(*a.voucher.finalTotal)
               : QString();
}

const ValueRule<L> totalRules[] = {
    {u"$sNo", [](const L &a) { return QString::number(a.index + 1); }},
    // The total row names where the money went or came from, as "$payeeAccount" does.
    {u"$payee", [](const L &a) { return TableValueHelper::getVoucherPayeeAccount(a.voucher); }},
    {u"$debitAmount", [](const L &a) { return finalTotalIf(a, u"receipt"); }},
    {u"$creditAmount", [](const L &a) { return finalTotalIf(a, u"payment"); }},
    {u"$narration", [](const L &a) { return a.narration(); }},
};

} // namespace voucher_pdf

bool TemplateHelper::isTypeDebit(const TransactionModel &line,
                                 const std::optional<QString> &voucherType)
{
    return voucher_pdf::sideOf(line, voucherType) == false;
}

bool TemplateHelper::isTypeCredit(const TransactionModel &line,
                                  const std::optional<QString> &voucherType)
{
    return voucher_pdf::sideOf(line, voucherType) == true;
}

QString TemplateHelper::getVoucherTableValue(const QString &text, const VoucherModel &voucher,
                                             qsizetype index, const QList<TransactionModel> &lines,
                                             bool isJournal)
{
    if (!text.contains(u'$'))
        return text;
    using namespace voucher_pdf;
    const LineArgs args{voucher, lines, index};
    // A page without lines shows nothing in a line cell; the total row still totals.
    if (isJournal && !args.line())
        return text;
    return applyRules<L>(text,
                         isJournal ? std::span<const ValueRule<L>>(lineRules)
                                   : std::span<const ValueRule<L>>(totalRules),
                         args);
}

pdf::ElementPtr TemplateHelper::getVoucherTable(const TemplateWidgetModel &node,
                                                const VoucherModel &voucher, int pageIndex,
                                                int linesPerPage, const QString &pageFormat,
                                                const QString &rightToLeftFamily)
{
    using namespace voucher_pdf;
    static const TemplateWidgetModel noStyle;
    const TemplateWidgetModel *headerFound = styleOfType(node, u"headerStyle");
    const TemplateWidgetModel *itemFound = styleOfType(node, u"itemStyle");
    const TemplateWidgetModel &headerStyle = headerFound ? *headerFound : noStyle;
    const TemplateWidgetModel &itemStyle = itemFound ? *itemFound : noStyle;
    sharedTableStyles().record(headerStyle, itemStyle);

    const pdf::TextStyle header = textStyle(headerStyle);
    const pdf::TextStyle item = textStyle(itemStyle);
    const bool headerArabic = headerStyle.isArabic.value_or(false);
    const bool itemArabic = itemStyle.isArabic.value_or(false);
    const QString family = arabicFamily(headerArabic, rightToLeftFamily);
    const RowColours colours(itemStyle);
    if (linesPerPage <= 0)
        linesPerPage = 10;

    auto table = std::make_shared<pdf::Table>();
    for (const TemplateWidgetModel &column : node.children)
        table->columnWidths.push_back(pdf::ColumnWidth::relative(column.width.value_or(1)));
    table->headerRows = 1;

    pdf::TableRow head;
    head.decoration =
        rowDecoration(headerStyle, templateColor(headerStyle.fillColor, QColor(Qt::white)));
    for (const TemplateWidgetModel &column : node.children) {
        const pdf::TextAlign align = PurchaseTemplateHelper::getTextAlign(column.xAlignment);
        std::vector<pdf::ElementPtr> lines;
        lines.push_back(pdf::text(column.title.value_or(QString()), header, align));
        lines.push_back(headerArabic
                            ? rightToLeft(column.title2.value_or(QString()), header, family, align)
                            : empty());
        head.cells.emplace_back(cellColumn(std::move(lines), column), cellPadding(headerStyle));
    }
    table->rows.push_back(std::move(head));

    const QList<TransactionModel> all =
        voucher.transactionLines.value_or(QList<TransactionModel>());
    const QList<TransactionModel> page =
        isRoll(pageFormat) ? all : all.mid(qsizetype(linesPerPage) * pageIndex, linesPerPage);

    const auto addRow = [&](qsizetype index, qsizetype n, bool isJournal) {
        pdf::TableRow row;
        row.decoration = rowDecoration(itemStyle, colours.of(n));
        for (const TemplateWidgetModel &column : node.children) {
            const QString cell = column.value.value_or(QString());
            const QString value = getVoucherTableValue(cell, voucher, index, page, isJournal);
            std::vector<pdf::ElementPtr> lines;
            lines.push_back(pdf::text(value, item));
            const bool repeat = itemArabic && cell != u"$itemName"_s && cell != u"$sNo"_s;
            lines.push_back(repeat ? rightToLeft(value, item, family, pdf::TextAlign::none)
                                   : empty());
            row.cells.emplace_back(cellColumn(std::move(lines), column), cellPadding(itemStyle));
        }
        table->rows.push_back(std::move(row));
    };
    for (qsizetype i = 0; i < page.size(); ++i)
        addRow(i, i + 1, true);
    if (!isType(voucher.type, u"journal"))
        addRow(0, 1, false);

    table->lines = grid(node);
    return table;
}
