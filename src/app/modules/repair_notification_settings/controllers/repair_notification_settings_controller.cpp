#include "app/modules/repair_notification_settings/controllers/repair_notification_settings_controller.h"

#include "app/core/toast_center.h"
#include "app/helpers/settings_helper.h"
#include "app/session/session_state.h"

#include <QPointer>

using namespace Qt::StringLiterals;

RepairNotificationSettingsController::RepairNotificationSettingsController()
{
    onInit();
}

void RepairNotificationSettingsController::onInit()
{
    Record record;
    if (SessionState *session = SessionState::instance()) {
        const std::optional<SettingsModel::Repair> &repair = session->settings().repair;
        if (repair && repair->repairNotification)
            record = *repair->repairNotification;
    }
    repairNotification = record;
    getData();
}

void RepairNotificationSettingsController::getData()
{
    templateText = repairNotification().localTemplateAddJobSheet.value_or(QString());
}

QCoro::Task<bool> RepairNotificationSettingsController::setSwitch(std::optional<bool> Record::*key,
                                                                  bool value)
{
    repairNotification.update([key, value](Record &r) { r.*key = value; });
    co_return co_await saveSettings();
}

QCoro::Task<bool> RepairNotificationSettingsController::addJobSheetNotificationHandle(bool value)
{
    return setSwitch(&Record::isAddJobSheetLocal, value);
}

QCoro::Task<bool> RepairNotificationSettingsController::statusChangeNotificationHandler(bool value)
{
    return setSwitch(&Record::isStatusChangeLocal, value);
}

QCoro::Task<bool>
RepairNotificationSettingsController::addJobSheetNotificationHandleOnline(bool value)
{
    return setSwitch(&Record::isAddJobSheetApi, value);
}

QCoro::Task<bool>
RepairNotificationSettingsController::statusChangeNotificationHandleOnline(bool value)
{
    return setSwitch(&Record::isStatusChangeApi, value);
}

QCoro::Task<bool> RepairNotificationSettingsController::saveSettings()
{
    SessionState *session = SessionState::instance();
    if (!session)
        co_return false;
    const Record record = repairNotification();
    session->settings.update([&record](SettingsModel &s) {
        if (!s.repair)
            s.repair = SettingsModel::Repair{};
        s.repair->repairNotification = record;
    });
    co_return co_await SettingsHelper::saveSettings();
}

QCoro::Task<bool> RepairNotificationSettingsController::setLocalWhatsAppTemplateAddJobSheet()
{
    QPointer self(this);
    repairNotification.update(
        [text = templateText()](Record &r) { r.localTemplateAddJobSheet = text; });
    const bool stored = co_await saveSettings();
    if (!self)
        co_return stored;
    snackbarV2(AlertType::success, u"Please restart the app before continue"_s);
    co_return stored;
}

void RepairNotificationSettingsController::addPlaceholder(const QString &placeholder)
{
    templateText = templateText() + u' ' + placeholder;
}
