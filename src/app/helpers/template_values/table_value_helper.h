#pragma once

#include "app/data/models/invoice_value_model.h"
#include "app/data/models/sale_model.h"
#include "app/helpers/template_values/value_rules.h"

#include <QList>
#include <QString>

// The cells of a version-2 sale item table. A namespace, so that the totals row and the
// purchase and voucher cells join it in files of their own.
namespace TableValueHelper {

// The text of one item-row cell: `value` with the placeholders of line `index` of `lines` put in
// ("$sNo", the tax, name, code, quantity, price, discount and total keys). The serial number
// counts on from earlier pages: `pageNo` × `perPageCount` + `index` + 1. `index` must be a
// position of `lines`.
QString getTableValue(const QString &value, const SaleModel &sale, qsizetype index,
                      const QList<sale_model::ItemLine> &lines, int pageNo = 0,
                      int perPageCount = 0);
// The same for a column's text prepared once for all its lines.
using template_values::PreparedText;
PreparedText prepareTableValue(const QString &value);
QString getTableValue(const PreparedText &cell, const SaleModel &sale, qsizetype index,
                      const QList<sale_model::ItemLine> &lines, int pageNo = 0,
                      int perPageCount = 0);

// The text of one totals-row cell. On the last page (`isLastPage`) the totals are the whole
// sale's; on another page they sum the lines at `pageNo` × `perPageCount` up to the next page's
// first, hidden ones included. `showTax` is the table's own flag: with it the untaxed total shows
// the final total.
QString getTotalValue(const QString &value, const SaleModel &sale, bool isLastPage, int pageNo,
                      int perPageCount, bool showTax);

// The placeholders a table column may hold, in the order the designers offer them.
const QList<TemplateValueModel> &tableValueList();

} // namespace TableValueHelper
