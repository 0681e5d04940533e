#include "app/modules/expense_report/expense_report_screens.h"

#include "app/modules/expense_report/controllers/expense_report_controller.h"
#include "app/modules/expense_report/views/expense_report_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerExpenseReportScreens()
{
    AppPages::provideScreen(
        routes::expenseReport,
        {.permissions = ExpenseReportController::viewPermissions,
         .large = [](QWidget *parent) { return new ExpenseReportView(false, parent); },
         .small = [](QWidget *parent) { return new ExpenseReportView(true, parent); }},
        {ControllerKind::of<ExpenseReportController>()});
}
