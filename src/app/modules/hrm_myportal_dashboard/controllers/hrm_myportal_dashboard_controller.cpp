#include "app/modules/hrm_myportal_dashboard/controllers/hrm_myportal_dashboard_controller.h"

#include "app/data/api/services/hrm_services.h"
#include "app/session/session_state.h"

using namespace Qt::StringLiterals;

HrmMyportalDashboardController::HrmMyportalDashboardController(QObject *parent)
    : QObject(parent)
    , dashboardData([] { return MyPortalServices::getDashboardData(); }, this)
{
    getData();
}

void HrmMyportalDashboardController::getData()
{
    if (auto *session = SessionState::instance())
        portalUser = session->hrmUser();
    getDashboardData();
}

void HrmMyportalDashboardController::getDashboardData()
{
    dashboardData.reload();
}

bool HrmMyportalDashboardController::isDisabled(const MyPortalDashboardDataModel &figures,
                                                const QString &action)
{
    if (action == u"Punch In")
        return figures.isPunchInDisabled.value_or(false);
    if (action == u"Punch Out")
        return figures.isPunchOutDisabled.value_or(false);
    if (action == u"Break")
        return figures.isBreakDisabled.value_or(false);
    return false;
}
