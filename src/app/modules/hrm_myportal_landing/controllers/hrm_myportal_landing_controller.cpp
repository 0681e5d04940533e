#include "app/modules/hrm_myportal_landing/controllers/hrm_myportal_landing_controller.h"

using namespace Qt::StringLiterals;

QStringList HrmMyportalLandingController::pageTitles()
{
    return {u"Dashboard"_s, u"Staff"_s, u"Attendance"_s, u"Settings"_s};
}
