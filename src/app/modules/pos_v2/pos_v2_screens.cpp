#include "app/modules/pos_v2/pos_v2_screens.h"

#include "app/helpers/quick_add_dialogs.h"
#include "app/modules/day_register/views/day_register_dialogs.h"
#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/pos_v2/views/customer_dialog.h"
#include "app/modules/pos_v2/views/order_mode.h"
#include "app/modules/pos_v2/views/payment_viewV2/payment_view_v2.h"
#include "app/modules/pos_v2/views/pos_v2_view.h"
#include "app/modules/pos_v2/views/pos_view_support.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_start.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/utils/start_task.h"
#include "app/widgets/custom_dialogue.h"

#include <QTimer>

namespace {

// The chooser stays open while the cashier decides, so the visit may have ended by the time a
// variation comes back; then it is dropped rather than added to a bill that no longer exists.
QCoro::Task<> chooseVariation(QPointer<PosV2Controller> controller, ProductModel product,
                              QList<ProductVariationModel> offered)
{
    const std::optional<ProductVariationModel> chosen =
        co_await selectVariationHandlerView(product, std::move(offered));
    if (chosen && controller)
        controller->addProductHandler(product, *chosen);
}

// The visit's dialogs and panels are this module's. A new bill without an open register leaves
// the screen (once the push that made the controller is over) and opens the register instead.
void connectViews(PosV2Controller *controller)
{
    QObject::connect(controller, &PosV2Controller::customerDialogRequested, controller,
                     [controller](bool isDirect, const std::function<void()> &callBack) {
                         showCustomerDialog(*controller, isDirect, callBack);
                     });
    QObject::connect(
        controller, &PosV2Controller::selectVariationRequested, controller,
        [controller](const ProductModel &product, const QList<ProductVariationModel> &offered) {
            startTask(chooseVariation(controller, product, offered));
        });
    QObject::connect(controller, &PosV2Controller::paymentPanelRequested, controller,
                     [controller] { showPaymentViewV2(*controller); });
    QObject::connect(controller, &PosV2Controller::saveOrderDialogRequested, controller,
                     [controller] { showSaveOrderDialog(*controller); });
    QObject::connect(controller, &PosV2Controller::closePanelRequested, controller, [] {
        if (CustomDialogue *top = CustomDialogue::topmost())
            top->reject();
    });
    // Later, not inside the save: the screen's end ends the controller that asked.
    QObject::connect(controller, &PosV2Controller::closeScreenRequested, controller, [] {
        QTimer::singleShot(0, [] {
            while (CustomDialogue *top = CustomDialogue::topmost())
                top->reject();
            if (PageStack::current() == routes::posV2)
                PageStack::back();
        });
    });
    QObject::connect(controller, &PosV2Controller::dayRegisterMissing, controller, [] {
        QTimer::singleShot(0, [] {
            if (PageStack::current() == routes::posV2)
                PageStack::back();
            showOpenDayRegisterDialog();
        });
    });
}

} // namespace

void registerPosV2Screens()
{
    AppPages::provideScreen(
        routes::posV2, [] { return new PosV2View; },
        {controller_start::startedAt<PosV2Controller, routes::posV2, connectViews>()});
    PaymentViewV2::setOrderModeView(
        [](PosV2Controller &controller) { return new OrderMode(controller); });
}
