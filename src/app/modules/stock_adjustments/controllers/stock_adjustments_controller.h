#pragma once

#include "app/data/api/paged_list.h"
#include "app/data/models/physical_stock_voucher.h"
#include "app/widgets/grid/record_columns.h"

#include <QObject>
#include <QString>

#include <QCoroTask>

// "/stock-adjustments": the physical stock vouchers of the location selected when the list was
// opened, a server's page at a time; a later change of the session's location does not move it.
class StockAdjustmentsController : public QObject
{
    Q_OBJECT
public:
    explicit StockAdjustmentsController(QObject *parent = nullptr);

    static grid::RecordColumns<PhysicalStockVoucher> columns();
    static QString narrationOf(const PhysicalStockVoucher &voucher);

    const QString locationId;
    api::PagedList<PhysicalStockVoucher> vouchers;

    // Page 0 of 25, whatever page and size were shown.
    void refresh();
    void newVoucher();
    void editVoucher(const PhysicalStockVoucher &voucher);
    // Asks first; the list loads again once the server has removed it.
    QCoro::Task<bool> deleteHandler(PhysicalStockVoucher voucher);
};
