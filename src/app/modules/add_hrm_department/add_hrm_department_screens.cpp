#include "app/modules/add_hrm_department/add_hrm_department_screens.h"

#include "app/modules/add_hrm_department/controllers/add_hrm_department_controller.h"
#include "app/modules/add_hrm_department/views/add_hrm_department_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerAddHrmDepartmentScreens()
{
    AppPages::provideScreen(
        routes::addHrmDepartment,
        {.large = [](QWidget *parent) { return new AddHrmDepartmentView(parent); }},
        {ControllerKind::of<AddHrmDepartmentController>()});
}
