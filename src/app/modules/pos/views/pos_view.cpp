#include "app/modules/pos/views/pos_view.h"

#include "app/core/container.h"
#include "app/modules/pos/controllers/pos_controller.h"
#include "app/modules/pos/views/pos_large_screen_view.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/utils/start_task.h"
#include "app/widgets/confirmation_helper.h"

#include <QApplication>

#include <QCoroTask>

using namespace Qt::StringLiterals;

PosView::PosView(QWidget *parent)
    : ScreenGate(parent)
{
    setObjectName(u"posView"_s);
    // The keyboard screen serves the small and the medium widths as well.
    guardEdit<PosController, PosLargeScreenView>(&PosController::isEditMode);
}

bool PosView::handleBackRequest()
{
    requestLeave(this);
    return true;
}

void PosView::requestLeave(QWidget *context, std::function<void()> then)
{
    const auto leave = [then] {
        if (PageStack::current() == routes::pos)
            PageStack::back();
        if (then)
            then();
    };
    const PosController *controller = Container::find<PosController>();
    if (!controller || controller->saleLines.isEmpty()) {
        leave();
        return;
    }
    startTask(ConfirmationHelper::confirmationPopup(u"All unsaved data will be cleared"_s,
                                                    ConfirmationHelper::yesThen(leave),
                                                    ConfirmationHelper::closeWithNo(), context));
}
