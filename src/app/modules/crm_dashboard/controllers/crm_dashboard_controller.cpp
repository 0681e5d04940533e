#include "app/modules/crm_dashboard/controllers/crm_dashboard_controller.h"

#include "app/data/api/services/crm_services.h"
#include "app/theme/crm_tones.h"

using namespace Qt::StringLiterals;

CrmDashboardController::CrmDashboardController(QObject *parent)
    : QObject(parent)
    , dashboardData([] { return CrmServices::getCrmDashboardData(); })
{
    dashboardData.failure = crm_failures::read();
    getData();
}

void CrmDashboardController::getData()
{
    dashboardData.reload();
}

StageItemStats CrmDashboardController::stageItemStats() const
{
    const CrmDashboardModel &data = dashboardData();
    StageItemStats stats;
    stats.openCount = data.totalOpenLeads.value_or(0);
    stats.wonCount = data.totalClosedWonLeads.value_or(0);
    stats.lostCount = data.totalClosedLostLeads.value_or(0);
    stats.totalCount = stats.openCount + stats.wonCount + stats.lostCount;
    return stats;
}

QList<CrmDashboardController::Counter> CrmDashboardController::counters() const
{
    const CrmDashboardModel &d = dashboardData();
    const QString people = u":/assets/icons/users.svg"_s;
    const QString pipeline = u":/assets/svg/crm_pipeline.svg"_s;
    const QString lifebuoy = u":/assets/svg/lifebuoy.svg"_s;
    using namespace CrmTone;
    return {
        {u"Total Contacts"_s, d.totalContacts.value_or(0), people, dashboardContacts,
         dashboardContacts},
        {u"Total PipeLines"_s, d.totalPipeLines.value_or(0), pipeline, dashboardPipelines,
         dashboardPipelines},
        {u"Total Leads"_s, d.totalLeads.value_or(0), lifebuoy, dashboardLeads, dashboardLeadsSmall},
        {u"Total Open Leads"_s, d.totalOpenLeads.value_or(0), lifebuoy, dashboardOpen,
         dashboardOpenSmall},
        {u"Total Won Leads"_s, d.totalClosedWonLeads.value_or(0), lifebuoy, dashboardWon,
         dashboardWon},
        {u"Total Lost Leads"_s, d.totalClosedLostLeads.value_or(0), lifebuoy, dashboardLost,
         dashboardLost}};
}

QString CrmDashboardController::percent(qint64 count, qint64 total)
{
    if (total <= 0)
        return u"0.0"_s;
    return QString::number(double(count) * 100.0 / double(total), 'f', 1);
}
