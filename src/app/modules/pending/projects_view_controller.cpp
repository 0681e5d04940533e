#include "app/modules/pending/projects_view_controller.h"

#include "app/data/api/services/project_services.h"
#include "app/data/api/session_location.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int pageSize = 25;

QCoro::Task<api::Result<QList<ProjectModel>>> firstPage()
{
    // Built before the wait: GCC 12 cannot keep a braced list alive across a co_await.
    api::Query query{{u"location"_s, api::selectedLocationId()},
                     {u"limit"_s, QString::number(pageSize)},
                     {u"pageNo"_s, u"0"_s}};
    api::Result<api::Page<ProjectModel>> page =
        co_await ProjectServices::getAllProjects(std::move(query));
    if (!page)
        co_return page.error();
    co_return std::move(page->records);
}

} // namespace

ProjectsViewController::ProjectsViewController(QObject *parent)
    : QObject(parent)
    // The service tells of a failure itself.
    , projects(&firstPage, api::FailureToast::off())
{}

void ProjectsViewController::loadProjectList()
{
    if (projects.error() && !projects.isLoading())
        projects.reload();
    else
        projects.loadOnce();
}
