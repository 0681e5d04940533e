#pragma once

#include "app/routes/controller_kind.h"
#include "app/routes/page_stack.h"
#include "app/routes/route.h"
#include "app/widgets/screen_layouts.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>

class AppNavigator;
class QWidget;

// The binding of a route: registers lazily, in order, the controllers its screen was provided
// with. Registering constructs nothing; a controller comes into being the first time its screen
// finds it, and a type that is registered already (a controller the session keeps for the whole
// login) is left as it is. A route still on its placeholder registers nothing.
class Binding
{
public:
    Binding(QString name, QString route);

    QString name() const { return m_name; }
    // The controllers, in registration order.
    QList<ControllerKind> controllers() const;

    void dependencies() const;

private:
    QString m_name;
    QString m_route;
};

// One named screen of the top-level navigator.
struct PageEntry
{
    QString name;
    // A new screen of the route with its defaults.
    std::function<QWidget *()> page;
    Binding binding;
    // The screen's class name; the page shows a placeholder until the screen is provided.
    QString screen;
};

// The route table: every screen that the top-level navigator can show, by name.
class AppPages
{
public:
    // Built once on first use; the order carries no meaning.
    static const QList<PageEntry> &routes();
    static const PageEntry *find(QStringView name);

    // The screen of a route, from a screen library, with the controllers its binding registers
    // (ControllerKind::of<DayRegisterController>()): name it by its constant of
    // app/routes/route_names.h (routes::dayRegister). Until one is provided the route shows a
    // placeholder page with its name; providing again replaces both (tests use that). A name
    // missing from the table is refused with an error in the log: false.
    static bool provideScreen(QStringView name, std::function<QWidget *()> builder,
                              QList<ControllerKind> controllers = {});
    // The same for a screen said as its rights and its layouts: the page is the gate over them
    // (screenPage in app/widgets/screen_layouts.h).
    static bool provideScreen(QStringView name, ScreenLayouts screen,
                              QList<ControllerKind> controllers = {});
    // Whether a screen library provided the route's screen.
    static bool hasScreen(QStringView name);
    // The controllers the route's binding registers; none while it shows its placeholder.
    static QList<ControllerKind> controllersOf(QStringView name);
    // Unregisters the route's controllers, so that the next visit starts from fresh ones.
    static void removeControllersOf(QStringView name);
    // Opens a screen that reads its arguments when its controller starts (the point of sale)
    // on fresh controllers: the registered ones go now, and the page is pushed once they are
    // gone, 200 ms later.
    template<typename A>
    static void pushAfresh(const Route<A> &route, A arguments)
    {
        removeControllersOf(route.name);
        afterControllersGone(
            [route, arguments = std::move(arguments)] { PageStack::push(route, arguments); });
    }

    // Registers every route on the navigator: opening one runs its binding, then builds its
    // screen, inside the page's own container scope (so leaving the page deletes what the
    // binding and the screen registered).
    static void install(AppNavigator &navigator);

private:
    static void afterControllersGone(std::function<void()> push);
};
