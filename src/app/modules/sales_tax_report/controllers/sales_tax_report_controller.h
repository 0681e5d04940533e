#pragma once

#include "app/data/api/paged_list.h"
#include "app/data/models/sale_model.h"
#include "app/widgets/grid/record_columns.h"
#include "app/widgets/report_frame/report_frame_controller.h"
#include "app/widgets/report_frame/report_look.h"

#include <QStringList>

// "/sales-tax-report": one row a sale of the period (type "Sales") that carries tax, narrowed by
// customer; nothing is recomputed. Reset empties the customer and the period and loads at once.
// Only the latest load applies; a failed one keeps the rows.
class SalesTaxReportController : public CustomerReportController
{
    Q_OBJECT
public:
    explicit SalesTaxReportController(QObject *parent = nullptr);
    explicit SalesTaxReportController(QDate today, QObject *parent = nullptr);

    static const QStringList viewPermissions;

    // The taxed sales (a tax above 0), in the server's order.
    api::RecordList<SaleModel> allSales;

    static grid::RecordColumns<SaleModel> getTableHead();
    static grid::RecordColumns<SaleModel> getTableHeadMobile();
    static report_frame::Look look();

    // The HSN codes of the sale's lines in line order, "Missing" for a line without one.
    static QString hsnText(const SaleModel &sale);
    // "Kerala (32)"; "N/A " without a state or an address.
    static QString stateOfSupply(const SaleModel &sale);
    // The payment lines' names, "Cash, Card".
    static QString paymentsText(const SaleModel &sale);
};
