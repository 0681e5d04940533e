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
// asking. How a summary line is worked out from the sales is not settled, so `summaryLines`
// stays empty and the screen says so instead of showing an empty report as if computed.
class GstSummaryReportController : public CustomerReportController
{
    Q_OBJECT
public:
    GstSummaryReportController(QString title, QDate today, QObject *parent = nullptr);

    static const QStringList viewPermissions;

    api::RecordList<SaleModel> sales;
    RxList<HsnSummaryModel> summaryLines;

    const QString &title() const { return m_title; }
    // "The GSTR 3B summary is not available yet".
    QString notice() const;

    void loadOnce();
    void getReports() override;
    // "from", "to", "customer".
    api::Query query() const;

    // Sixteen columns from "HSN", no "S/n".
    static grid::RecordColumns<HsnSummaryModel> getTableHead();
    // Ten columns from "S/n".
    static grid::RecordColumns<HsnSummaryModel> getTableHeadMobile();
    report_frame::Look look() const;

private:
    QString m_title;
    bool m_loaded = false;
};

// "/gstr3b-report", "GSTR 3B Report".
class Gstr3bReportController : public GstSummaryReportController
{
    Q_OBJECT
public:
    explicit Gstr3bReportController(QObject *parent = nullptr);
    explicit Gstr3bReportController(QDate today, QObject *parent = nullptr);
};

// "/gstr2-report", "GSTR 2 Report": the same screen, over the same sales.
class Gstr2ReportController : public GstSummaryReportController
{
    Q_OBJECT
public:
    explicit Gstr2ReportController(QObject *parent = nullptr);
    explicit Gstr2ReportController(QDate today, QObject *parent = nullptr);
};
