#include "app/modules/repair_form_settings/controllers/repair_form_settings_controller.h"

#include "app/core/busy_guard.h"
#include "app/core/toast_center.h"
#include "app/data/api/services/settings_services.h"
#include "app/data/json/codec.h"
#include "app/helpers/guarded_action.h"
#include "app/helpers/settings_getters.h"
#include "app/session/session_state.h"

#include <QPointer>

using namespace Qt::StringLiterals;

const QList<RepairFormSettingsController::Feature> &RepairFormSettingsController::features()
{
    static const QList<Feature> list{{u"password"_s, u"Password:"_s},
                                     {u"conditionOfTheProduct"_s, u"Condition Of The Product:"_s},
                                     {u"commentByTechnician"_s, u"Comments By Technician:"_s},
                                     {u"estimatedCost"_s, u"Estimated Cost:"_s},
                                     {u"expectedDeliveryDate"_s, u"Expected Delivery Date:"_s},
                                     {u"technician"_s, u"Technician:"_s},
                                     {u"advisor"_s, u"Advisor:"_s},
                                     {u"remarks"_s, u"Remarks:"_s},
                                     {u"preRepairCheckList"_s, u"Pre Repair Check List:"_s},
                                     {u"postRepairCheckList"_s, u"Post Repair Check List:"_s},
                                     {u"attachments"_s, u"Attachments:"_s}};
    return list;
}

const QList<RepairFormSettingsController::Feature> &RepairFormSettingsController::additionalLabels()
{
    static const QList<Feature> list{
        {u"repair"_s, u"Repair"_s},
        {u"jobSheet"_s, u"JobSheet"_s},
        {u"problemReportedByCustomer"_s, u"Problem Reported By The Customer"_s},
        {u"serialNumber"_s, u"Serial No"_s},
        {u"device"_s, u"Device"_s},
        {u"deviceModel"_s, u"Model"_s}};
    return list;
}

const QStringList &RepairFormSettingsController::labelKeys()
{
    static const QStringList keys{u"repair"_s,
                                  u"jobSheet"_s,
                                  u"problemReportedByCustomer"_s,
                                  u"device"_s,
                                  u"deviceModel"_s,
                                  u"serialNumber"_s,
                                  u"password"_s,
                                  u"conditionOfTheProduct"_s,
                                  u"commentByTechnician"_s,
                                  u"estimatedCost"_s,
                                  u"expectedDeliveryDate"_s,
                                  u"advisor"_s,
                                  u"remarks"_s,
                                  u"preRepairCheckList"_s,
                                  u"postRepairCheckList"_s,
                                  u"technician"_s,
                                  u"attachments"_s};
    return keys;
}

RepairFormSettingsController::RepairFormSettingsController()
{
    onInit();
}

void RepairFormSettingsController::onInit()
{
    RepairModuleSettings copy;
    if (SessionState *session = SessionState::instance())
        copy = session->businessSettings().repairModuleSettings;
    repairSettings = copy;
    defaultStatusText = copy.defaultStatus.value_or(QString());
    initLabelData();
}

void RepairFormSettingsController::initLabelData()
{
    m_labels.clear();
    const std::optional<RepairLabels> &labels = repairSettings().labels;
    boost::json::object stored;
    if (labels)
        stored = codec::write(*labels);
    for (const QString &key : labelKeys()) {
        const boost::json::value *text = stored.if_contains(key.toStdString());
        m_labels[key] = text && text->is_string()
                            ? QString::fromStdString(std::string(text->as_string()))
                            : QString();
    }
}

bool RepairFormSettingsController::isFeatureEnabled(const QString &key) const
{
    return repairSettings().isFeatureEnabled(key);
}

void RepairFormSettingsController::statusChangeHandler(const QString &key, bool value)
{
    repairSettings.update([&](RepairModuleSettings &s) { s.features[key].isEnabled = value; });
}

bool RepairFormSettingsController::isSpareApprovalRequired() const
{
    const std::optional<SpareParts> &spare = repairSettings().spareParts;
    return spare && spare->isApprovalRequired.value_or(false);
}

void RepairFormSettingsController::spareApprovalHandler(bool value)
{
    repairSettings.update([value](RepairModuleSettings &s) {
        if (!s.spareParts)
            s.spareParts = SpareParts{};
        s.spareParts->isApprovalRequired = value;
    });
}

bool RepairFormSettingsController::isBundleEntryEnabled() const
{
    const std::optional<BundleEntry> &bundle = repairSettings().bundleEntry;
    return bundle && bundle->isEnabled.value_or(false);
}

void RepairFormSettingsController::bundleEntryHandler(bool value)
{
    repairSettings.update([value](RepairModuleSettings &s) {
        if (!s.bundleEntry)
            s.bundleEntry = BundleEntry{};
        s.bundleEntry->isEnabled = value;
    });
}

void RepairFormSettingsController::handleDefaultStatus(const QString &name)
{
    if (name.trimmed().isEmpty())
        return;
    repairSettings.update([&name](RepairModuleSettings &s) { s.defaultStatus = name; });
    defaultStatusText = name;
}

QByteArray RepairFormSettingsController::body() const
{
    const RepairModuleSettings &s = repairSettings();
    boost::json::object out;
    if (s.defaultStatus && !s.defaultStatus->isEmpty())
        out["defaultStatus"] = s.defaultStatus->toStdString();
    out["features"] = s.features.toJson();
    out["spareParts"] = s.spareParts ? codec::write(*s.spareParts) : boost::json::value(nullptr);
    out["bundleEntry"] = s.bundleEntry ? codec::write(*s.bundleEntry) : boost::json::value(nullptr);
    boost::json::object labels;
    for (const QString &key : labelKeys()) {
        const QString text = m_labels.value(key);
        labels[key.toStdString()] =
            text.isEmpty() ? boost::json::value(nullptr) : boost::json::value(text.toStdString());
    }
    out["labels"] = std::move(labels);
    boost::json::object whole;
    whole["repairModuleSettings"] = std::move(out);
    return codec::encodeBytes(whole);
}

QCoro::Task<bool> repair_form_settings::saveBusinessSettings(QByteArray body, QString success)
{
    QCoro::Task<bool> allowed = guarded::allowed({.permission = u"Modify Settings"_s});
    if (!co_await std::move(allowed))
        co_return false;
    const api::Result<BusinessSettings> saved =
        co_await SettingsServices::updateBusinessSettings(std::move(body));
    if (!saved) {
        tellUnsavedSettings(saved.error(), u"Business Settings Update Failed"_s);
        co_return false;
    }
    if (SessionState *session = SessionState::instance())
        session->businessSettings = *saved;
    snackbarV2(AlertType::success, success);
    co_return true;
}

QCoro::Task<bool> RepairFormSettingsController::saveSettings()
{
    if (isSaving())
        co_return false;
    QPointer self(this);
    BusyGuard busy(isSaving);
    QCoro::Task<bool> saving = repair_form_settings::saveBusinessSettings(
        body(), u"Settings Has Been Updated Succesfully"_s);
    const bool kept = co_await std::move(saving);
    co_return kept && !self.isNull();
}
