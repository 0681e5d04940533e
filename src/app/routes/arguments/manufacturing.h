#pragma once

// What the routes of manufacturing are opened with (app/routes/route.h says how route arguments
// work). An area that opens one of them (a production voucher's page opens a bill's details)
// includes this header, never the feature that shows it.

#include "app/data/models/bill_of_material_model.h"
#include "app/data/models/production_voucher_model.h"
#include "app/routes/route_names.h"

#include <functional>
#include <optional>

namespace route_args {

// "/add-bom": the bill to edit (`isEdit`), or a new one; the page edits a copy of it, so the
// opener's record changes only by the reload that `onClose` starts when the page goes, saved or
// not.
struct AddBom
{
    bool isEdit = false;
    std::optional<BillOfMaterialModel> bom;
    std::function<void()> onClose;
};

// "/bom-details": the bill to show, or none (a voucher made without one).
struct BomDetails
{
    std::optional<BillOfMaterialModel> bom;
};

// "/add-production-voucher": the voucher to edit (`isEdit`), or a new one. The entry works on a
// copy, so the opener's record changes only by the reload `onClose` starts when the entry goes,
// saved or not.
struct AddProductionVoucher
{
    bool isEdit = false;
    std::optional<ProductionVoucherModel> voucher;
    std::function<void()> onClose;
};

// "/production-vouchers-details": the voucher as its list received it.
struct ProductionVouchersDetails
{
    std::optional<ProductionVoucherModel> voucher;
};

} // namespace route_args
