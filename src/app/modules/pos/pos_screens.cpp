#include "app/modules/pos/pos_screens.h"

#include "app/helpers/pos_helpers.h"
#include "app/helpers/quick_add_dialogs.h"
#include "app/modules/day_register/views/day_register_dialogs.h"
#include "app/modules/pos/controllers/pos_controller.h"
#include "app/modules/pos/views/customer_dialog.h"
#include "app/modules/pos/views/pos_payment_view.h"
#include "app/modules/pos/views/pos_view.h"
#include "app/modules/pos/views/sale_payment_lines_view.h"
#include "app/modules/pos_v2/views/payment_view/extra/extra_payment_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_start.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/utils/start_task.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/custom_dialogue.h"

#include <QApplication>
#include <QTimer>

#include <QCoroTask>

namespace {

// The dialog of a save closes before the sale goes out, as the top of the window's modal stack.
void closeTopDialog()
{
    if (CustomDialogue *top = CustomDialogue::topmost())
        top->reject();
}

// The visit's dialogs, choosers and what a save starts are this module's.
void connectViews(PosController *controller)
{
    controller->batchPicker = [](ProductModel product, QList<ProductVariationModel> batches) {
        return selectVariationHandlerView(std::move(product), std::move(batches));
    };
    controller->dateTimePicker = [] {
        return selectDateAndTime(CustomDialogue::hostWindow(nullptr));
    };
    controller->confirm = [](QString question) {
        return alertBox(std::move(question), ConfirmType::addCustomer);
    };
    controller->afterSave.showPrintDialogue = [](const SaleModel &sale) {
        PosHelpers::showPrintDialogue(sale);
    };
    controller->afterSave.sendWhatsApp = [](const SaleModel &sale) {
        const AccountModel customer = sale.customer.value_or(AccountModel{});
        startTask(PosHelpers::sendLocalWhatsAppMessage(
            customer.phone, sale.invoiceNo.value_or(QString()), customer.name.value_or(QString()),
            sale.uId, sale.finalTotal, sale.discount, sale.subTotal.value_or(0), false, sale));
    };
    QObject::connect(controller, &PosController::customerDialogRequested, controller,
                     [controller] { pos::showCustomerDialog(*controller); });
    QObject::connect(controller, &PosController::quickSaleDialogRequested, controller,
                     [controller] { showPosPaymentView(*controller); });
    QObject::connect(controller, &PosController::paymentsDialogRequested, controller,
                     [controller] { showSalePaymentLinesView(*controller); });
    QObject::connect(controller, &PosController::closeDialogRequested, controller, &closeTopDialog);
    // Later, not inside the save: the screen's end ends the controller that asked. The POS goes,
    // and nothing under it.
    QObject::connect(controller, &PosController::closeScreenRequested, controller, [] {
        QTimer::singleShot(0, [] {
            if (PageStack::current() == routes::pos)
                PageStack::back();
        });
    });
    QObject::connect(controller, &PosController::dayRegisterMissing, controller, [] {
        QTimer::singleShot(0, [] {
            if (PageStack::current() == routes::pos)
                PageStack::back();
            QTimer::singleShot(200, [] { showOpenDayRegisterDialog(); });
        });
    });
}

} // namespace

void registerPosScreens()
{
    AppPages::provideScreen(
        routes::pos, [] { return new PosView; },
        {controller_start::startedAt<PosController, routes::pos, connectViews>()});
}
