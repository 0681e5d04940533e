#include "app/modules/auth/auth_screens.h"

#include "app/modules/auth/controllers/auth_controller.h"
#include "app/modules/auth/views/login_view.h"
#include "app/modules/auth/views/users_session_view.h"
#include "app/modules/auth/views/verify_otp_view.h"
#include "app/modules/subscription/views/device_unauthorised_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_registry.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"

void registerAuthScreens()
{
    AppPages::provideScreen(routes::auth, [] { return new UsersSessionView; });
    ControllerRegistry::provide(ControllerKind::of<AuthController>());
    PageStack::provide(AuthController::loginViewPage,
                       [](const QVariantList &) { return new LoginView; });
    PageStack::provide(AuthController::verifyOtpViewPage,
                       [](const QVariantList &) { return new VerifyOtpView; });
    // Argument 0: the refused device record (UserDeviceModel).
    PageStack::provide(AuthController::devicePage, [](const QVariantList &arguments) {
        return new DeviceUnauthorisedView(arguments.value(0).value<UserDeviceModel>());
    });
}
