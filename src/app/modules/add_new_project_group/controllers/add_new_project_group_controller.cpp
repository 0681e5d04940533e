#include "app/modules/add_new_project_group/controllers/add_new_project_group_controller.h"

#include "app/core/toast_center.h"
#include "app/data/api/services/project_services.h"
#include "app/data/json/codec.h"
#include "app/helpers/form_save.h"

#include <boost/json/object.hpp>

using namespace Qt::StringLiterals;

namespace {

boost::json::value textOrNull(const std::optional<QString> &text)
{
    if (!text)
        return nullptr;
    return boost::json::string(text->toStdString());
}

} // namespace

AddNewProjectGroupController::AddNewProjectGroupController(
    const std::optional<route_args::AddNewProjectGroup> &arguments, QObject *parent)
    : QObject(parent)
{
    if (!arguments || !arguments->isEdit || !arguments->group)
        return;
    m_isEdit = true;
    m_group = *arguments->group;
    name.load(m_group.name.value_or(QString()));
    description.load(m_group.description.value_or(QString()));
}

QString AddNewProjectGroupController::title() const
{
    return m_isEdit ? u"Edit Project Group"_s : u"Add New Project Group"_s;
}

QByteArray AddNewProjectGroupController::body() const
{
    boost::json::object o;
    o["_id"] = m_isEdit ? textOrNull(m_group.id) : boost::json::value(nullptr);
    o["name"] = name().toStdString();
    o["description"] = description().toStdString();
    o["isChild"] = m_group.isChild.value_or(true);
    o["parant"] =
        m_group.parant ? m_group.parant->id.value_or(QString()).toStdString() : std::string();
    return codec::encodeBytes(o);
}

QCoro::Task<bool> AddNewProjectGroupController::save()
{
    if (name().isEmpty()) {
        snackbarV2(AlertType::error, u"Please enter the name"_s);
        co_return false;
    }
    const bool edit = m_isEdit;
    co_return co_await form_save::send(
        this, isLoading,
        edit ? ProjectServices::editProjectGroups(body())
             : ProjectServices::createProjectGroups(body()),
        project_failures::told(edit ? project_failures::groupEdited : project_failures::groupAdded),
        edit ? u"Project Group Updated successfully"_s : u"Project Group Created successfully"_s);
}
