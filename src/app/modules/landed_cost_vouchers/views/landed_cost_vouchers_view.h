#pragma once

#include "app/data/models/landed_cost_voucher_model.h"
#include "app/widgets/screen_base.h"

#include <QPointer>

class LandedCostVouchersController;
class ListScreenBinding;
template<typename R>
class RecordGrid;

// "/landed-cost-vouchers": the grid on a large window; on a small one the title over the
// switch-to-desktop page.
QWidget *landedCostVouchersPage(LandedCostVouchersController *controller);

// A page of the location's vouchers with its sums, the column filters and sorting the server
// applies, the pager, Refresh, "New Voucher" and each row's edit and delete; a tapped row opens
// its voucher.
class LandedCostVouchersLargeView : public ScreenBase
{
    Q_OBJECT
public:
    explicit LandedCostVouchersLargeView(LandedCostVouchersController *controller,
                                         QWidget *parent = nullptr);

    RecordGrid<LandedCostVoucherModel> *table() const { return m_table; }
    ListScreenBinding *list() const { return m_list; }

private:
    QPointer<LandedCostVouchersController> m_controller;
    RecordGrid<LandedCostVoucherModel> *m_table;
    ListScreenBinding *m_list = nullptr;
};

class LandedCostVouchersSmallView : public ScreenBase
{
    Q_OBJECT
public:
    explicit LandedCostVouchersSmallView(QWidget *parent = nullptr);
};
