#include "app/modules/project_landing/controllers/project_landing_controller.h"

#include "app/core/container.h"
#include "app/data/api/services/project_services.h"
#include "app/modules/project_groups/controllers/project_groups_controller.h"
#include "app/modules/project_stage_groups/controllers/project_stage_groups_controller.h"
#include "app/modules/project_stages/controllers/project_stages_controller.h"
#include "app/modules/projects_view/controllers/projects_view_controller.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/widgets/snackbar.h"

using namespace Qt::StringLiterals;

namespace {

QCoro::Task<api::Result<ProjectDashboardData>> dashboardData()
{
    api::Result<boost::json::object> data = co_await ProjectServices::getDashboardData();
    if (!data)
        co_return data.error();
    try {
        co_return codec::read<ProjectDashboardData>(*data);
    } catch (const codec::ReadError &e) {
        api::Error error =
            api::detail::unreadableData(u"GET"_s, u"project/app/dashboard/report"_s, e);
        api::detail::logFailure(error);
        co_return error;
    }
}

} // namespace

ProjectLandingController::ProjectLandingController(QObject *parent)
    : QObject(parent)
    , dashboard(&dashboardData)
{
    // The projects list outlives the page: other areas' project pickers read it.
    if (!Container::find<ProjectsViewController>())
        Container::put(new ProjectsViewController, {.session = true});
    // So do the masters, which the project form's pickers offer.
    ProjectGroupsController::ofSession();
    ProjectStagesController::ofSession();
    ProjectStageGroupsController::ofSession();
    getDashboardData();
}

ProjectsViewController *ProjectLandingController::projects() const
{
    return Container::find<ProjectsViewController>();
}

void ProjectLandingController::getDashboardData()
{
    dashboard.reload();
}

void ProjectLandingController::sideMenuTap(int tab)
{
    switch (tab) {
    case dashboardTab:
        selectedTab = dashboardTab;
        getDashboardData();
        break;
    case projectsTab:
        // A user the list is closed to sees its refusal, and nothing is asked for them.
        if (ProjectsViewController *list = projects();
            list && SessionState::granted({ProjectsViewController::viewPermission.toString()}))
            list->getData();
        selectedTab = projectsTab;
        break;
    case moreTab: selectedTab = moreTab; break;
    default: break;
    }
}

void ProjectLandingController::bottomBarTap(int tab)
{
    if (tab < dashboardTab || tab > moreTab)
        return;
    selectedTab = tab;
    if (tab == dashboardTab)
        getDashboardData();
}

void ProjectLandingController::viewAll()
{
    selectedTab = projectsTab;
}

void ProjectLandingController::addNew()
{
    ProjectsViewController *list = projects();
    if (!list)
        return;
    // The form reloads the list when it closes, for a user who may see it.
    list->openNew(SessionState::granted({ProjectsViewController::viewPermission.toString()}));
}

void ProjectLandingController::openInvoice()
{
    PageStack::push(routes::pos);
}

void ProjectLandingController::openCart()
{
    PageStack::push(routes::posV2);
}

void ProjectLandingController::searchTapped()
{
    snackbarV2(AlertType::info, u"Can't be used right now"_s);
}
