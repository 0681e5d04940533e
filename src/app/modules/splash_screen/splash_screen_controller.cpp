#include "app/modules/splash_screen/splash_screen_controller.h"

#include "app/main_window.h"
#include "app/routes/app_navigator.h"

#include <QApplication>
#include <QTimer>

using namespace Qt::StringLiterals;

void SplashScreenController::onReady()
{
    QTimer::singleShot(forwardDelayMs, qApp, [] {
        if (AppNavigator *navigator = MainWindow::topNavigator())
            navigator->replaceAllUntil(u"/auth"_s);
    });
}
