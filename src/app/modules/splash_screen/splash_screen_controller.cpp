#include "app/modules/splash_screen/splash_screen_controller.h"

#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"

#include <QApplication>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

SplashScreenController::SingleShot &singleShot()
{
    static SplashScreenController::SingleShot start;
    return start;
}

} // namespace

void SplashScreenController::setSingleShot(SingleShot start)
{
    singleShot() = std::move(start);
}

void SplashScreenController::onReady()
{
    const auto forward = [] { PageStack::replaceAll(routes::auth); };
    if (singleShot())
        singleShot()(forwardDelayMs, qApp, forward);
    else
        QTimer::singleShot(forwardDelayMs, qApp, forward);
}
