#include "app/modules/table_management/table_management_screens.h"

#include "app/modules/table_management/controllers/table_management_controller.h"
#include "app/modules/table_management/views/table_management_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerTableManagementScreens()
{
    AppPages::provideScreen(
        routes::tableManagement,
        {.administratorsOnly = true,
         .large = [](QWidget *parent) { return new TableManagementView(parent); }},
        {ControllerKind::of<TableManagementController>()});
}
