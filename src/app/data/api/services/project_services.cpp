#include "app/data/api/services/project_services.h"

#include "app/data/api/services/catalogue_calls.h"
#include "app/data/api/services/success_reads.h"
#include "app/data/api/session_location.h"

using namespace Qt::StringLiterals;

namespace {

using catalogue_calls::segment;

template<typename R>
QCoro::Task<api::Result<R>> record(QString method, QString path, QByteArray body)
{
    return success_reads::untold<R>(std::move(method), std::move(path), std::move(body),
                                    &api::detail::readData<R>);
}

template<typename R>
QCoro::Task<api::Result<QList<R>>> list(QString path)
{
    return success_reads::untold<QList<R>>(u"GET"_s, std::move(path), QByteArray(),
                                           &api::detail::readDataList<R>);
}

QCoro::Task<api::Result<boost::json::object>> dataMap(QString path)
{
    return success_reads::untold<boost::json::object>(u"GET"_s, std::move(path), QByteArray(),
                                                      &success_reads::dataObject);
}

// A write: true only for a granted reply, false for any other answer.
QCoro::Task<api::Result<bool>> succeeded(QString method, QString path, QByteArray body)
{
    const api::Result<boost::json::object> reply =
        co_await api::send(std::move(method), std::move(path), std::move(body));
    if (!reply)
        co_return reply.error();
    co_return service_reply::isSuccess(*reply);
}

} // namespace

QCoro::Task<api::Result<api::Page<ProjectModel>>> ProjectServices::getAllProjects(api::Query query)
{
    return success_reads::untold<api::Page<ProjectModel>>(
        u"GET"_s, api::detail::withQuery(u"project"_s, query), QByteArray(),
        &api::detail::readDataPage<ProjectModel>);
}

QCoro::Task<api::Result<bool>> ProjectServices::deleteProject(QString id)
{
    return succeeded(u"DELETE"_s, u"project/delete/"_s + segment(id), QByteArray());
}

QCoro::Task<api::Result<ProjectModel>> ProjectServices::getProjectDetails(QString id)
{
    return record<ProjectModel>(u"GET"_s, u"project/detail/"_s + segment(id), QByteArray());
}

QCoro::Task<api::Result<boost::json::object>> ProjectServices::getProjectReport(QString id)
{
    return dataMap(u"project/report/"_s + segment(id));
}

QCoro::Task<api::Result<QList<ProjectGroupModel>>> ProjectServices::getAllProjectGroups()
{
    return list<ProjectGroupModel>(u"project/group"_s);
}

QCoro::Task<api::Result<ProjectGroupModel>> ProjectServices::createProjectGroups(QByteArray body)
{
    return record<ProjectGroupModel>(u"POST"_s, u"project/group"_s, std::move(body));
}

QCoro::Task<api::Result<ProjectGroupModel>> ProjectServices::editProjectGroups(QByteArray body)
{
    return record<ProjectGroupModel>(u"PATCH"_s, u"project/group"_s, std::move(body));
}

QCoro::Task<api::Result<boost::json::object>> ProjectServices::getDashboardData()
{
    // A location without an id still asks, with the value empty.
    return dataMap(u"project/app/dashboard/report?location="_s +
                   segment(api::selectedLocationId()));
}

QCoro::Task<api::Result<QList<ProjectStageGroupModel>>> ProjectServices::getStageGroups()
{
    return list<ProjectStageGroupModel>(u"project/stage-group/get/all?"_s);
}

QCoro::Task<api::Result<QList<ProjectStageModel>>> ProjectServices::getStages()
{
    return list<ProjectStageModel>(u"project/stage/get/all?"_s);
}

QCoro::Task<api::Result<ProjectModel>> ProjectServices::createProject(QByteArray body)
{
    return record<ProjectModel>(u"POST"_s, u"project"_s, std::move(body));
}

QCoro::Task<api::Result<ProjectModel>> ProjectServices::updateProjects(QByteArray body)
{
    return record<ProjectModel>(u"PATCH"_s, u"project"_s, std::move(body));
}

QCoro::Task<api::Result<bool>> ProjectServices::createStage(QByteArray body)
{
    return succeeded(u"POST"_s, u"project/stage/create"_s, std::move(body));
}

QCoro::Task<api::Result<bool>> ProjectServices::updateStage(QString id, QByteArray body)
{
    return succeeded(u"PATCH"_s, u"project/stage/update/"_s + segment(id), std::move(body));
}

QCoro::Task<api::Result<bool>> ProjectServices::createStageGroup(QByteArray body)
{
    return succeeded(u"POST"_s, u"project/stage-group/create"_s, std::move(body));
}

QCoro::Task<api::Result<bool>> ProjectServices::updateStageGroup(QString id, QByteArray body)
{
    return succeeded(u"PATCH"_s, u"project/stage-group/update/"_s + segment(id), std::move(body));
}
