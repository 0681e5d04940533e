#pragma once

#include "app/core/rx.h"

#include <QObject>
#include <QString>

// Moves the layout's content area (the nested navigator) from one menu screen to the next and
// remembers which menu route is open. One instance is registered permanently at start-up and
// lives as long as the application; the layout's binding finds it there.
//
// The controller holds no widgets: the nested navigator and the layout's drawer follow its
// signals.
class NavigationController : public QObject
{
    Q_OBJECT
public:
    explicit NavigationController(QObject *parent = nullptr);

    // Creates the controller and registers it as permanent (start-up); an existing registration
    // is kept and returned.
    static NavigationController *registerPermanent();

    // The menu route last opened in the content area; the side menu marks the entry whose route
    // equals it.
    Rx<QString> currentRoute;

    void navigateTo(const QString &route);

Q_SIGNALS:
    // The layout closes its drawer when its window is narrower than 1366 logical pixels (small
    // and medium screens); a large window keeps the drawer as it is. Emitted before the nested
    // navigator changes.
    void closeDrawerRequested();
    // The nested navigator replaces its whole stack by this route.
    void routeRequested(const QString &route);
};
