#include "app/modules/add_project_stage/controllers/add_project_stage_controller.h"

#include "app/core/busy_guard.h"
#include "app/core/toast_center.h"
#include "app/data/api/services/project_services.h"
#include "app/data/json/codec.h"

#include <QPointer>

#include <boost/json/object.hpp>

using namespace Qt::StringLiterals;

AddProjectStageController::AddProjectStageController(
    const std::optional<route_args::AddProjectStage> &arguments, QObject *parent)
    : QObject(parent)
{
    if (!arguments || !arguments->isEdit || !arguments->stage)
        return;
    m_isEdit = true;
    m_stage = *arguments->stage;
    name.load(m_stage.name.value_or(QString()));
    description.load(m_stage.description.value_or(QString()));
}

QString AddProjectStageController::title() const
{
    return m_isEdit ? u"Edit Project Stage"_s : u"Add New Project Stage"_s;
}

QByteArray AddProjectStageController::body() const
{
    boost::json::object o;
    o["name"] = name().toStdString();
    o["description"] = description().toStdString();
    return codec::encodeBytes(o);
}

QCoro::Task<bool> AddProjectStageController::save()
{
    if (!form.validate())
        co_return false;
    QPointer self(this);
    BusyGuard busy(isLoading);
    const bool edit = m_isEdit;
    QCoro::Task<api::Result<bool>> sending =
        edit ? ProjectServices::updateStage(m_stage.id.value_or(QString()), body())
             : ProjectServices::createStage(body());
    const api::Result<bool> saved = co_await std::move(sending);
    if (!saved)
        api::failureToast(saved.error(),
                          api::FailureToast::followedBy(edit ? project_failures::stageUpdated
                                                             : project_failures::stageCreated));
    if (!self || !saved || !*saved)
        co_return false;
    PageStack::finish(true);
    snackbarV2(AlertType::success, edit ? u"Project Stage Updated Successfully"_s
                                        : u"Project Stage Added Successfully"_s);
    co_return true;
}
