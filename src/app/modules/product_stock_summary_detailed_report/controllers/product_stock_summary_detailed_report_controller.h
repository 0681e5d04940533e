#pragma once

#include "app/core/rx.h"
#include "app/data/api/paged_list.h"
#include "app/data/models/multi_select_item.h"
#include "app/data/models/product_model.h"
#include "app/data/models/stock_movement_ledger_item_model.h"
#include "app/widgets/grid/record_columns.h"
#include "app/widgets/picker/picker_field.h"
#include "app/widgets/report_frame/report_frame_controller.h"
#include "app/widgets/report_frame/report_look.h"

#include <QStringList>

#include <QCoroTask>

namespace route_args {
struct ProductStockSummaryDetailedReport;
}

// "/product-stock-summary-detailed-report": the stock ledger of the period at the location the
// session had when the page opened, of one product when one is chosen. Opened from a product
// it loads that product's day at once; from the reports it waits for Refresh or Filter. A
// failed load keeps the rows shown.
class ProductStockSummaryDetailedReportController : public ReportFrameController
{
    Q_OBJECT
public:
    explicit ProductStockSummaryDetailedReportController(QObject *parent = nullptr);
    ProductStockSummaryDetailedReportController(
        QDate today, std::optional<route_args::ProductStockSummaryDetailedReport> opened,
        QObject *parent = nullptr);

    static const QStringList viewPermissions;

    // "Item".
    PickerField<ProductModel> product;
    RxList<MultiSelectItem> selectedLocations;
    api::RecordList<StockMovementLedgerItemModel> movements;

    void getReports() override;
    // "from", "to" where set, "product" when chosen, "location" always.
    api::Query query() const;

    static grid::RecordColumns<StockMovementLedgerItemModel> getTableHead();
    static report_frame::Look look();

protected:
    void resetOwnFilters() override;

private:
    QCoro::Task<api::Result<QList<StockMovementLedgerItemModel>>> load(api::Query query);

    bool m_asked = false;
};
