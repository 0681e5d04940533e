#include "app/modules/crm_pipelines_settings/controllers/customize_field_controllers.h"

#include "app/core/toast_center.h"
#include "app/data/api/services/crm_services.h"
#include "app/data/json/codec.h"
#include "app/session/session_state.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

boost::json::array written(const QList<CustomFieldWidgetModel> &lines)
{
    boost::json::array out;
    for (const CustomFieldWidgetModel &line : lines)
        out.push_back(codec::write(line));
    return out;
}

QByteArray formBody(boost::json::object head, const FieldPlacement &placement)
{
    head["generalFormLines"] = written(placement.generalFormLines());
    head["additionalFormLines"] = written(placement.additionalFormLines());
    return codec::encodeBytes(head);
}

} // namespace

PipelineCustomizeFieldController::PipelineCustomizeFieldController(PipeLineModel pipeline,
                                                                   QObject *parent)
    : QObject(parent)
    , editedPipeline(std::move(pipeline))
{
    placement.load(editedPipeline.generalFormLines, editedPipeline.additionalFormLines);
}

QString PipelineCustomizeFieldController::title() const
{
    return u"Edit "_s + editedPipeline.singularName.value_or(QString()) + u" Fields"_s;
}

QString PipelineCustomizeFieldController::generalHeading() const
{
    return editedPipeline.singularName.value_or(QString()) + u" Information "_s;
}

QStringList PipelineCustomizeFieldController::fixedLines() const
{
    return {editedPipeline.singularName.value_or(QString()) + u" Name"_s, u"Stage"_s};
}

QString PipelineCustomizeFieldController::typeText(const std::optional<QString> &type)
{
    const QString text = type.value_or(QString()).toLower();
    return text.isEmpty() ? text : text.front().toUpper() + text.mid(1);
}

QByteArray PipelineCustomizeFieldController::body() const
{
    boost::json::object head;
    head["parentId"] = editedPipeline.id.value_or(QString()).toStdString();
    return formBody(std::move(head), placement);
}

QCoro::Task<bool> PipelineCustomizeFieldController::saveHandler()
{
    QPointer self(this);
    const api::Result<bool> kept = co_await CrmServices::updateFormField(body());
    if (!kept)
        api::failureToast(kept.error(), crm_failures::told(crm_failures::pipelineFields));
    if (!self || !kept)
        co_return false;
    snackbarV2(AlertType::success, u"Success"_s);
    co_return true;
}

CustomizeFieldController::CustomizeFieldController(QObject *parent)
    : QObject(parent)
{}

QStringList CustomizeFieldController::fixedLines() const
{
    return {u"First Name"_s, u"Last Name"_s, u"Phone"_s, u"Email"_s, u"Company"_s};
}

QByteArray CustomizeFieldController::body() const
{
    boost::json::object head;
    head["type"] = fieldRef.toStdString();
    return formBody(std::move(head), placement);
}

QCoro::Task<bool> CustomizeFieldController::saveHandler()
{
    QPointer self(this);
    const api::Result<bool> kept = co_await CrmServices::updateSettingsFormField(body());
    if (!kept)
        api::failureToast(kept.error(), crm_failures::told(crm_failures::settingsFields));
    if (!self || !kept)
        co_return false;
    // The session holds the saved form: the next contact dialog shows it.
    if (SessionState *session = SessionState::instance()) {
        BusinessSettings settings = session->businessSettings();
        FormFieldLines form;
        form.general = placement.generalFormLines();
        form.additional = placement.additionalFormLines();
        settings.crmModuleSettings.contactFormLines = form;
        session->businessSettings = settings;
    }
    snackbarV2(AlertType::success, u"Success"_s);
    co_return true;
}
