#include "app/data/api/services/project_services.h"

#include "app/data/api/failure_toast.h"

using namespace Qt::StringLiterals;

QCoro::Task<api::Result<api::Page<ProjectModel>>> ProjectServices::getAllProjects(api::Query query)
{
    co_return api::failureToast(co_await api::page<ProjectModel>(u"project"_s, std::move(query)),
                                api::FailureToast::followedBy(u"Projects Fetching Failed"_s));
}
