#include "app/modules/crm_landing/controllers/add_stage_item_controller.h"

#include "app/core/busy_guard.h"
#include "app/core/toast_center.h"
#include "app/data/api/services/crm_services.h"
#include "app/modules/crm_landing/controllers/crm_board_controller.h"
#include "app/session/session_state.h"
#include "app/utils/start_task.h"

using namespace Qt::StringLiterals;

namespace {

PipeLineModel dialogPipelineOf(const CrmBoardController *board,
                               const AddStageItemController::Opening &opening)
{
    if (opening.pipeline)
        return *opening.pipeline;
    // An edit opened without one takes the board's pipeline of the lead.
    if (opening.lead && opening.lead->parentPipeLine && board) {
        for (const PipeLineModel &p : board->pipelines()) {
            if (p.id && p.id == opening.lead->parentPipeLine->id)
                return p;
        }
    }
    return {};
}

QString pickedContactName(const CrmContactModel &contact)
{
    return contact.firstName.value_or(QString()) + u"  "_s + contact.lastName.value_or(QString());
}

} // namespace

AddStageItemController::AddStageItemController(CrmBoardController *board, Opening opening,
                                               QObject *parent)
    : QObject(parent)
    , isEdit(opening.isEdit && opening.lead.has_value())
    , pipeline(dialogPipelineOf(board, opening))
    , name(pipeline.singularName.value_or(QString()) + u" Name"_s, rule::required)
    , staff(u"Assigned Staff"_s, [](const UserModel &u) { return u.name.value_or(QString()); })
    , contact(u"Contact"_s, &pickedContactName, rule::hint(u"Select Contact"_s))
    , m_board(board)
{
    if (isEdit)
        m_lead = *opening.lead;
    if (opening.stage && !isEdit)
        m_lead.parent = opening.stage->id.value_or(QString());
    if (!isEdit) {
        // A new lead is the signed-in user's unless they choose another.
        if (const auto *session = SessionState::instance())
            m_lead.staff = session->user();
    }
    name.setValue(m_lead.name.value_or(QString()));
    staff.setValue(m_lead.staff);
    contact.setValue(m_lead.contact);
    tags.assign(m_lead.tags);
    dataLines = m_lead.dataLines;

    ChoiceField::Choices choices;
    if (board) {
        for (const StageModel &s : board->stages())
            choices.append({s.id.value_or(QString()), s.name.value_or(QString())});
    }
    stage.setChoices(choices);
    // Without a stage of its own the lead goes into the first, the one the field shows.
    if (m_lead.parent.isEmpty() && !choices.isEmpty())
        m_lead.parent = choices.first().first;
    stage.setValue(m_lead.parent);
    generateDataLine();
}

QString AddStageItemController::title() const
{
    return (isEdit ? u"Edit "_s : u"Create "_s) + singularName();
}

void AddStageItemController::generateDataLine()
{
    for (const CustomFieldWidgetModel &field : pipeline.generalFormLines)
        addDataLineItemHandler(field, u"general"_s);
    for (const CustomFieldWidgetModel &field : pipeline.additionalFormLines)
        addDataLineItemHandler(field, u"additional"_s);
}

void AddStageItemController::addDataLineItemHandler(const CustomFieldWidgetModel &field,
                                                    const QString &group)
{
    for (stage_item_model::DataLine &line : dataLines) {
        if (line.customFieldId && line.customFieldId == field.id) {
            line.group = group;
            line.key = field.title;
            line.sortIndex = field.sortIndex;
            line.templateText = field.template_;
            return;
        }
    }
    stage_item_model::DataLine line;
    line.customFieldId = field.id;
    line.customFieldType = field.type;
    line.key = field.title;
    line.value = QString();
    line.group = group;
    line.sortIndex = field.sortIndex;
    line.templateText = field.template_;
    dataLines.append(line);
}

void AddStageItemController::addTagsHandler()
{
    const QString tag = tagText.value();
    if (tag.isEmpty())
        return;
    QList<QString> now = tags();
    if (now.contains(tag))
        now.removeAll(tag);
    else
        now.append(tag);
    tags.assign(now);
    tagText.setValue(QString());
}

void AddStageItemController::removeTag(qsizetype index)
{
    QList<QString> now = tags();
    if (index < 0 || index >= now.size())
        return;
    now.removeAt(index);
    tags.assign(now);
}

QList<stage_item_model::DataLine> AddStageItemController::withDefaultValues() const
{
    QList<stage_item_model::DataLine> out = dataLines;
    for (stage_item_model::DataLine &line : out) {
        if (!line.value.value_or(QString()).isEmpty())
            continue;
        const QString group = line.group.value_or(QString());
        const QList<CustomFieldWidgetModel> *fields =
            group == u"general"_s      ? &pipeline.generalFormLines
            : group == u"additional"_s ? &pipeline.additionalFormLines
                                       : nullptr;
        if (!fields)
            continue;
        line.value = std::nullopt;
        for (const CustomFieldWidgetModel &field : *fields) {
            if (field.id && field.id == line.customFieldId) {
                const QString fallback = field.defaultValue.value_or(QString());
                if (!fallback.isEmpty())
                    line.value = fallback;
                break;
            }
        }
    }
    return out;
}

void AddStageItemController::takeCreatedContact(const CrmContactModel &created)
{
    autoCreateContact.setValue(false);
    if (created.id.value_or(QString()).isEmpty()) {
        snackbarV2(AlertType::warning, u"Contact Created, Please Select It Under Contact"_s);
        return;
    }
    contact.setValue(created);
}

StageItemModel AddStageItemController::leadToSend() const
{
    StageItemModel lead = m_lead;
    lead.name = name.value();
    lead.staff = staff.value();
    lead.parent = stage.value();
    lead.tags = tags();
    if (autoCreateContact.value()) {
        CrmContactModel made;
        made.firstName = firstName.value().trimmed();
        made.lastName = lastName.value().trimmed();
        made.email = email.value().trimmed();
        const QString digits = phone.value().trimmed();
        bool fits = false;
        const qint64 number = digits.toLongLong(&fits);
        if (!digits.isEmpty() && fits)
            made.phone = number;
        lead.contact = made;
    } else {
        lead.contact = contact.value();
    }
    lead.dataLines = withDefaultValues();
    lead.notes.clear();
    lead.callLogs.clear();
    lead.activityLogs.clear();
    lead.logs.clear();
    lead.pipeLineStages.clear();
    lead.stageChangeLogs.clear();
    return lead;
}

QByteArray AddStageItemController::body() const
{
    return QByteArray::fromStdString(stageItemModelToJson(leadToSend()));
}

QCoro::Task<bool> AddStageItemController::saveStageItemHandler()
{
    if (isSaving()) {
        snackbarV2(AlertType::warning, u"Please Wait While We Save Changes"_s);
        co_return false;
    }
    bool valid = leadForm.validate();
    if (autoCreateContact.value()) {
        valid = newContactForm.validate() && valid;
        // A number past what a whole number holds cannot be the contact's phone.
        const QString digits = phone.value().trimmed();
        bool fits = true;
        if (!digits.isEmpty())
            digits.toLongLong(&fits);
        if (!fits) {
            phone.setError(u"Enter a valid phone number"_s);
            valid = false;
        }
    }
    if (!valid) {
        snackbarV2(AlertType::warning, u"Please fill all required fields"_s);
        co_return false;
    }
    QPointer self(this);
    BusyGuard saving(isSaving);
    const QByteArray sent = body();
    const bool create = autoCreateContact.value();
    std::optional<api::Result<bool>> kept;
    if (isEdit)
        kept.emplace(co_await CrmServices::updateLEAD(sent, create));
    else
        kept.emplace(co_await CrmServices::addLEAD(sent, create));
    if (!self) {
        saving.keep();
        co_return false;
    }
    if (!*kept)
        api::failureToast(kept->error(), crm_failures::told(isEdit ? crm_failures::leadUpdated
                                                                   : crm_failures::leadAdded));
    if (!*kept || !**kept)
        co_return false;
    snackbarV2(AlertType::success, isEdit ? u"Update Success"_s : u"Success"_s);
    if (m_board)
        startTask(m_board->getStageItems());
    co_return true;
}
