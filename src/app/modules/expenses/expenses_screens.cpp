#include "app/modules/expenses/expenses_screens.h"

#include "app/modules/expenses/controllers/expenses_controller.h"
#include "app/modules/expenses/views/expenses_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerExpensesScreens()
{
    AppPages::provideScreen(routes::expenses, [] { return new ExpensesView; },
                            {ControllerKind::of<ExpensesController>()});
}
