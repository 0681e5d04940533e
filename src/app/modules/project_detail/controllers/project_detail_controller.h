#pragma once

#include "app/core/rx.h"
#include "app/data/api/single_record.h"
#include "app/data/models/account_wise_summary_model.h"
#include "app/data/models/ledger_aio_item_model.h"
#include "app/data/models/project_model.h"
#include "app/modules/project_detail/project_money_summary.h"
#include "app/routes/arguments/projects.h"
#include "app/routes/page_stack.h"

#include <QObject>

#include <QCoroTask>

// What the page shows of one project: the project, its related entries (oldest first, those
// without a date last) and its accounts' totals.
struct ProjectDetailData
{
    ProjectModel project;
    QList<LedgerAioItemModel> items;
    QList<AccountWiseSummaryModel> accounts;
};

// "/project-detail": one project and its report.
// A load asks the project, then its report, under one busy state from the first request to the
// report's answer; only the latest load changes what is shown. A failed project request fails
// the load (the page's error state until something was shown); a report that fails or lacks a
// list keeps the lists shown.
class ProjectDetailController : public QObject
{
    Q_OBJECT
public:
    static inline constexpr QStringView permission = u"View Project Reports";

    explicit ProjectDetailController(const std::optional<route_args::ProjectDetail> &arguments =
                                         PageStack::arguments(routes::projectDetail),
                                     QObject *parent = nullptr);

    api::SingleRecord<ProjectDetailData> detail;
    Rx<int> selectedTab{0};

    const ProjectModel &project() const { return detail().project; }
    const QList<LedgerAioItemModel> &reportItems() const { return detail().items; }
    const QList<AccountWiseSummaryModel> &accountSummaries() const { return detail().accounts; }
    bool isLoading() const { return detail.isLoading(); }

    // Loads `id` (the route's project, or another).
    void getData(QString id);
    // The project on screen again.
    void reload();

    // A payment booked to the project (no party), or a receipt from its client, in the voucher
    // entry; the page reloads when the entry closes, saved or not.
    void addPaymentHandler(QWidget *context = nullptr);
    void addReceiptHandler(QWidget *context = nullptr);
    // The project form on this project; the page reloads when it leaves.
    void editHandler();

    // The project report of what the page shows now, laid out on a worker and opened in the PDF
    // preview titled "#" and the project's number; a report that could not be made says so and
    // opens nothing.
    QCoro::Task<> printHandler();

    // The money summary of the entries as they stand.
    project_money::Totals totals() const;

private:
    QCoro::Task<api::Result<ProjectDetailData>> fetch(QString id);
    void addVoucher(const QString &kind, bool receipt, QWidget *context);

    QString m_id;
};
