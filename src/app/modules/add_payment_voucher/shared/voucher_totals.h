#pragma once

#include "app/widgets/totals_bar.h"

#include <functional>

class VoucherEntryController;

// The foot of a voucher's large layout, on the kit's TotalsBar, following the lines: a payment's
// or receipt's "Total: " at the business's decimals, a journal's "Total Credit: " and "Total
// Debit: " at two; then "Cancel" and "Save" of one size.
TotalsBar *voucherTotals(VoucherEntryController &entry, std::function<void()> save,
                         std::function<void()> cancel, QWidget *parent = nullptr);
