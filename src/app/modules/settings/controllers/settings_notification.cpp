#include "app/modules/settings/controllers/settings_controller.h"

#include "app/session/session_state.h"

using namespace Qt::StringLiterals;

namespace {

const QString notificationSection = u"notificationSettings"_s;

WhatsAppSettings &whatsAppOf(BusinessSettings &b)
{
    return b.notificationSettings.whatsApp;
}

} // namespace

// The drop-down writes the record as shown, and follows it when a reply replaces it; the two
// never echo each other, as each side changes only when the other differs.
void SettingsController::connectNotificationFields()
{
    connect(&invoiceDocType, &FieldBase::valueChanged, this, [this] {
        const QString chosen = invoiceDocType();
        if (chosen.isEmpty() ||
            chosen == settingsData()().notificationSettings.whatsApp.invoiceDocType)
            return;
        settingsData().update(
            [&chosen](BusinessSettings &b) { whatsAppOf(b).invoiceDocType = chosen; });
    });
    connect(&settingsData(), &RxBase::changed, this, [this] {
        const QString stored = settingsData()().notificationSettings.whatsApp.invoiceDocType;
        if (invoiceDocType() != stored)
            invoiceDocType.load(stored);
    });
    invoiceDocType.load(settingsData()().notificationSettings.whatsApp.invoiceDocType);
}

QCoro::Task<> SettingsController::setWhatsAppFlag(bool WhatsAppSettings::*flag, bool on)
{
    settingsData().update([flag, on](BusinessSettings &b) { whatsAppOf(b).*flag = on; });
    QCoro::Task<> saving = saveNotificationSettings();
    co_await std::move(saving);
}

// The whole WhatsApp record goes with each save, so a switch sends the attachment type chosen
// and the template typed so far too.
QCoro::Task<> SettingsController::saveNotificationSettings()
{
    const QString typed = whatsappTemplateController();
    const auto copyTemplate = [typed](BusinessSettings &b) {
        if (!typed.isEmpty())
            whatsAppOf(b).template_ = typed;
    };
    QCoro::Task<bool> saving = saveBusinessSection(notificationSection, copyTemplate,
                                                   u"Notification settings has been updated"_s);
    co_await std::move(saving);
}

void SettingsController::addTemplateValue(const QString &value)
{
    whatsappTemplateController = whatsappTemplateController() + u' ' + value;
}

bool SettingsController::isCloudWhatsappBot() const
{
    if (!userStateController)
        return false;
    const auto &notification = userStateController->settings().notification;
    return notification && notification->whatsApp &&
           notification->whatsApp->isBotActive.value_or(false);
}

// A record without its notification entry gets one: otherwise the switch would change nothing
// and still ask for the restart that would show it.
QCoro::Task<> SettingsController::setCloudWhatsAppBot(bool state)
{
    QCoro::Task<> storing = storeRestartSetting([state](SettingsModel &s) {
        if (!s.notification)
            s.notification = SettingsModel::Notification{};
        if (!s.notification->whatsApp)
            s.notification->whatsApp = SettingsModel::WhatsApp{};
        s.notification->whatsApp->isBotActive = state;
    });
    co_await std::move(storing);
}
