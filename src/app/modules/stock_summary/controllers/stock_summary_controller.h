#pragma once

#include "app/data/api/paged_list.h"
#include "app/data/models/product_model.h"
#include "app/data/models/stock_summary_model.h"
#include "app/widgets/grid/record_columns.h"
#include "app/widgets/picker/picker_field.h"
#include "app/widgets/report_frame/report_frame_controller.h"
#include "app/widgets/report_frame/report_look.h"

#include <QStringList>

#include <QCoroTask>

// "/stock-summary": the server's stock summary of the session's location, for a period and an
// item when chosen. Opening asks nothing: the first Filter loads. A failed load keeps the rows
// shown, narrowed again to the item chosen.
class StockSummaryController : public ReportFrameController
{
    Q_OBJECT
public:
    explicit StockSummaryController(QObject *parent = nullptr);

    static const QStringList viewPermissions;

    // "Item".
    PickerField<ProductModel> product;
    api::RecordList<StockSummaryModel> stockSummary;

    void getReports() override;
    // "location", then "from", "to" and "product" where chosen.
    api::Query query() const;

    static grid::RecordColumns<StockSummaryModel> getTableHead();
    static grid::RecordColumns<StockSummaryModel> getTableHeadMobile();
    static report_frame::Look look();

protected:
    void resetOwnFilters() override;

private:
    QCoro::Task<api::Result<QList<StockSummaryModel>>> load(api::Query query);
    QString productId() const;

    bool m_asked = false;
    QList<StockSummaryModel> m_lastReply;
};
