#include "app/modules/business_registration/business_registration_screens.h"

#include "app/modules/business_registration/controllers/business_registration_controller.h"
#include "app/modules/business_registration/views/business_registration_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerBusinessRegistrationScreens()
{
    AppPages::provideScreen(routes::businessRegistration,
                            [] { return new BusinessRegistrationView; },
                            {ControllerKind::of<BusinessRegistrationController>()});
}
