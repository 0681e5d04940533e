#include "app/modules/add_new_account/add_new_account_screens.h"

#include "app/modules/add_new_account/controllers/add_new_account_controller.h"
#include "app/modules/add_new_account/views/add_new_account_views.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerAddNewAccountScreens()
{
    AppPages::provideScreen(routes::addNewAccount, [] { return add_new_account::guardedForm(); },
                            {ControllerKind::of<AddNewAccountController>()});
}
