#include "app/modules/reports_landing_page/controllers/reports_landing_page_controller.h"

#include "app/routes/page_stack.h"

using namespace Qt::StringLiterals;

ReportsLandingPageController::ReportsLandingPageController(QObject *parent)
    : QObject(parent)
{
    // Sales tiles, stock, the day book and every other report each have an icon of their own.
    const QString sales = u":/assets/icons/sales.svg"_s;
    const QString other = u":/assets/icons/reports.svg"_s;
    const QString stock = u":/assets/icons/stock.svg"_s;
    const QString dayBook = u":/assets/icons/journal.svg"_s;
    reportList.assign({
        {u"Sales Reports"_s,
         {{u"Daily Sales"_s, sales, u"/dsr"_s},
          {u"Sales Report"_s, sales, u"/sales-report"_s},
          {u"Product Sales"_s, other, u"/product-sales-report"_s},
          {u"Sales Profit V2"_s, other, u"/sales-profit-report"_s}}},
        {u"Purchase Reports"_s,
         {{u"Product Purchase"_s, other, u"/product-purchase-report"_s},
          {u"Purchase Report"_s, other, u"/purchase-report"_s}}},
        {u"Stock Reports"_s,
         {{u"Stock"_s, stock, u"/stock-report"_s},
          {u"Stock Summary"_s, other, u"/stock-summary"_s},
          {u"Stock Movement"_s, other, u"/product-stock-summary-detailed-report"_s}}},
        {u"Accounts Reports"_s,
         {{u"DSEP Report"_s, other, u"/dsep-report"_s},
          {u"Day Book"_s, dayBook, u"/day-book"_s},
          {u"P & L V2"_s, other, u"/profit-loss-2"_s},
          {u"Balance Sheet"_s, other, u"/balance-sheet"_s},
          {u"Trial Balance"_s, other, u"/trial-balance"_s}}},
        {u"Expense Reports"_s, {{u"Expense"_s, other, u"/expense-report"_s}}},
        {u"Tax Reports"_s,
         {{u"HSN Wise Sales"_s, other, u"/hsn-wise-report"_s},
          {u"HSN Summary Sales"_s, other, u"/hsn-wise-summary-sales-report"_s},
          {u"Sales Legder"_s, other, u"/sales-tax-report"_s}}},
        {u"GST Reports"_s, {{u"GSTR 1"_s, other, u"/gstr1-report"_s}}},
        {u"Other Reports"_s,
         {{u"Product"_s, other, u"/product-report"_s},
          {u"Day Registers"_s, other, u"/day-register"_s},
          {u"Total Payable"_s, other, u"/total-payable"_s},
          {u"Total Receivable"_s, other, u"/total-receivable"_s},
          {u"Activity Log"_s, other, u"/activity-log"_s}}},
    });
}

void ReportsLandingPageController::open(const ReportEntry &report)
{
    PageStack::push(report.route);
}
