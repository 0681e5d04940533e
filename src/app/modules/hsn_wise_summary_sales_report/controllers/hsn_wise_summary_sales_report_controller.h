#pragma once

#include "app/data/api/paged_list.h"
#include "app/data/models/hsn_summary_model.h"
#include "app/widgets/grid/record_columns.h"
#include "app/widgets/report_frame/report_frame_controller.h"
#include "app/widgets/report_frame/report_look.h"

#include <QStringList>

// "/hsn-wise-summary-sales-report": one row an HSN code and rate over the item lines of every
// GST sale of the period (type "Sales"), narrowed by customer, added up on a worker. Reset
// empties the customer and the period and loads at once. Only the latest load applies; a
// failed one keeps the rows.
class HsnWiseSummarySalesReportController : public CustomerReportController
{
    Q_OBJECT
public:
    explicit HsnWiseSummarySalesReportController(QObject *parent = nullptr);
    explicit HsnWiseSummarySalesReportController(QDate today, QObject *parent = nullptr);

    static const QStringList viewPermissions;

    api::RecordList<HsnSummaryModel> hsnSummaries;

    static grid::RecordColumns<HsnSummaryModel> getTableHead();
    static grid::RecordColumns<HsnSummaryModel> getTableHeadMobile();
    static report_frame::Look look();
};
