#pragma once

#include "app/data/models/voucher_model.h"

// An accounting voucher (payment, receipt, journal) the server took, as it was sent: the voucher
// lists and a voucher's page follow it.
struct VoucherSavedEvent
{
    VoucherModel voucher;
    bool edited = false;
};

// A voucher the server deleted (its id): every list that shows it drops it.
struct VoucherDeletedEvent
{
    QString id;
};
