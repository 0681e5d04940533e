#include "app/modules/testing/testing_screens.h"

#include "app/modules/testing/testing_controller.h"
#include "app/modules/testing/testing_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerTestingScreens()
{
    AppPages::provideScreen(routes::testing, [] { return new TestingView; },
                            {ControllerKind::of<TestingController>()});
}
