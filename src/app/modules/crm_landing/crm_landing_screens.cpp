#include "app/modules/crm_landing/crm_landing_screens.h"

void registerCrmLandingScreens() {}
