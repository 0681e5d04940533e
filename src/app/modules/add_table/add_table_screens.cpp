#include "app/modules/add_table/add_table_screens.h"

#include "app/modules/add_table/controllers/add_table_controller.h"
#include "app/modules/add_table/views/add_table_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerAddTableScreens()
{
    AppPages::provideScreen(routes::addTable,
                            {.administratorsOnly = true,
                             .large = [](QWidget *parent) { return new AddTableView(parent); }},
                            {ControllerKind::of<AddTableController>()});
}
