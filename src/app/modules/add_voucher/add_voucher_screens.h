#pragma once

#include "app/helpers/feature_acts.h"

// The quick receipt or payment, offered to the sale, purchase and ledger pages as VoucherEntry.
void registerAddVoucherScreens();

namespace add_voucher {

// Opens the side dialog over `context`'s window and returns at once; `onClose` runs once it has
// gone, whether a voucher was saved or not.
void open(const QString &kind, const AccountModel &party, std::function<void()> onClose,
          VoucherEntry::Options options, QWidget *context);

} // namespace add_voucher
