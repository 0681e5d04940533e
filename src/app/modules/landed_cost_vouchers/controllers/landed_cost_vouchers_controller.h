#pragma once

#include "app/data/api/paged_list.h"
#include "app/data/models/landed_cost_voucher_model.h"
#include "app/widgets/grid/record_columns.h"

#include <QObject>

#include <QCoroTask>

#include <optional>

// "/landed-cost-vouchers": pages of the selected location's landed cost vouchers, sorted and
// filtered by the server as the grid asks; a load waits for the changes to pause (reloadPause).
class LandedCostVouchersController : public QObject
{
    Q_OBJECT
public:
    static constexpr int reloadPause = 500; // ms
    static constexpr QStringView title = u"Landed Cost Vouchers";

    explicit LandedCostVouchersController(QObject *parent = nullptr);

    api::PagedList<LandedCostVoucherModel> vouchers;
    static grid::RecordColumns<LandedCostVoucherModel> columns();

    // The entry, of a new voucher or of `voucher`; the list loads again when it closes.
    void openEntry(std::optional<LandedCostVoucherModel> voucher = std::nullopt);
    void newVoucher() { openEntry(); }
    static void openDetail(const LandedCostVoucherModel &voucher);
    // Asked first; the page loads again once the server has removed it.
    QCoro::Task<bool> deleteHandler(LandedCostVoucherModel voucher);
};
