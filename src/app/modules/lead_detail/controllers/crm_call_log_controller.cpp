#include "app/modules/lead_detail/controllers/crm_call_log_controller.h"

#include "app/core/busy_guard.h"
#include "app/core/toast_center.h"
#include "app/data/api/services/crm_services.h"
#include "app/data/json/record_text.h"
#include "app/session/session_state.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

ChoiceField::Choices choicesOf(const QStringList &texts)
{
    ChoiceField::Choices choices;
    for (const QString &t : texts)
        choices.append({t, t});
    return choices;
}

} // namespace

CrmCallLogController::CrmCallLogController(const StageItemModel &lead,
                                           std::optional<CrmFollowUpLogModel> editData,
                                           QObject *parent)
    : QObject(parent)
    , isEdit(editData && editData->id)
    , m_log(editData.value_or(CrmFollowUpLogModel{}))
{
    m_log.refType = u"CRMStageItem"_s;
    if (!m_log.refId)
        m_log.refId = lead.id;
    direction.setChoices(choicesOf(callDirections()));
    outcome.setChoices(choicesOf(callOutcomes()));
    customer.load(m_log.customer ? m_log.customer->name.value_or(QString()) : QString());
    const QDateTime at = m_log.date && m_log.date->isValid() ? m_log.date->dateTime().toLocalTime()
                                                             : QDateTime::currentDateTime();
    date.load(at.date());
    time.load(QTime(at.time().hour(), at.time().minute()));
    description.load(m_log.description.value_or(QString()));
    outcome.load(m_log.outcome.value_or(QString()));
    direction.load(m_log.direction.value_or(u"Incoming"_s));
}

QStringList CrmCallLogController::callDirections()
{
    return {u"Incoming"_s, u"Outgoing"_s};
}

QStringList CrmCallLogController::callOutcomes()
{
    return {u"Answered"_s,       u"No Answer"_s,     u"Busy"_s,        u"Failed"_s,
            u"Out Of Network"_s, u"Not Available"_s, u"Wrong Number"_s};
}

QString CrmCallLogController::dialogTitle() const
{
    return isEdit ? u"Edit Follow Up Log"_s : u"Add Follow Up Log"_s;
}

CrmFollowUpLogModel CrmCallLogController::logToSend() const
{
    // The edited entry's own type, customer and author go back as they were.
    CrmFollowUpLogModel out = m_log;
    if (const SessionState *session = SessionState::instance())
        out.location = session->selectedLocation().id;
    out.refType = u"CRMStageItem"_s;
    if (!out.type)
        out.type = u"call"_s;
    out.date = DateTimeValue::local(QDateTime(date.value(), time.value()));
    out.outcome = outcome.value();
    out.direction = direction.value();
    out.description = description.value();
    return out;
}

QByteArray CrmCallLogController::body() const
{
    return QByteArray::fromStdString(codec::encodeRecord(logToSend()));
}

QCoro::Task<bool> CrmCallLogController::saveHandler()
{
    if (isSaving()) {
        snackbarV2(AlertType::error, u"Please wait while we save data"_s);
        co_return false;
    }
    // A date or time that does not read is not a missing one: it is told under its field.
    const auto missing = [](const FieldBase &field, bool empty) {
        return empty && !field.isEntryInvalid();
    };
    if (missing(date, !date.value().isValid()) || missing(time, !time.value().isValid()) ||
        outcome.value().isEmpty() || direction.value().isEmpty()) {
        snackbarV2(AlertType::error, u"Please Select Date, Time, Call Type and Call Outcome"_s);
        co_return false;
    }
    if (!form.validate())
        co_return false;
    const QPointer self(this);
    BusyGuard saving(isSaving);
    const QByteArray sent = body();
    const QString id = m_log.id.value_or(QString());
    std::optional<api::Result<bool>> kept;
    if (isEdit)
        kept.emplace(co_await CrmServices::updateFollowUpLog(sent, id));
    else
        kept.emplace(co_await CrmServices::createFollowUpLog(sent));
    if (!self) {
        saving.keep();
        co_return false;
    }
    if (!*kept)
        api::failureToast(kept->error());
    if (!*kept || !**kept)
        co_return false;
    snackbarV2(AlertType::success,
               isEdit ? u"Call Log Updated Successfully"_s : u"Call Log Added Successfully"_s);
    co_return true;
}
