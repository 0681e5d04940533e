#include "app/modules/playground/playground_screens.h"

#include "app/core/provided.h"
#include "app/modules/playground/controllers/playground_controller.h"
#include "app/modules/playground/views/playground_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/start.h"
#include "app/routes/page_stack.h"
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
    QObject::connect(controller, &PlaygroundController::registrationRequested, controller,
                     [](const QString &playgroundName) {
                         PageStack::push(routes::businessRegistration, {playgroundName});
                     });
}

constexpr ControllerKind playgroundKind =
    ControllerKind::withViews<PlaygroundController, &connectViews>();

} // namespace

void registerPlaygroundScreens()
{
    AppPages::provideScreen(routes::playground, [] { return new PlaygroundView; },
                            {playgroundKind});
    // The account menu's "Switch To Playground": the dialog's state lives as long as the page
    // that opened it.
    provided::provide<PlaygroundEntry>([]() -> PlaygroundEntry * {
        return static_cast<PlaygroundController *>(playgroundKind.put({}));
    });
}
