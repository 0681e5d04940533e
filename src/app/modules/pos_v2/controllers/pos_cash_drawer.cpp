#include "app/helpers/pos_helpers.h"
#include "app/modules/pos_v2/controllers/pos_v2_controller.h"

QCoro::Task<> PosV2Controller::cashDrawerOpenHandler()
{
    return pos_helpers::openCashDrawer();
}
