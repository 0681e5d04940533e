#include "app/modules/day_register/day_register_screens.h"

#include "app/modules/day_register/controllers/add_day_register_controller.h"
#include "app/modules/day_register/controllers/day_register_controller.h"
#include "app/routes/controller_registry.h"

void registerDayRegisterScreens()
{
    ControllerRegistry::provide(ControllerKind::of<DayRegisterController>());
    ControllerRegistry::provide(ControllerKind::of<AddDayRegisterController>());
}
