#include "app/modules/cart/cart_screens.h"

#include "app/core/provided.h"
#include "app/modules/cart/cart_pages.h"
#include "app/modules/cart/controllers/cart_controller.h"
#include "app/modules/cart/views/cart_view.h"
#include "app/modules/cart/views/customer_dialog.h"
#include "app/modules/cart/views/qr_code_page_view.h"
#include "app/modules/cart/views/scan_product_cart_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_controllers.h"
#include "app/widgets/alert_helper.h"

namespace {

// Every cart the session makes, or "/cart" makes when the session has none, asks its questions
// and its dialog here, and starts as a sign-in starts it.
void startCart(CartController *controller)
{
    controller->confirm = [](QString question) {
        return alertBox(std::move(question), ConfirmType::addCustomer);
    };
    QObject::connect(controller, &CartController::customerDialogRequested, controller,
                     [controller] { cart::showCustomerDialog(*controller); });
    controller->onInit();
}

constexpr ControllerKind cartKind = ControllerKind::withViews<CartController, startCart>();

} // namespace

void registerCartScreens()
{
    SessionControllers::provide({.kind = cartKind});
    provided::provideBy<ProductCart, CartController>();
    AppPages::provideScreen(routes::cart, [] { return new CartView; }, {cartKind});
    PageStack::provide(cart_pages::scan, [] { return new ScanProductCartView; });
    PageStack::provide(cart_pages::payment, [] { return new QrCodePageView; });
}
