#pragma once

#include "app/data/api/paged_list.h"
#include "app/data/models/landed_cost_voucher_model.h"
#include "app/widgets/grid/record_columns.h"

#include <QObject>

#include <QCoroTask>

class QTimer;

// "/landed-cost-vouchers": a page of the selected location's landed cost vouchers, sorted and
// filtered by the server. A page move, a sort or a column filter asks again once the changes
// pause (reloadPause), with the state as it stood at the last; only the latest reply is shown.
class LandedCostVouchersController : public QObject
{
    Q_OBJECT
public:
    static constexpr int reloadPause = 500; // ms

    explicit LandedCostVouchersController(QObject *parent = nullptr);

    api::PagedList<LandedCostVoucherModel> vouchers;
    static grid::RecordColumns<LandedCostVoucherModel> columns();
    // "Search" is what the server calls a cell that contains the text.
    static grid::ConditionTitles conditionTitles();

    void getList();
    // "pageNo", "limit", then "sort" and "filter" as the grid has them.
    api::Query getPayLoad() const;
    void getData(int page, int size);
    // A new sort reloads the page, a changed column filter the first page, the last filter
    // taken away one reload without it; anything else is the grid's pager.
    void gridAsked(const grid::GridPageRequest &request);
    const QList<grid::GridFilterRow> &appliedFilters() const { return m_appliedFilters; }

    void newVoucher();
    void editVoucher(const LandedCostVoucherModel &voucher);
    void openDetail(const LandedCostVoucherModel &voucher);
    // Asked first; the page loads again once the server has removed it.
    QCoro::Task<bool> deleteHandler(LandedCostVoucherModel voucher);

private:
    void reloadNow();

    QTimer *m_reloadTimer;
    struct Asked
    {
        qint64 pageNo = 0;
        qint64 limit = 25;
        api::Query sorting;
    };
    Asked m_asked;
    qint64 m_pageNo = 0;
    qint64 m_limit = 25;
    std::optional<grid::GridSort> m_sort;
    QList<grid::GridFilterRow> m_filters;
    QList<grid::GridFilterRow> m_appliedFilters;
    bool m_hadFilters = false;
};
