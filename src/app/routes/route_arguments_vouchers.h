#pragma once

// What the accounting voucher entries are opened with (see route_arguments.h for the rule of
// these structs). Apart from the others, so a list, a voucher's page or a dashboard entry that
// opens a voucher includes only this.

#include "app/data/models/voucher_model.h"
#include "app/routes/route_names.h"

#include <functional>
#include <optional>

namespace route_args {

// "/add-payment-voucher", "/add-receipt-voucher" and "/add-journal": a saved voucher to edit (`isEdit`), or a
// new one; `onClose` runs once when the entry goes, saved or not (the list or page that opened
// it loads again).
struct AddPaymentVoucher
{
    bool isEdit = false;
    std::optional<VoucherModel> voucher;
    std::function<void()> onClose;
};
struct AddReceiptVoucher
{
    bool isEdit = false;
    std::optional<VoucherModel> voucher;
    std::function<void()> onClose;
};
struct AddJournal
{
    bool isEdit = false;
    std::optional<VoucherModel> voucher;
    std::function<void()> onClose;
};

} // namespace route_args
