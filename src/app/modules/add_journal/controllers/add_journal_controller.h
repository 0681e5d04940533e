#pragma once

#include "app/modules/add_payment_voucher/shared/voucher_entry_controller.h"

// "/add-journal": the voucher entry of the journal kind.
class AddJournalController : public VoucherEntryController
{
    Q_OBJECT
public:
    explicit AddJournalController(QObject *parent = nullptr)
        : VoucherEntryController(VoucherKind::journal(), parent)
    {}
};
