#pragma once

#include "app/modules/add_payment_voucher/shared/voucher_entry_controller.h"

// "/add-payment-voucher": the voucher entry of the payment kind.
class AddPaymentVoucherController : public VoucherEntryController
{
    Q_OBJECT
public:
    explicit AddPaymentVoucherController(QObject *parent = nullptr)
        : VoucherEntryController(VoucherKind::payment(), parent)
    {}
};
