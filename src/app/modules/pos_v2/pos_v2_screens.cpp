#include "app/modules/pos_v2/pos_v2_screens.h"

#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/routes/controller_registry.h"

void registerPosV2Screens()
{
    ControllerRegistry::provide(ControllerKind::of<PosV2Controller>());
}
