#include "app/modules/splash_screen/splash_screen_controller.h"

#include "app/main_window.h"
#include "app/routes/app_navigator.h"

#include <QApplication>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

AppNavigator *topNavigator()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (auto *main = qobject_cast<MainWindow *>(window))
            return main->navigator();
    }
    for (QWidget *window : windows) {
        if (auto *navigator = qobject_cast<AppNavigator *>(window))
            return navigator;
    }
    return nullptr;
}

} // namespace

void SplashScreenController::onReady()
{
    QTimer::singleShot(forwardDelayMs, qApp, [] {
        if (AppNavigator *navigator = topNavigator())
            navigator->replaceAllUntil(u"/auth"_s);
    });
}
