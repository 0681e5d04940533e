#include "app/modules/business_registration/business_registration_screens.h"

#include "app/modules/business_registration/controllers/business_registration_controller.h"
#include "app/modules/business_registration/views/business_registration_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_registry.h"
#include "app/routes/route_names.h"

void registerBusinessRegistrationScreens()
{
    ControllerRegistry::provide(ControllerKind::of<BusinessRegistrationController>());
    AppPages::provideScreen(routes::businessRegistration,
                            [] { return new BusinessRegistrationView; });
}
