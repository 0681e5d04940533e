#include "app/modules/projects_view/projects_view_screens.h"

#include "app/core/container.h"
#include "app/core/event_hub.h"
#include "app/core/provided.h"
#include "app/helpers/project_list_source.h"
#include "app/modules/projects_view/controllers/projects_view_controller.h"
#include "app/modules/projects_view/views/projects_view_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_kind.h"
#include "app/routes/route_names.h"
#include "app/session/session_events.h"

namespace {

// The list lives for the login once made: by the projects' landing page, by "/projects-view" or
// by the first project picker that asks (the split of an amount, the POS's extra payment).
ProjectsViewController *sessionList()
{
    if (auto *found = Container::find<ProjectsViewController>())
        return found;
    return Container::put(new ProjectsViewController, {.session = true});
}

} // namespace

void registerProjectsViewScreens()
{
    provided::provide<ProjectListSource>([]() -> ProjectListSource * { return sessionList(); });
    // The route's own list, unless the login keeps one already.
    AppPages::provideScreen(routes::projectsView, [] { return projectsViewPage(sessionList()); },
                            {ControllerKind::of<ProjectsViewController>()});

    // Projects are kept per location: what was loaded already is asked for again.
    static QObject *subscriptions = nullptr;
    delete subscriptions;
    subscriptions = new QObject;
    EventHub::subscribe<LocationSwitchedEvent>(subscriptions, [](const LocationSwitchedEvent &) {
        if (auto *projects = Container::find<ProjectsViewController>())
            projects->followLocation();
    });
}
