#include "app/helpers/template_values/document_table_values.h"

#include "app/helpers/template_helper/template_helper.h"
#include "app/helpers/template_values/value_rules.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;
using namespace template_values;

namespace voucher_cells {

struct CellArgs
{
    const VoucherModel &voucher;
    const TransactionModel *line; // none outside the page's lines
    qsizetype serial;

    // Amounts of a line that is on the side asked for; nothing otherwise.
    QString amountIf(bool (*onSide)(const TransactionModel &, const std::optional<QString> &)) const
    {
        return line && line->amount && onSide(*line, voucher.type) ? amount(*line->amount)
                                                                   : QString();
    }
};

using C = CellArgs;

QString payee(const C &a)
{
    return a.line ? TableValueHelper::getVoucherPayee(a.voucher, *a.line) : QString();
}

const ValueRule<C> rules[] = {
    {u"$sNo", [](const C &a) { return QString::number(a.serial); }},
    {u"$payee", payee},
    {u"$debitAmount", [](const C &a) { return a.amountIf(TemplateHelper::isTypeDebit); }},
    {u"$creditAmount", [](const C &a) { return a.amountIf(TemplateHelper::isTypeCredit); }},
    {u"$narration", [](const C &a) { return a.line ? text(a.line->narration) : QString(); }},
};

} // namespace voucher_cells

QString TableValueHelper::getVoucherTableValue(const QString &value, const VoucherModel &voucher,
                                               qsizetype index,
                                               const QList<TransactionModel> &lines, int pageNo,
                                               int perPageCount)
{
    if (!value.contains(u'$'))
        return value;
    const TransactionModel *line = index >= 0 && index < lines.size() ? &lines.at(index) : nullptr;
    const qsizetype serial = qsizetype(pageNo) * perPageCount + index + 1;
    return applyRules<voucher_cells::C>(value, voucher_cells::rules,
                                        voucher_cells::CellArgs{voucher, line, serial});
}

namespace voucher_cells {

bool isKind(const VoucherModel &voucher, QStringView kind)
{
    return voucher.type && voucher.type->compare(kind, Qt::CaseInsensitive) == 0;
}

} // namespace voucher_cells

// A "Payment" voucher names its party as "payment" does: the type's letter case is the writer's,
// not a different kind of voucher, so it never names the payer beside amounts booked to the payee.
QString TableValueHelper::getVoucherPayee(const VoucherModel &voucher, const TransactionModel &line)
{
    const std::optional<AccountModel> &account =
        voucher_cells::isKind(voucher, u"payment") ? line.to : line.from;
    return account ? text(account->name) : QString();
}

QString TableValueHelper::getVoucherPayeeAccount(const VoucherModel &voucher)
{
    const bool payment = voucher_cells::isKind(voucher, u"payment");
    if (!payment && !voucher_cells::isKind(voucher, u"receipt"))
        return {};
    const auto &lines = voucher.transactionLines;
    if (!lines || lines->isEmpty())
        return u"Cash"_s;
    const std::optional<AccountModel> &account = payment ? lines->first().from : lines->first().to;
    return account && account->type == u"Bank Accounts" ? u"Bank"_s : u"Cash"_s;
}

const QList<TemplateValueModel> &TableValueHelper::voucherTableValueList()
{
    static const QList<TemplateValueModel> list{
        {u"$sNo"_s, u"S.NO"_s, u"..."_s},
        {u"$payee"_s, u"Payee"_s, u"Only Used in Voucher"_s},
        {u"$debitAmount"_s, u"Debit Amount"_s, u"Only Used in Voucher"_s},
        {u"$creditAmount"_s, u"Credit Amount"_s, u"Only Used in Voucher"_s},
        {u"$narration"_s, u"Narration"_s, u"Only Used in Voucher"_s},
    };
    return list;
}

const QList<TemplateValueModel> &TableValueHelper::kotTableList()
{
    static const QList<TemplateValueModel> list{
        {u"$sNo"_s, u"S.NO"_s, u"..."_s},
        {u"$itemName"_s, u"Item Name"_s, u"....."_s},
        {u"$qty"_s, u"Quantity"_s, u"....."_s},
    };
    return list;
}

QString TableValueHelper::getJobSheetTableValue(const QString &value, const QString &complaint,
                                                qsizetype serial)
{
    QString cell = value;
    cell.replace(u"$sNo"_s, QString::number(serial));
    cell.replace(u"$itemName"_s, complaint.trimmed());
    return cell;
}

QString TableValueHelper::getJobSheetFooterValue(const QString &value)
{
    static const QRegularExpression placeholder(u"\\$[A-Za-z0-9_]+"_s);
    QString cell = value;
    cell.remove(placeholder);
    return cell;
}
