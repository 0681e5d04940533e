#include "app/data/api/services/task_services.h"

#include "app/data/api/services/catalogue_calls.h"
#include "app/data/api/services/success_reads.h"

using namespace Qt::StringLiterals;

namespace {

// A write: true only for a granted reply, false (untold) for a refusal: the screen over the
// call says it was refused.
QCoro::Task<api::Result<bool>> written(QString method, QString path, QByteArray body)
{
    const api::Result<boost::json::object> reply =
        co_await api::send(std::move(method), std::move(path), std::move(body));
    if (!reply)
        co_return reply.error();
    co_return service_reply::isSuccess(*reply);
}

} // namespace

QCoro::Task<api::Result<bool>> TaskServices::addTask(QByteArray body)
{
    return written(u"POST"_s, u"task/create"_s, std::move(body));
}

QCoro::Task<api::Result<api::Page<TaskModel>>> TaskServices::getAllTask(api::Query query)
{
    // The path keeps its "?" when the query is empty, as the server is asked.
    QString path = api::detail::withQuery(u"task/get/all"_s, query);
    if (query.isEmpty())
        path += u'?';
    return success_reads::untold<api::Page<TaskModel>>(u"GET"_s, std::move(path), QByteArray(),
                                                       &api::detail::readDataPage<TaskModel>);
}

QCoro::Task<api::Result<QList<TaskStageModel>>> TaskServices::getStages()
{
    return success_reads::untold<QList<TaskStageModel>>(u"GET"_s, u"task/stage/get/all"_s,
                                                        QByteArray(),
                                                        &api::detail::readDataList<TaskStageModel>);
}

QCoro::Task<api::Result<bool>> TaskServices::updateTask(QByteArray body)
{
    return written(u"PATCH"_s, u"task/update"_s, std::move(body));
}

QCoro::Task<api::Result<TaskModel>> TaskServices::getTask(QString id)
{
    return success_reads::untold<TaskModel>(u"GET"_s, u"task/get/"_s + catalogue_calls::segment(id),
                                            QByteArray(), &api::detail::readData<TaskModel>);
}

QCoro::Task<api::Result<bool>> TaskServices::addStages(QByteArray body)
{
    return written(u"PATCH"_s, u"task/stage/update"_s, std::move(body));
}
