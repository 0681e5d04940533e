#include "app/modules/testing/testing_screens.h"

#include "app/modules/testing/testing_controller.h"
#include "app/modules/testing/testing_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_registry.h"

void registerTestingScreens()
{
    ControllerRegistry::provide(ControllerKind::of<TestingController>(u"TestingController"));
    AppPages::provideScreen(u"/testing", [] { return new TestingView; });
}
