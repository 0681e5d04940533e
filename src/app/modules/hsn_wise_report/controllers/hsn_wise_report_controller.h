#pragma once

#include "app/core/rx.h"
#include "app/data/api/paged_list.h"
#include "app/data/models/hsn_summary_model.h"
#include "app/widgets/grid/record_columns.h"
#include "app/widgets/report_frame/report_frame_controller.h"
#include "app/widgets/report_frame/report_look.h"

#include <QStringList>

// "/hsn-wise-report": one row an item line of every GST sale of the period (type "Sales"),
// narrowed by customer. The rows are made on a worker from the reply; only the latest load
// applies, and a failed one keeps the rows and the count shown.
class HsnWiseReportController : public CustomerReportController
{
    Q_OBJECT
public:
    explicit HsnWiseReportController(QObject *parent = nullptr);
    explicit HsnWiseReportController(QDate today, QObject *parent = nullptr);

    static const QStringList viewPermissions;

    api::RecordList<HsnSummaryModel> hsnRows;
    // How many sales the rows were made from, counted or not.
    Rx<qsizetype> salesCount{0};

    // "12 / 5 Sales": the rows over the sales they came from.
    QString countText() const;

    static grid::RecordColumns<HsnSummaryModel> getTableHead();
    static grid::RecordColumns<HsnSummaryModel> getTableHeadMobile();
    static report_frame::Look look();

private:
    QCoro::Task<api::Result<QList<HsnSummaryModel>>> load(api::Query query);

    quint64 m_asked = 0;
    qsizetype m_lastCount = 0;
};
