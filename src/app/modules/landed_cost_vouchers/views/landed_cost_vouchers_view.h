#pragma once

#include "app/data/models/landed_cost_voucher_model.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/screen_base.h"

// "/landed-cost-vouchers" on a large window: the location's vouchers a page at a time with their
// sums, sorted and filtered by the server, Refresh, "New Voucher" and each row's edit and delete;
// a tapped row opens its voucher.
class LandedCostVouchersLargeView : public ScreenBase
{
    Q_OBJECT
public:
    explicit LandedCostVouchersLargeView(QWidget *parent = nullptr);

    RecordGrid<LandedCostVoucherModel> *table() const { return m_table; }

private:
    RecordGrid<LandedCostVoucherModel> *m_table;
};
