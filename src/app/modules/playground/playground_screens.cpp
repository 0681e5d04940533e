#include "app/modules/playground/playground_screens.h"

#include "app/main_window.h"
#include "app/modules/playground/controllers/playground_controller.h"
#include "app/modules/playground/views/playground_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_registry.h"
#include "app/routes/route_names.h"

#include <QApplication>

using namespace Qt::StringLiterals;

namespace {

void connectViews(PlaygroundController *controller)
{
    QObject::connect(controller, &PlaygroundController::dialogRequested, controller,
                     [controller](QWidget *context) {
                         QWidget *host = context ? context->window() : QApplication::activeWindow();
                         auto *dialog = new PlaygroundDialog(*controller, host);
                         dialog->open();
                     });
    // The route's first argument is its name, as every pushed route's; the map follows.
    QObject::connect(controller, &PlaygroundController::registrationRequested, controller,
                     [](const QVariantMap &arguments) {
                         if (AppNavigator *navigator = MainWindow::topNavigator())
                             navigator->push(u"/business-registration"_s,
                                             QVariantList{u"/business-registration"_s, arguments});
                     });
}

} // namespace

void registerPlaygroundScreens()
{
    ControllerRegistry::provide(ControllerKind::withViews<PlaygroundController, &connectViews>());
    AppPages::provideScreen(routes::playground, [] { return new PlaygroundView; });
}
