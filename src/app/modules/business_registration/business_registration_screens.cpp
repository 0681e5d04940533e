#include "app/modules/business_registration/business_registration_screens.h"

#include "app/modules/business_registration/controllers/business_registration_controller.h"
#include "app/modules/business_registration/views/business_registration_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_registry.h"

void registerBusinessRegistrationScreens()
{
    ControllerRegistry::provide(
        ControllerKind::of<BusinessRegistrationController>(u"BusinessRegistrationController"));
    AppPages::provideScreen(u"/business-registration", [] { return new BusinessRegistrationView; });
}
