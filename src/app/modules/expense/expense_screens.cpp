#include "app/modules/expense/expense_screens.h"

#include "app/modules/expense/controllers/expense_controller.h"
#include "app/modules/expense/views/expense_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"

void registerExpenseScreens()
{
    AppPages::provideScreen(routes::expense, [] { return new ExpenseView; },
                            {ControllerKind::of<ExpenseController>()});
    PageStack::provide(ExpenseController::entryPage, [] { return new AddExpenseView; });
}
