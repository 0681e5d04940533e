#include "app/modules/manufacturing_model/controllers/manufacturing_model_controller.h"

#include "app/core/container.h"
#include "app/core/toast_center.h"
#include "app/modules/bom/controllers/bom_controller.h"
#include "app/modules/production_vouchers/controllers/production_vouchers_controller.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"

using namespace Qt::StringLiterals;

ManufacturingModelController::ManufacturingModelController(QObject *parent)
    : QObject(parent)
{}

ProductionVouchersController *ManufacturingModelController::vouchers()
{
    return Container::find<ProductionVouchersController>();
}

BomController *ManufacturingModelController::boms()
{
    return Container::find<BomController>();
}

void ManufacturingModelController::addNew()
{
    if (selectedIndex() == vouchersTab) {
        if (ProductionVouchersController *list = vouchers())
            list->openEntry();
    } else if (BomController *list = boms()) {
        list->openEntry();
    }
}

void ManufacturingModelController::openSale()
{
    PageStack::push(routes::pos);
}

void ManufacturingModelController::openPos()
{
    PageStack::push(routes::posV2);
}

void ManufacturingModelController::searchTapped()
{
    snackbarV2(AlertType::info, u"Can't be used right now"_s);
}

void ManufacturingModelController::logoTapped(bool largeWindow)
{
    if (largeWindow)
        return;
    if (SessionState *session = SessionState::instance())
        session->scaffoldKey.openDrawer();
}
