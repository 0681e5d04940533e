#pragma once

// What the routes of the accounts and their vouchers are opened with (app/routes/route.h says how
// route arguments work). An area that opens one of them includes this header, never the feature
// that shows it.

#include "app/data/models/account_model.h"
#include "app/data/models/voucher_model.h"
#include "app/routes/route_names.h"

#include <functional>
#include <optional>

namespace route_args {

// "/add-new-account": the account form; with `isEdit` it edits `account` (kept whole: what the
// form does not show goes back as it came), else it starts a new one.
struct AddNewAccount
{
    bool isEdit = false;
    AccountModel account;
};

// "/ledger": the account whose ledger opens.
struct Ledger
{
    AccountModel account;
};

// "/add-payment-voucher", "/add-receipt-voucher" and "/add-journal": a saved voucher to edit
// (`isEdit`), or a new one; `onClose` runs once when the entry goes, saved or not (the list or
// page that opened it loads again).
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

// "/ledger-aio": the account whose all-in-one ledger opens.
struct LedgerAio
{
    AccountModel account;
};

// "/add-zoz-settlement": the party whose open vouchers are settled.
struct AddZozSettlement
{
    AccountModel account;
};

// "/voucher-details": the voucher, of which the screen reads its id.
struct VoucherDetails
{
    VoucherModel voucher;
};

} // namespace route_args
