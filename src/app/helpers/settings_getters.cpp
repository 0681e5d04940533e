#include "app/helpers/settings_getters.h"

#include "app/core/container.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/service_reply.h"
#include "app/data/api/services/settings_services.h"
#include "app/data/json/codec.h"
#include "app/helpers/guarded_action.h"
#include "app/session/session_state.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

const SessionState *settingsSession()
{
    return SessionState::instance();
}

// Reads one value of the business settings, or `unset` without a session.
template<typename F>
auto business(F read, decltype(read(BusinessSettings{})) unset)
{
    const SessionState *s = settingsSession();
    return s ? read(s->businessSettings()) : unset;
}

template<typename F>
auto user(F read, decltype(read(UserSettingsModel{})) unset)
{
    const SessionState *s = settingsSession();
    return s ? read(s->userSettings()) : unset;
}

QByteArray encode(const boost::json::object &object)
{
    return codec::encodeBytes(object);
}

} // namespace

void tellUnsavedSettings(const api::Error &error, const QString &failure)
{
    if (service_reply::isRefusal(error))
        api::failureToast(error, api::FailureToast::text(error.response.value_or(failure)));
    else
        api::failureToast(error, api::FailureToast::followedBy(failure));
}

bool isGSTEnabled()
{
    return business([](const BusinessSettings &b) { return b.taxSettings.isGSTEnabled; }, false);
}

bool isVATEnabled()
{
    return business([](const BusinessSettings &b) { return b.taxSettings.isVATEnabled; }, false);
}

bool isTaxFirstEnabled()
{
    return business([](const BusinessSettings &b) { return b.taxSettings.isTaxFirstEnabled; },
                    false);
}

bool isMrpDisabled()
{
    return business([](const BusinessSettings &b) { return b.inventorySettings.isMrpDisabled; },
                    false);
}

bool isPriceGroupEnabled()
{
    return business(
        [](const BusinessSettings &b) { return b.inventorySettings.isPriceGroupEnabled; }, false);
}

bool isStrictBatchingEnabled()
{
    return business(
        [](const BusinessSettings &b) { return b.inventorySettings.isStrictBatchingEnabled; },
        false);
}

bool isProductImageEnabled()
{
    return business(
        [](const BusinessSettings &b) { return b.inventorySettings.isProductImageEnabled; }, false);
}

bool isStockTransferEnabled()
{
    return business(
        [](const BusinessSettings &b) { return b.inventorySettings.isStockTransferEnabled; },
        false);
}

bool isZOZEnabled()
{
    return business([](const BusinessSettings &b) { return b.accountingSettings.isZOZEnabled; },
                    true);
}

bool isCostCenterEnabled()
{
    return business(
        [](const BusinessSettings &b) { return b.accountingSettings.isCostCenterEnabled; }, false);
}

bool isAccountGroupEnabled()
{
    return business(
        [](const BusinessSettings &b) { return b.accountingSettings.isAccountGroupEnabled; },
        false);
}

bool isArabicEnabled()
{
    return business([](const BusinessSettings &b) { return b.generalSettings.isArabicEnabled; },
                    false);
}

bool isPlaygroundEnabled()
{
    return business([](const BusinessSettings &b) { return b.generalSettings.isPlaygroundEnabled; },
                    false);
}

QString defaultCountryCode()
{
    const QString code = business(
        [](const BusinessSettings &b) { return b.generalSettings.defaultCountryCode; }, QString());
    return code.trimmed().isEmpty() ? QStringLiteral("91") : code.trimmed();
}

bool isPOSLineWiseStaffEnabled()
{
    return business([](const BusinessSettings &b) { return b.posSettings.isLineWiseStaffEnabled; },
                    false);
}

QString barcodeLabelSecretCode()
{
    return business(
        [](const BusinessSettings &b) {
            return b.barcodeLableSettings.itemCostSecretCode.value_or(QString());
        },
        QString());
}

bool isLocalWhatsappEnabled()
{
    return business(
        [](const BusinessSettings &b) { return b.notificationSettings.whatsApp.isLocalAppEnabled; },
        false);
}

QString localWhatsAppTemplate()
{
    return business(
        [](const BusinessSettings &b) {
            return b.notificationSettings.whatsApp.template_.value_or(QString());
        },
        QString());
}

bool isLocalWhatsappBotInvoiceAutoAttachmentEnabled()
{
    return business(
        [](const BusinessSettings &b) { return b.notificationSettings.whatsApp.autoAttachInvoice; },
        false);
}

QString whatsAppBotAttachmentType()
{
    return business(
        [](const BusinessSettings &b) { return b.notificationSettings.whatsApp.invoiceDocType; },
        u"pdf"_s);
}

bool isLocalWhatsappBotEnabled()
{
    const SessionState *s = settingsSession();
    if (!s)
        return false;
    const auto &notification = s->settings().notification;
    return notification && notification->whatsApp &&
           notification->whatsApp->isBotActive.value_or(false);
}

bool isMPINEnabled()
{
    return user([](const UserSettingsModel &u) { return u.security.isMPINEnabled.value_or(false); },
                false);
}

QString defaultPOSTaxTreatmentMode()
{
    return user([](const UserSettingsModel &u) { return u.posSettings.taxTreatment; },
                u"Inclusive"_s);
}

QString defaultPOSBankAccountId()
{
    return user(
        [](const UserSettingsModel &u) { return u.posSettings.defaultBankAcc.value_or(QString()); },
        QString());
}

QString defaultPOSCashAccountId()
{
    return user(
        [](const UserSettingsModel &u) { return u.posSettings.defaultCashAcc.value_or(QString()); },
        QString());
}

bool isPOSCustomerDialogEnabled()
{
    return user([](const UserSettingsModel &u) { return u.posSettings.isCustomerDialogEnabled; },
                false);
}

QString defaultPOSCustomerId()
{
    return user(
        [](const UserSettingsModel &u) {
            return u.posSettings.defualtCustomer.value_or(QString());
        },
        QString());
}

bool isTestModeEnabled()
{
    const SessionState *s = settingsSession();
    return s && s->isTestMode();
}

bool isPlaygroundModeActive()
{
    const SessionState *s = settingsSession();
    if (!s)
        return false;
    const auto &playground = s->business().playground;
    return playground && playground->isForPlayground;
}

QCoro::Task<bool> saveSettingsHelper(QString section, BusinessSettings edited)
{
    auto *s = SessionState::instance();
    if (!s)
        co_return false;
    boost::json::object body;
    const std::string key = section.toStdString();
    if (section == u"generalSettings")
        body[key] = edited.generalSettings.toJson();
    else if (section == u"accountingSettings")
        body[key] = edited.accountingSettings.toJson();
    else if (section == u"posSettings")
        body[key] = edited.posSettings.toJson();
    else if (section == u"inventorySettings")
        body[key] = edited.inventorySettings.toJson();
    else if (section == u"notificationSettings")
        body[key] = edited.notificationSettings.toJson();
    else if (section == u"barcodeLableSettings")
        body[key] = edited.barcodeLableSettings.toJson();
    else if (section == u"taxSettings")
        body[key] = edited.taxSettings.toJson();

    QPointer<SessionState> guard(s);
    QCoro::Task<bool> allowed = guarded::allowed({.permission = u"Modify Settings"_s});
    if (!co_await std::move(allowed) || !guard)
        co_return false;
    const api::Result<BusinessSettings> saved =
        co_await SettingsServices::updateBusinessSettings(encode(body));
    if (!saved)
        tellUnsavedSettings(saved.error(), u"Business Settings Update Failed"_s);
    if (!saved || !guard)
        co_return false;
    guard->businessSettings.update([&](BusinessSettings &record) { record = *saved; });
    co_return true;
}

QCoro::Task<bool> saveUserSettingsHelper(QString section, UserSettingsModel edited)
{
    auto *s = SessionState::instance();
    if (!s)
        co_return false;
    boost::json::object body;
    if (section == u"security")
        body["security"] = edited.security.toJson();
    else if (section == u"posSettings")
        body["posSettings"] = edited.posSettings.toJson();

    QPointer<SessionState> guard(s);
    const api::Result<UserSettingsModel> saved =
        co_await SettingsServices::updateUserSettings(encode(body));
    if (!saved)
        tellUnsavedSettings(saved.error(), u"User Settings Update Failed"_s);
    if (!saved || !guard)
        co_return false;
    guard->userSettings.update([&](UserSettingsModel &record) { record = *saved; });
    co_return true;
}

// Approval is the rule unless the business has switched it off explicitly.
QString sparePartStartStatus(const std::optional<SpareParts> &spareParts)
{
    if (!spareParts || spareParts->isApprovalRequired != false)
        return u"Requested"_s;
    return spareParts->defaultStatus.value_or(u"Used"_s);
}
