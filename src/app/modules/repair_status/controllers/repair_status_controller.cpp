#include "app/modules/repair_status/controllers/repair_status_controller.h"

#include "app/core/container.h"
#include "app/core/toast_center.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/repair_services.h"
#include "app/data/json/codec.h"
#include "app/helpers/guarded_action.h"
#include "app/helpers/master_list.h"
#include "app/helpers/startup_helper.h"
#include "app/utils/start_task.h"

#include <QPointer>

using namespace Qt::StringLiterals;

const QString RepairStatusController::stepName = u"Repair Status Master"_s;

RepairStatusController::RepairStatusController(QObject *parent)
    : QObject(parent)
    , repairStatusList(&RepairServices::getRepairStatus,
                       api::FailureToast::followedBy(repair_failures::statusesFetched))
{
    connect(&repairStatusList.isLoading, &RxBase::changed, this, [this] {
        StartupHelper::setStatusHandler(
            stepName, repairStatusList.isLoading()
                          ? u"loading"_s
                          : (repairStatusList.error() ? u"error"_s : u"completed"_s));
    });
    startTask(getData());
}

const QStringList &RepairStatusController::repairStatusTypes()
{
    static const QStringList types{u"New Requests"_s, u"Diagnosis"_s,       u"Quotation"_s,
                                   u"In Progress"_s,  u"Quality Control"_s, u"On Hold"_s,
                                   u"Completed"_s,    u"Cancelled"_s,       u"Closed"_s};
    return types;
}

void RepairStatusController::offerNames(ChoiceField &field, QObject *context)
{
    auto *statuses = Container::find<RepairStatusController>();
    if (!statuses)
        return;
    const auto fill = [statuses, &field] {
        ChoiceField::Choices choices;
        for (const RepairStatusModel &status : statuses->repairStatusList()) {
            const QString name = status.name.value_or(QString());
            choices.append({name, name.isEmpty() ? u"N/A"_s : name});
        }
        field.setChoices(std::move(choices));
    };
    connect(&statuses->repairStatusList, &RxBase::changed, context, fill);
    fill();
}

QCoro::Task<> RepairStatusController::getData()
{
    co_await master_list::reload(&repairStatusList);
}

QCoro::Task<> RepairStatusController::deleteHandler(QString id)
{
    QPointer self(this);
    const auto remove = [id] { return RepairServices::deleteRepairStatus(id); };
    QCoro::Task<std::optional<bool>> removing =
        guardedAction({.confirm = u"Are you sure you want to delete this item?"_s}, remove,
                      u"Success"_s, api::FailureToast::followedBy(repair_failures::statusDeleted));
    if (!co_await std::move(removing) || !self)
        co_return;
    startTask(getData());
}

AddRepairStatusController::AddRepairStatusController(QObject *parent)
    : QObject(parent)
    , isEdit(false)
    , hasAttachments(true)
{
    RepairStatusModel fresh;
    fresh.sortOrder = 0;
    fresh.isCompleted = false;
    fresh.attachments = repair_status_model::Attachments{};
    fill(fresh);
}

AddRepairStatusController::AddRepairStatusController(const RepairStatusModel &status,
                                                     QObject *parent)
    : QObject(parent)
    , isEdit(true)
    , hasAttachments(status.attachments.has_value())
{
    fill(status);
}

void AddRepairStatusController::fill(const RepairStatusModel &status)
{
    m_status = status;
    ChoiceField::Choices choices;
    for (const QString &kind : RepairStatusController::repairStatusTypes())
        choices.append({kind, kind});
    type.setChoices(choices);
    name.load(status.name.value_or(QString()));
    type.load(status.type.value_or(QString()));
    sortOrder.load(status.sortOrder);
    isCompleted.load(status.isCompleted.value_or(false));
    isInvoicable.load(status.isInvoicable.value_or(false));
    isAutoAssigedOnInvoicing.load(status.isAutoAssigedOnInvoicing.value_or(false));
    const repair_status_model::Attachments rule =
        status.attachments.value_or(repair_status_model::Attachments{});
    attachmentsEnabled.load(hasAttachments && rule.isEnabled);
    attachmentsMandatory.load(hasAttachments && rule.isMandatory);
    attachmentsCameraOnly.load(hasAttachments && rule.isCameraOnly);
    attachmentsMin.load(hasAttachments ? std::optional<qint64>(rule.min) : std::nullopt);
    attachmentsMax.load(hasAttachments ? std::optional<qint64>(rule.max) : std::nullopt);
    templateText.load(status.whatsappTemplateLocal.value_or(QString()));
    color = status.color.value_or(QString());
    for (CheckField *control : {&attachmentsEnabled, &attachmentsMandatory, &attachmentsCameraOnly})
        control->setEnabled(hasAttachments);
    // Without a rule there is no number to ask for: the save sends no rule either.
    attachmentsMin.setRequired(hasAttachments);
    attachmentsMax.setRequired(hasAttachments);
    followEnabled();
    connect(&attachmentsEnabled, &FieldBase::valueChanged, this,
            &AddRepairStatusController::followEnabled);
}

void AddRepairStatusController::followEnabled()
{
    // The bounds are kept and sent while "Enabled" is off; they are only not edited then.
    const bool editable = hasAttachments && attachmentsEnabled();
    attachmentsMin.setEnabled(editable);
    attachmentsMax.setEnabled(editable);
}

QString AddRepairStatusController::title() const
{
    return isEdit ? u"Edit Status"_s : u"Add Status"_s;
}

QString AddRepairStatusController::shownColor() const
{
    return color().isEmpty() ? defaultColor.toString() : color();
}

void AddRepairStatusController::addPlaceholder(const QString &placeholder)
{
    templateText = templateText() + u' ' + placeholder;
}

QByteArray AddRepairStatusController::body() const
{
    RepairStatusModel status = m_status;
    status.name = name();
    status.color = color().isEmpty() ? std::nullopt : std::optional<QString>(color());
    status.sortOrder = sortOrder();
    status.type = type().isEmpty() ? std::nullopt : std::optional<QString>(type());
    status.isCompleted = isCompleted();
    status.whatsappTemplateLocal = templateText();
    status.isInvoicable = isInvoicable();
    status.isAutoAssigedOnInvoicing = isAutoAssigedOnInvoicing();
    if (hasAttachments) {
        repair_status_model::Attachments rule;
        rule.isEnabled = attachmentsEnabled();
        rule.isMandatory = attachmentsMandatory();
        rule.min = attachmentsMin().value_or(0);
        rule.max = attachmentsMax().value_or(0);
        rule.isCameraOnly = attachmentsCameraOnly();
        status.attachments = rule;
    }
    return codec::encodeBytes(codec::write(status));
}

QCoro::Task<bool> AddRepairStatusController::addRepairStatusHandler()
{
    if (!form.validate())
        co_return false;
    QPointer self(this);
    const QByteArray sent = body();
    const QString id = m_status.id.value_or(QString());
    QCoro::Task<api::Result<bool>> sending = isEdit ? RepairServices::updateRepairStatus(id, sent)
                                                    : RepairServices::addRepairStatus(sent);
    const api::Result<bool> saved = co_await std::move(sending);
    if (!saved)
        api::failureToast(saved.error(),
                          api::FailureToast::followedBy(isEdit ? repair_failures::statusUpdated
                                                               : repair_failures::statusAdded));
    if (!self || !saved)
        co_return false;
    snackbarV2(AlertType::success, u"Success"_s);
    if (auto *list = Container::find<RepairStatusController>())
        startTask(list->getData());
    co_return true;
}
