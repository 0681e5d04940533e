#include "app/modules/reports_landing_page/controllers/reports_landing_page_controller.h"

#include "app/routes/page_stack.h"

using namespace Qt::StringLiterals;

ReportsLandingPageController::ReportsLandingPageController(QObject *parent)
    : QObject(parent)
{
    reportList.assign({
        {u"Accounts Reports"_s,
         {{u"DSEP Report"_s, u":/assets/icons/reports.svg"_s, u"/dsep-report"_s},
          {u"Day Book"_s, u":/assets/icons/reports.svg"_s, u"/day-book"_s},
          {u"P & L V2"_s, u":/assets/icons/reports.svg"_s, u"/profit-loss-2"_s},
          {u"Balance Sheet"_s, u":/assets/icons/reports.svg"_s, u"/balance-sheet"_s},
          {u"Trial Balance"_s, u":/assets/icons/reports.svg"_s, u"/trial-balance"_s}}},
        {u"Other Reports"_s,
         {{u"Day Registers"_s, u":/assets/icons/reports.svg"_s, u"/day-register"_s},
          {u"Total Payable"_s, u":/assets/icons/reports.svg"_s, u"/total-payable"_s},
          {u"Total Receivable"_s, u":/assets/icons/reports.svg"_s, u"/total-receivable"_s},
          {u"Activity Log"_s, u":/assets/icons/reports.svg"_s, u"/activity-log"_s}}},
    });
}

void ReportsLandingPageController::open(const ReportEntry &report)
{
    PageStack::push(report.route);
}
