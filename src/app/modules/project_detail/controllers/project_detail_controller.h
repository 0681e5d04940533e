#pragma once

#include "app/core/busy_count.h"
#include "app/core/rx.h"
#include "app/data/models/account_wise_summary_model.h"
#include "app/data/models/ledger_aio_item_model.h"
#include "app/data/models/project_model.h"
#include "app/modules/project_detail/project_money_summary.h"
#include "app/routes/arguments/projects.h"
#include "app/routes/page_stack.h"

#include <QObject>

#include <QCoroTask>

// "/project-detail": one project, its related entries (oldest first, those without a date last)
// and its accounts' totals.
// A load asks the project, then its report, under one busy state from the first request to the
// report's answer. Loads are tagged: only the latest one changes what is shown, and the busy
// state lasts while any of them runs. A failed request keeps what was shown.
class ProjectDetailController : public QObject
{
    Q_OBJECT
public:
    static inline constexpr QStringView permission = u"View Project Reports";

    explicit ProjectDetailController(const std::optional<route_args::ProjectDetail> &arguments =
                                         PageStack::arguments(routes::projectDetail),
                                     QObject *parent = nullptr);

    Rx<ProjectModel> project;
    RxList<LedgerAioItemModel> reportItems;
    RxList<AccountWiseSummaryModel> accountSummaries;
    BusyCount isLoading;
    Rx<int> selectedTab{0};

    QCoro::Task<> getData(QString id);
    // The project on screen again.
    QCoro::Task<> reload();

    // The money summary of the entries as they stand.
    project_money::Totals totals() const;

private:
    quint64 m_load = 0;
};
