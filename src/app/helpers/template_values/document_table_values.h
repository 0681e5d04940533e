#pragma once

#include "app/data/models/invoice_value_model.h"
#include "app/data/models/voucher_model.h"

#include <QList>
#include <QString>

// The cells of the version-2 voucher, job-sheet and kitchen-ticket tables, and the placeholders
// the designers offer for their columns.
namespace TableValueHelper {

// One voucher row's cell: `value` with "$sNo" (counting on from earlier pages: `pageNo` ×
// `perPageCount` + `index` + 1), "$payee", "$debitAmount", "$creditAmount" and "$narration" of
// line `index` of `lines`, the page's lines. A position outside `lines` leaves the line's keys
// empty.
QString getVoucherTableValue(const QString &value, const VoucherModel &voucher, qsizetype index,
                             const QList<TransactionModel> &lines, int pageNo, int perPageCount);

// The party a voucher line names: the party paid on a payment, the one money came from on any
// other voucher. The type is compared without letter case, as the debit and credit tests
// compare it.
QString getVoucherPayee(const VoucherModel &voucher, const TransactionModel &line);
// "Bank" when the account a payment's money leaves (a receipt's money reaches) through its first
// line is a bank account, "Cash" otherwise and without lines; nothing for other vouchers.
QString getVoucherPayeeAccount(const VoucherModel &voucher);

// The columns of a voucher table.
const QList<TemplateValueModel> &voucherTableValueList();
// The columns of a kitchen ticket's table (PDF and receipt).
const QList<TemplateValueModel> &kotTableList();

// One job-sheet row's cell: "$sNo" becomes the serial number, then "$itemName" the complaint
// without the blanks around it.
QString getJobSheetTableValue(const QString &value, const QString &complaint, qsizetype serial);
// A job-sheet footer cell: the column's text with every placeholder left blank, since a footer
// has no row to take values from.
QString getJobSheetFooterValue(const QString &value);

} // namespace TableValueHelper
