#include "app/modules/crm_contact_details/controllers/crm_contact_details_controller.h"

#include "app/core/container.h"
#include "app/data/api/services/crm_services.h"
#include "app/modules/crm_landing/controllers/crm_board_controller.h"

using namespace Qt::StringLiterals;

namespace {

QList<PipeLineModel> activePipelines()
{
    if (!Container::isRegistered<CrmLandingController>())
        return {};
    auto *board = qobject_cast<CrmBoardController *>(Container::find<CrmLandingController>());
    return board ? board->pipelines() : QList<PipeLineModel>{};
}

} // namespace

CrmContactDetailsController::CrmContactDetailsController(
    const std::optional<route_args::CrmContactDetails> &arguments, QObject *parent)
    : QObject(parent)
    , contact(api::SingleRecord<CrmContactModel>::MaybeSource(
          [this] { return CrmServices::getCrmContactDetails(m_id); }))
    , m_id(arguments ? arguments->id : QString())
{
    contact.failure = crm_failures::told(crm_failures::contact);
    getData();
}

QStringList CrmContactDetailsController::activityTabTitles()
{
    return {u"Activity"_s, u"Notes"_s, u"Call"_s, u"Meetings"_s};
}

QString CrmContactDetailsController::getAppbarTitle() const
{
    switch (activityTabIndex()) {
    case 0: return u"Latest Activity"_s;
    case 1: return u"Notes"_s;
    case 2: return u"Follow Up Logs"_s;
    case 3: return u"Upcoming Meetings"_s;
    default: return {};
    }
}

QList<stage_item_model::DataLine> CrmContactDetailsController::getGeneralField() const
{
    QList<stage_item_model::DataLine> lines;
    for (const stage_item_model::DataLine &line : contact().dataLines) {
        if (line.group.value_or(QString()) == u"general"_s)
            lines.append(line);
    }
    return lines;
}

QList<stage_item_model::DataLine> CrmContactDetailsController::getAdditionalField() const
{
    QList<stage_item_model::DataLine> lines;
    for (const stage_item_model::DataLine &line : contact().dataLines) {
        if (line.group.value_or(QString()) == u"additional"_s)
            lines.append(line);
    }
    return lines;
}

PipeLineModel CrmContactDetailsController::getParentPipline(const QString &pipelineId)
{
    for (const PipeLineModel &pipeline : activePipelines()) {
        if (pipeline.id.value_or(QString()) == pipelineId)
            return pipeline;
    }
    return {};
}

QList<CustomFieldWidgetModel>
CrmContactDetailsController::getListViewEnabledCustomFields(const QString &pipelineId)
{
    for (const PipeLineModel &pipeline : activePipelines()) {
        if (pipeline.id.value_or(QString()) != pipelineId)
            continue;
        QList<CustomFieldWidgetModel> fields;
        for (const CustomFieldWidgetModel &field : pipeline.generalFormLines) {
            if (field.showInListView)
                fields.append(field);
        }
        for (const CustomFieldWidgetModel &field : pipeline.additionalFormLines) {
            if (field.showInListView)
                fields.append(field);
        }
        return fields;
    }
    return {};
}

void CrmContactDetailsController::getData()
{
    if (m_id.isEmpty())
        return;
    contact.reload();
}
