#pragma once

#include "app/data/models/purchase_model.h"

#include <QList>
#include <QString>

// The cells of a version-2 purchase item table, beside the sale's in TableValueHelper.
namespace TableValueHelper {

// The text of one item-row cell: `value` with the placeholders of line `index` of `lines` put
// in. The serial number counts on from earlier pages: `pageNo` × `perPageCount` + `index` + 1.
// `index` must be a position of `lines`. Catalogue keys a purchase has no value for (discounts,
// prices before discount, expiry) print empty.
QString getPurchaseTableValue(const QString &value, const PurchaseModel &purchase, qsizetype index,
                              const QList<purchase_model::ItemLine> &lines, int pageNo = 0,
                              int perPageCount = 0);

// The text of one totals-row cell: the purchase's totals on the last page (`isLastPage`),
// otherwise the sums of the lines at `pageNo` × `perPageCount` up to the next page's first.
QString getTotalValuePurchase(const QString &value, const PurchaseModel &purchase, bool isLastPage,
                              int pageNo, int perPageCount);

} // namespace TableValueHelper
