#include "app/routes/navigation_controller.h"

#include "app/core/container.h"

using namespace Qt::StringLiterals;

NavigationController::NavigationController(QObject *parent)
    : QObject(parent)
    , currentRoute(u"/dashboard"_s)
{}

NavigationController *NavigationController::registerPermanent()
{
    if (auto *existing = Container::find<NavigationController>())
        return existing;
    return Container::put(new NavigationController, {.tag = {}, .permanent = true});
}

// Opening the same entry again still announces the route, so the side menu redraws its mark,
// and still replaces the screen with a fresh one.
void NavigationController::navigateTo(const QString &route)
{
    if (currentRoute() == route)
        currentRoute.refresh();
    else
        currentRoute = route;
    Q_EMIT closeDrawerRequested();
    Q_EMIT routeRequested(route);
}
