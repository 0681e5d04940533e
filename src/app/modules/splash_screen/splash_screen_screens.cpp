#include "app/modules/splash_screen/splash_screen_screens.h"

#include "app/modules/splash_screen/splash_screen_controller.h"
#include "app/modules/splash_screen/splash_screen_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerSplashScreenScreens()
{
    AppPages::provideScreen(routes::splashScreen, [] { return new SplashScreenView; },
                            {ControllerKind::of<SplashScreenController>()});
}
