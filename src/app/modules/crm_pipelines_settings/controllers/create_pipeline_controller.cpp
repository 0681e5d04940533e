#include "app/modules/crm_pipelines_settings/controllers/create_pipeline_controller.h"

#include "app/core/toast_center.h"
#include "app/data/api/services/crm_services.h"
#include "app/data/json/codec.h"
#include "app/modules/crm_pipelines_settings/pipeline_icons.h"

#include <QPointer>

using namespace Qt::StringLiterals;

CreatePipelineController::CreatePipelineController(std::optional<PipeLineModel> pipeline,
                                                   QObject *parent)
    : QObject(parent)
    , isEdit(pipeline.has_value())
    , m_pipeline(pipeline.value_or(PipeLineModel{}))
{
    pipelineNameText.load(m_pipeline.name.value_or(QString()));
    pluralNameText.load(m_pipeline.pluralName.value_or(QString()));
    singularNameText.load(m_pipeline.singularName.value_or(QString()));
    isLeadSourceRequired.load(m_pipeline.isLeadSourceRequired.value_or(false));
    selectedIcon = m_pipeline.icon.value_or(QString());
    allowedRoles.assign(m_pipeline.allowedRoles.value_or(QList<UserRoleModel>{}));
}

QString CreatePipelineController::title() const
{
    return isEdit ? u"Edit Team Pipeline"_s : u"Create Team Pipeline"_s;
}

QString CreatePipelineController::shownIcon() const
{
    return selectedIcon().isEmpty() ? pipeline_icons::keys().first() : selectedIcon();
}

void CreatePipelineController::chooseIcon(const QString &key)
{
    selectedIcon = key;
    showIconGrid = false;
}

void CreatePipelineController::addPermissionHandler(const UserRoleModel &role)
{
    for (const UserRoleModel &held : allowedRoles())
        if (held.id == role.id)
            return;
    allowedRoles.append(role);
}

void CreatePipelineController::permissionDeleteHandler(qsizetype index)
{
    if (index >= 0 && index < allowedRoles.size())
        allowedRoles.removeAt(index);
}

QCoro::Task<> CreatePipelineController::loadRoles()
{
    QPointer self(this);
    const api::Result<QList<UserRoleModel>> roles = co_await CrmServices::getAllUserRoles();
    if (!roles)
        api::failureToast(roles.error(), crm_failures::told(crm_failures::roles));
    if (self && roles)
        roleOptions.assign(*roles);
}

QByteArray CreatePipelineController::body() const
{
    PipeLineModel pipeline = isEdit ? m_pipeline : PipeLineModel{};
    pipeline.name = pipelineNameText();
    pipeline.pluralName = pluralNameText();
    pipeline.singularName = singularNameText();
    pipeline.icon = shownIcon();
    pipeline.allowedRoles = allowedRoles();
    pipeline.isLeadSourceRequired = isLeadSourceRequired();
    return codec::encodeBytes(codec::write(pipeline));
}

QCoro::Task<bool> CreatePipelineController::createPipeLineHandler()
{
    QPointer self(this);
    const QByteArray sent = body();
    const bool edit = isEdit;
    QCoro::Task<api::Result<bool>> sending =
        edit ? CrmServices::updatePipeLine(sent) : CrmServices::addPipeLine(sent);
    const api::Result<bool> kept = co_await std::move(sending);
    if (!kept)
        api::failureToast(kept.error(), crm_failures::told(edit ? crm_failures::pipelineUpdated
                                                                : crm_failures::pipelineAdded));
    if (!self || !kept)
        co_return false;
    snackbarV2(AlertType::success,
               isEdit ? u"Pipeline Update Success"_s : u"Pipeline Create Success"_s);
    co_return true;
}
