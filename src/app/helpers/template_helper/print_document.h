#pragma once

#include "app/data/models/job_sheet_bundle_model.h"
#include "app/data/models/job_sheet_model.h"
#include "app/data/models/kot_model.h"
#include "app/data/models/purchase_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/voucher_model.h"
#include "app/helpers/barcode_item_model.h"

#include <QList>

#include <variant>

namespace TemplateHelper {

// The document a page template is printed from, in the order of DocumentKind; apart from the
// builders, so a route that carries a sample names no builder.
using PrintDocument = std::variant<SaleModel, JobSheetModel, QList<BarcodeItemModel>, PurchaseModel,
                                   VoucherModel, KotModel, QList<BarcodeJobSheetModel>>;

} // namespace TemplateHelper
