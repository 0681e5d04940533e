#include "app/modules/add_hrm_shift/add_hrm_shift_screens.h"

#include "app/modules/add_hrm_shift/controllers/add_hrm_shift_controller.h"
#include "app/modules/add_hrm_shift/views/add_hrm_shift_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerAddHrmShiftScreens()
{
    AppPages::provideScreen(
        routes::addHrmShift,
        {.large = [](QWidget *parent) { return new AddHrmShiftView(false, parent); },
         .small = [](QWidget *parent) { return new AddHrmShiftView(true, parent); }},
        {ControllerKind::of<AddHrmShiftController>()});
}
