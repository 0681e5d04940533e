#include "app/modules/add_project_stage/controllers/add_project_stage_controller.h"

#include "app/data/api/services/project_services.h"
#include "app/data/json/codec.h"
#include "app/helpers/form_save.h"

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
    const bool edit = m_isEdit;
    co_return co_await form_save::send(
        this, isLoading,
        edit ? ProjectServices::updateStage(m_stage.id.value_or(QString()), body())
             : ProjectServices::createStage(body()),
        api::FailureToast::followedBy(edit ? project_failures::stageUpdated
                                           : project_failures::stageCreated),
        edit ? u"Project Stage Updated Successfully"_s : u"Project Stage Added Successfully"_s);
}
