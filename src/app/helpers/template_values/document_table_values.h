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
