#include "app/modules/day_register/day_register_screens.h"

#include "app/core/provided.h"
#include "app/helpers/feature_acts.h"
#include "app/modules/day_register/controllers/add_day_register_controller.h"
#include "app/modules/day_register/controllers/day_register_controller.h"
#include "app/modules/day_register/day_register_constants.h"
#include "app/modules/day_register/views/day_register_dialogs.h"
#include "app/modules/day_register/views/day_register_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"
#include "app/widgets/form_screen.h"
#include "app/widgets/permission_checker_view.h"

namespace {

// The till's opening dialog for the screens of other areas.
class OpeningDialog : public DayRegisterOpening
{
public:
    void showOpenDayRegister(QWidget *context) override { showOpenDayRegisterDialog(context); }
};

} // namespace

void registerDayRegisterScreens()
{
    static OpeningDialog opening;
    provided::provide<DayRegisterOpening>([]() -> DayRegisterOpening * { return &opening; });
    AppPages::provideScreen(
        routes::dayRegister,
        [] {
            return new PermissionCheckerView(
                day_register::viewPermissions,
                [](QWidget *parent) { return new DayRegisterView(parent); }, true,
                [](const QStringList &) { return DayRegisterController::canViewRegisters(); });
        },
        {ControllerKind::of<DayRegisterController>()});
    AppPages::provideScreen(routes::addDayRegister,
                            [] {
                                return FormScreen::of(&AddDayRegisterController::form,
                                                      &AddDayRegisterController::saveHandler);
                            },
                            {ControllerKind::of<AddDayRegisterController>()});
}
