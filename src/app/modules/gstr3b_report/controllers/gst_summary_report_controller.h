#pragma once

#include "app/core/rx.h"
#include "app/data/api/paged_list.h"
#include "app/data/models/hsn_summary_model.h"
#include "app/data/models/sale_model.h"
#include "app/widgets/grid/record_columns.h"
#include "app/widgets/report_frame/report_frame_controller.h"
#include "app/widgets/report_frame/report_look.h"

#include <QStringList>

// A tax summary screen over the period's sales of type "All" for the chosen party (empty: all).
// Opening asks for today; Filter asks again; Reset brings back today and no party without
// asking. The GSTR-3B's summary lines are the item lines of the period's GST sales and returns,
// made on a worker, a return's figures against the sales; only the latest load applies and a
// failed one keeps the lines shown. The GSTR-2 summary is of purchases, which this screen does
// not read, so its lines stay empty and the screen says so instead of showing an empty report
// as if computed.
class GstSummaryReportController : public CustomerReportController
{
    Q_OBJECT
public:
    // `summarised`: the lines are worked out from the sales (the GSTR-3B).
    GstSummaryReportController(QString title, bool summarised, QDate today,
                               QObject *parent = nullptr);

    static const QStringList viewPermissions;

    // Loading while the sales are asked for and their lines made.
    api::RecordList<HsnSummaryModel> summaryLines;

    const QString &title() const { return m_title; }
    bool summarised() const { return m_summarised; }
    // "The GSTR 2 summary is not available yet", where the lines are not worked out.
    QString notice() const;

    // Sixteen columns from "HSN", no "S/n".
    static grid::RecordColumns<HsnSummaryModel> getTableHead();
    // Ten columns from "S/n".
    static grid::RecordColumns<HsnSummaryModel> getTableHeadMobile();
    report_frame::Look look() const;

private:
    QCoro::Task<api::Result<QList<HsnSummaryModel>>> load(api::Query query);

    QString m_title;
    bool m_summarised;
};

// "/gstr3b-report", "GSTR 3B Report".
class Gstr3bReportController : public GstSummaryReportController
{
    Q_OBJECT
public:
    explicit Gstr3bReportController(QObject *parent = nullptr);
    explicit Gstr3bReportController(QDate today, QObject *parent = nullptr);
};

// "/gstr2-report", "GSTR 2 Report": the same screen, asking the same sales, with no lines.
class Gstr2ReportController : public GstSummaryReportController
{
    Q_OBJECT
public:
    explicit Gstr2ReportController(QObject *parent = nullptr);
    explicit Gstr2ReportController(QDate today, QObject *parent = nullptr);
};
