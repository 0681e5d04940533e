#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// What a nested page was asked for: the menu route's name (menu routes take no arguments).
struct RouteSettings
{
    QString name;
};

// A page of the nested navigator: the settings it was generated for and its screen, which the
// navigator fades in over 200 ms.
struct NestedPageRoute
{
    RouteSettings settings;
    QWidget *screen = nullptr;
};

// The nested navigator's route switch. The 30 menu names (exact text, first match) show their
// screens, the same ones the route table has for those names, after registering the controllers
// the screen was provided with (or finding those the session keeps) and starting their list
// reloads; any other name shows the dashboard and touches nothing.
// Lazy registrations land in the container's active scope; the controllers are not tied to the
// nested page unless the navigator made that scope the page's own (isPageScoped).
NestedPageRoute generateRoute(const RouteSettings &settings);

// Whether a menu route's controllers belong to its nested page rather than to the layout, so that
// each visit starts from fresh ones ("/settings": it opens on its first section, with its inputs
// filled from the session, behind the MPIN lock).
bool isPageScoped(const QString &name);

NestedPageRoute navigateToPageRoute(const RouteSettings &settings, QWidget *screen);

// The menu names of the switch, in its order.
QStringList menuRouteNames();
