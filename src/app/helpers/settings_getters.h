#pragma once

#include "app/data/models/business_settings.h"
#include "app/data/models/user_settings_model.h"

#include <QString>

#include <QCoroTask>

namespace api {
struct Error;
}

// What the business, user and device settings say, read from the session controller at the
// moment of the call. Before sign-in (or without a session controller) every getter answers
// with its "not set" value, so a screen never has to ask whether a session exists.
//
// Business settings:
bool isGSTEnabled();
bool isVATEnabled();
bool isTaxFirstEnabled();
bool isMrpDisabled();
bool isPriceGroupEnabled();
bool isStrictBatchingEnabled();
bool isProductImageEnabled();
bool isStockTransferEnabled();
bool isZOZEnabled();
bool isCostCenterEnabled();
bool isAccountGroupEnabled();
bool isArabicEnabled();
bool isPlaygroundEnabled();
// The dial code of the business's country, without "+" ("91" while none is set).
QString defaultCountryCode();
bool isPOSLineWiseStaffEnabled();
QString barcodeLabelSecretCode();
bool isLocalWhatsappEnabled();
QString localWhatsAppTemplate();
bool isLocalWhatsappBotInvoiceAutoAttachmentEnabled();
QString whatsAppBotAttachmentType();
// Device settings:
bool isLocalWhatsappBotEnabled();
// User settings:
bool isMPINEnabled();
QString defaultPOSTaxTreatmentMode();
QString defaultPOSBankAccountId();
QString defaultPOSCashAccountId();
bool isPOSCustomerDialogEnabled();
QString defaultPOSCustomerId();
// Session:
bool isTestModeEnabled();
bool isPlaygroundModeActive();

// The status a spare part starts in when it is added to a job sheet, by the given repair
// section's spare-part rules (not the session's: a screen may hold settings being edited).
QString sparePartStartStatus(const std::optional<SpareParts> &spareParts);

// Sends one section of `edited` (the session's business settings with a screen's changes:
// "generalSettings", "accountingSettings", "posSettings", "inventorySettings",
// "notificationSettings", "barcodeLableSettings", "taxSettings"; any other name sends {}) and,
// when the server grants it with a record, makes that record the session's. The session's own
// record is never edited before that: false leaves it as it was, so that a refused or failed save
// leaves nothing of its change in force.
QCoro::Task<bool> saveSettingsHelper(QString section, BusinessSettings edited);
// The same for the user's settings: "security" and "posSettings" send their section, any other
// name sends {}.
QCoro::Task<bool> saveUserSettingsHelper(QString section, UserSettingsModel edited);
// How a settings save that was not kept is told, once: a refusal in the server's words (or
// `failure`, "Business Settings Update Failed", when it gave none); a failed call in the standard
// text, then `failure`. For a screen that sends the settings itself.
void tellUnsavedSettings(const api::Error &error, const QString &failure);
