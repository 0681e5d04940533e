#include "app/modules/splash_screen/splash_screen_controller.h"

#include "app/routes/page_stack.h"

#include <QApplication>
#include <QTimer>

using namespace Qt::StringLiterals;

void SplashScreenController::onReady()
{
    QTimer::singleShot(forwardDelayMs, qApp, [] { PageStack::replaceAll(u"/auth"_s); });
}
