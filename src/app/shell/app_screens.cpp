#include "app/shell/app_screens.h"

#include "app/modules/auth/auth_screens.h"
#include "app/modules/business_registration/business_registration_screens.h"
#include "app/modules/mpin/mpin_screens.h"
#include "app/modules/pending/pending_screens.h"
#include "app/modules/playground/playground_screens.h"
#include "app/modules/subscription/subscription_screens.h"

#include "app/modules/coming_soon/coming_soon_screens.h"
#include "app/modules/day_register/day_register_screens.h"
#include "app/modules/home/home_screens.h"
#include "app/modules/layout/layout_screens.h"
#include "app/modules/masters/masters_screens.h"
#include "app/modules/more/more_screens.h"
#include "app/modules/splash_screen/splash_screen_screens.h"
#include "app/modules/testing/testing_screens.h"

// Each screen library adds its include and its one call here.

void installScreens()
{
    // First: the stand-ins, which the features registered after replace.
    registerPendingScreens();
    registerMpinScreens();
    registerAuthScreens();
    registerBusinessRegistrationScreens();
    registerPlaygroundScreens();
    registerSubscriptionScreens();
    registerLayoutScreens();
    registerMoreScreens();
    registerSplashScreenScreens();
    registerComingSoonScreens();
    registerHomeScreens();
    registerMastersScreens();
    registerTestingScreens();
    registerDayRegisterScreens();
}
