#include "app/modules/crm_landing/crm_landing_screens.h"

#include "app/modules/crm_landing/controllers/crm_board_controller.h"
#include "app/modules/crm_landing/views/crm_landing_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

#include <typeinfo>

namespace {

// The board is registered under the board controller's common type, which the live updates and
// the lead-source fields look up, with this module's controller behind it.
struct BoardOps
{
    static void lazyPut()
    {
        Container::lazyPut<CrmLandingController>([] { return CrmBoardController::make(); });
    }
    static QObject *put(const Container::Options &options)
    {
        if (Container::isRegistered<CrmLandingController>())
            return Container::find<CrmLandingController>();
        Container::Options untagged = options;
        untagged.tag.clear();
        return Container::put<CrmLandingController>(CrmBoardController::make(), untagged);
    }
    static QObject *find() { return Container::find<CrmLandingController>(); }
    static bool isRegistered() { return Container::isRegistered<CrmLandingController>(); }
    static bool remove(bool force) { return Container::remove<CrmLandingController>({}, force); }
};

const ControllerKind boardKind{
    &typeid(CrmLandingController), &BoardOps::lazyPut, &BoardOps::put, &BoardOps::find,
    &BoardOps::isRegistered,       &BoardOps::remove,  nullptr,        false};

} // namespace

void registerCrmLandingScreens()
{
    AppPages::provideScreen(
        routes::crmLanding,
        {.large = [](QWidget *parent) { return new CrmLandingView(false, parent); },
         .small = [](QWidget *parent) { return new CrmLandingView(true, parent); }},
        {boardKind});
}
