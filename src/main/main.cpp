#include "app/core/app_assets.h"
#include "app/data/json/local_zone.h"
#include "app/main_window.h"
#include "app/shell/startup.h"
#include "app/utils/error_handlers.h"
#include "app/utils/orvane_application.h"

#include <QScopeGuard>
#include <QTimer>

#include <memory>

namespace {

// `window` and `fonts` live in main() for the whole run.
QCoro::Task<> startAndShow(std::unique_ptr<MainWindow> *window, AppFontWarmUp *fonts)
{
    // A start-up that fails before the window exists is logged by fireAndForget; with nothing
    // on screen the process ends instead of idling unseen.
    auto quitWithoutWindow = qScopeGuard([window] {
        if (!*window)
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(1); });
    });
    window->reset(co_await runStartup());
    afterFirstExpose((*window)->windowHandle(), [fonts] { fonts->windowShown(); });
}

} // namespace

int main(int argc, char *argv[])
{
    releaseRelocationTable();
    pinLocalZone();
    // Before the application object, so fontconfig loads beside its construction.
    auto fonts = std::make_unique<AppFontWarmUp>();
    OrvaneApplication app(argc, argv);
    fonts->applicationReady();
    std::unique_ptr<MainWindow> window;
    fireAndForget(startAndShow(&window, fonts.get()));
    const int code = app.exec();
    // The warm-up's thread uses the application object: it ends first.
    fonts.reset();
    return code;
}
