#pragma once

#include "app/modules/add_payment_voucher/shared/voucher_entry_controller.h"

// "/add-receipt-voucher": the voucher entry of the receipt kind.
class AddReceiptVoucherController : public VoucherEntryController
{
    Q_OBJECT
public:
    explicit AddReceiptVoucherController(QObject *parent = nullptr)
        : VoucherEntryController(VoucherKind::receipt(), parent)
    {}
};
