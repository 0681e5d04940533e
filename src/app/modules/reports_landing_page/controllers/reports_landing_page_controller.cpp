#include "app/modules/reports_landing_page/controllers/reports_landing_page_controller.h"

#include "app/routes/page_stack.h"

using namespace Qt::StringLiterals;

ReportsLandingPageController::ReportsLandingPageController(QObject *parent)
    : QObject(parent)
{
    reportList.assign({
        {u"Other Reports"_s,
         {{u"Day Registers"_s, u":/assets/icons/reports.svg"_s, u"/day-register"_s},
          {u"Activity Log"_s, u":/assets/icons/reports.svg"_s, u"/activity-log"_s}}},
    });
}

void ReportsLandingPageController::open(const ReportEntry &report)
{
    PageStack::push(report.route);
}
