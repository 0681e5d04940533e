#include "app/modules/auth/auth_screens.h"

#include "app/modules/auth/controllers/auth_controller.h"
#include "app/modules/auth/views/login_view.h"
#include "app/modules/auth/views/users_session_view.h"
#include "app/modules/auth/views/verify_otp_view.h"
#include "app/modules/subscription/views/device_unauthorised_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"

void registerAuthScreens()
{
    AppPages::provideScreen(routes::auth, [] { return new UsersSessionView; },
                            {ControllerKind::of<AuthController>()});
    PageStack::provide(AuthController::loginViewPage, [] { return new LoginView; });
    PageStack::provide(AuthController::verifyOtpViewPage, [] { return new VerifyOtpView; });
    PageStack::provide(AuthController::devicePage, [](const UserDeviceModel *device) {
        return new DeviceUnauthorisedView(device ? *device : UserDeviceModel{});
    });
}
