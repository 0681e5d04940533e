#include "app/modules/repairs/controllers/jobsheet_actions_controller.h"

#include "app/core/container.h"
#include "app/core/toast_center.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/repair_services.h"
#include "app/helpers/repair_helpers.h"
#include "app/modules/repair_status/controllers/repair_status_controller.h"
#include "app/session/session_state.h"

#include <QPointer>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/serialize.hpp>

using namespace Qt::StringLiterals;

namespace {

QString staffName(const UserModel &user)
{
    return user.name.value_or(QString());
}

} // namespace

JobsheetActionsController::JobsheetActionsController()
    : servicerText(u"Select Servicer"_s, &staffName, rule::hint(u"Select Servicer"_s))
    , commentText(u"Note"_s, rule::lines(4), rule::hint(u"Note"_s))
    , statusChoice(u"Select Status"_s, rule::hint(u"Change Status"_s))
    , m_servicerForm{servicerText, commentText}
    , m_statusForm{statusChoice, commentText}
{
    // A load shows statusText again and changes nothing; only a pick of another name does.
    connect(&statusChoice, &FieldBase::valueChanged, this, [this] {
        if (statusChoice() != statusText())
            chooseStatus(statusChoice());
    });
}

void JobsheetActionsController::setData(const JobSheetModel &sheet,
                                        const std::optional<RepairLogModel> &editData)
{
    jobSheet = sheet;
    statusText = sheet.status.value_or(QString());
    servicerText.load(sheet.servicer && sheet.servicer->id ? sheet.servicer : std::nullopt);
    ChoiceField::Choices choices;
    for (const RepairStatusModel &status : statusMasters()) {
        const QString name = status.name.value_or(QString());
        choices.append({name, name.isEmpty() ? u"N/A"_s : name});
    }
    statusChoice.setChoices(std::move(choices));
    statusChoice.load(statusText());
    // A new change never carries an entry left by an edit that was cancelled.
    editLog = RepairLogModel{};
    selectedStatus = RepairStatusModel{};
    attachments.assign({});
    if (!editData || editData->type.value_or(QString()) != u"StatusChangeLog"_s)
        return;
    editLog = *editData;
    statusText = editData->status.value_or(QString());
    commentText.load(editData->description.value_or(QString()));
    selectedStatus = RepairStatusModel{};
    for (const RepairStatusModel &status : statusMasters())
        if (status.name && *status.name == statusText()) {
            selectedStatus = status;
            break;
        }
    attachments.assign(editData->attachments);
    statusChoice.load(statusText());
}

void JobsheetActionsController::resetData()
{
    jobSheet = JobSheetModel{};
    editLog = RepairLogModel{};
    selectedStatus = RepairStatusModel{};
    attachments.assign({});
    statusText = QString();
    statusChoice.load(QString());
    servicerText.load(std::nullopt);
    commentText.load(QString());
}

QList<RepairStatusModel> JobsheetActionsController::statusMasters() const
{
    if (auto *statuses = Container::find<RepairStatusController>())
        return statuses->repairStatusList();
    return {};
}

void JobsheetActionsController::chooseStatus(const QString &name)
{
    statusText = name;
    selectedStatus = RepairStatusModel{};
    for (const RepairStatusModel &status : statusMasters())
        if (status.name && *status.name == name) {
            selectedStatus = status;
            break;
        }
    attachments.assign({});
}

QByteArray JobsheetActionsController::statusBody() const
{
    boost::json::object json;
    if (editLog().id)
        json["_id"] = codec::toJsonString(*editLog().id);
    else
        json["_id"] = nullptr;
    json["status"] = codec::toJsonString(statusText());
    json["comment"] = codec::toJsonString(commentText());
    boost::json::array ids;
    for (const MediaModel &media : attachments())
        ids.push_back(codec::toJsonString(media.id.value_or(QString())));
    json["attachments"] = std::move(ids);
    return QByteArray::fromStdString(boost::json::serialize(json));
}

namespace {

// The first thing the status's attachment rule refuses about `count` files, or nothing.
std::optional<QString> attachmentRefusal(const RepairStatusModel &status, qsizetype count)
{
    if (!status.attachments || !status.attachments->isEnabled)
        return std::nullopt;
    const repair_status_model::Attachments &rule = *status.attachments;
    if (rule.isMandatory && count == 0)
        return u"Please Select Atleast One Attachment To Continue"_s;
    if (rule.min > 0 && count < rule.min)
        return u"Please Select Atleast %1 Attachments To Continue"_s.arg(rule.min);
    if (rule.max > 0 && count > rule.max)
        return u"Please Select Atmost %1 Attachments To Continue"_s.arg(rule.max);
    return std::nullopt;
}

} // namespace

QCoro::Task<bool> JobsheetActionsController::changeStatusHandler()
{
    if (isSaving())
        co_return false;
    if (!SessionState::granted({u"JobSheet Status Update"_s})) {
        snackbarV2(AlertType::error, u"You Are Not Authorized For This"_s);
        co_return false;
    }
    if (editLog().id) {
        const std::optional<UserModel> &author = editLog().user;
        const SessionState *session = SessionState::instance();
        const QString me = session ? session->user().id.value_or(QString()) : QString();
        if (!author || !author->id || *author->id != me) {
            const QString name = author && author->name ? *author->name : u"unknown user"_s;
            snackbarV2(AlertType::error,
                       u"You can't edit this status log as it belongs to "_s + name + u"!"_s);
            co_return false;
        }
    }
    if (jobSheet().isInvoiced.value_or(false) &&
        !SessionState::granted({u"Modify Completed JobSheet"_s})) {
        snackbarV2(AlertType::error, u"You Are Not Authorized For This"_s);
        co_return false;
    }
    if (const std::optional<QString> refusal =
            attachmentRefusal(selectedStatus(), attachments().size())) {
        snackbarV2(AlertType::error, *refusal);
        co_return false;
    }
    QPointer self(this);
    isSaving = true;
    // The notice is told from the sheet as the dialog opened it, with the new status.
    const JobSheetModel sheet = jobSheet();
    const QString status = statusText();
    const QList<RepairStatusModel> statuses = statusMasters();
    const api::Result<bool> kept =
        co_await RepairServices::changeStatus(sheet.id.value_or(QString()), statusBody());
    if (!kept)
        api::failureToast(kept.error(),
                          api::FailureToast::followedBy(repair_failures::statusChanged));
    if (!self)
        co_return false;
    isSaving = false;
    if (!kept || !*kept)
        co_return false;
    RepairHelpers::sendLocalWhatsAppMessageStatusChange(sheet, status, statuses);
    snackbarV2(AlertType::success, u"Status Changed"_s);
    resetData();
    co_return true;
}

QCoro::Task<> JobsheetActionsController::imageUploadHandler(QString path)
{
    if (path.isEmpty()) {
        snackbarV2(AlertType::error, u"Please Select Image First"_s);
        co_return;
    }
    QPointer self(this);
    const api::Result<MediaModel> stored =
        co_await RepairServices::repairImageUpload(u"{\"folder\":\"jobsheet\"}"_s, path);
    if (!stored)
        api::failureToast(stored.error(),
                          api::FailureToast::followedBy(repair_failures::pictureUploaded));
    if (!self || !stored)
        co_return;
    attachments.append(*stored);
}

QByteArray JobsheetActionsController::technicianBody() const
{
    boost::json::object json;
    json["_id"] = codec::toJsonString(jobSheet().id.value_or(QString()));
    const QString servicer = servicerText() ? servicerText()->id.value_or(QString()) : QString();
    if (servicer.isEmpty())
        json["technician"] = nullptr;
    else
        json["technician"] = codec::toJsonString(servicer);
    json["comment"] = codec::toJsonString(commentText());
    return QByteArray::fromStdString(boost::json::serialize(json));
}

QCoro::Task<bool> JobsheetActionsController::chnageTechnicianHandler()
{
    if (!SessionState::granted({u"Assign Technician"_s}) ||
        (jobSheet().isInvoiced.value_or(false) &&
         !SessionState::granted({u"Modify Completed JobSheet"_s}))) {
        snackbarV2(AlertType::error, u"You Are Not Authorized For This"_s);
        co_return false;
    }
    QPointer self(this);
    const QByteArray body = technicianBody();
    const QString id = jobSheet().id.value_or(QString());
    const api::Result<bool> kept = co_await RepairServices::technicianAssign(id, body);
    if (!kept)
        api::failureToast(kept.error(),
                          api::FailureToast::followedBy(repair_failures::technicianAssigned));
    if (!self || !kept || !*kept)
        co_return false;
    jobSheet.update([this](JobSheetModel &s) { s.servicer = servicerText(); });
    snackbarV2(AlertType::success, u"Technician Assigned"_s);
    co_return true;
}
