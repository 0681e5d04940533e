#pragma once

// A physical stock voucher the server has taken, announced on the event hub so that the list of
// vouchers loads again.
struct PhysicalStockVoucherSavedEvent
{
    bool edited = false;
};
