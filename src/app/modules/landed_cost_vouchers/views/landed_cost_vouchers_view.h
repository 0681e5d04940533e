#pragma once

#include "app/data/models/landed_cost_voucher_model.h"
#include "app/helpers/voucher_list_screen.h"

// "/landed-cost-vouchers" on a large window: the location's vouchers a page at a time with their
// sums, sorted and filtered by the server, Refresh, "New Voucher" and each row's edit and delete;
// a tapped row opens its voucher.
class LandedCostVouchersLargeView : public VoucherListScreen<LandedCostVoucherModel>
{
    Q_OBJECT
public:
    explicit LandedCostVouchersLargeView(QWidget *parent = nullptr);
};
