#pragma once

#include "app/core/rx.h"
#include "app/data/models/settings_model.h"

#include <QObject>

#include <QCoroTask>

// The repair module's WhatsApp alerts of this device: four switches and the add-job-sheet
// template, kept in the local settings ("repair" / "repairNotification") and never sent to the
// server. A switch is written at once; the template only by its Save.
class RepairNotificationSettingsController : public QObject
{
    Q_OBJECT
public:
    using Record = SettingsModel::RepairNotification;

    RepairNotificationSettingsController();

    Rx<Record> repairNotification;
    // The template field as typed.
    Rx<QString> templateText;

    // The record of the local settings, or an empty one that joins them at the first save.
    void onInit();
    void getData();

    QCoro::Task<bool> addJobSheetNotificationHandle(bool value);
    QCoro::Task<bool> statusChangeNotificationHandler(bool value);
    QCoro::Task<bool> addJobSheetNotificationHandleOnline(bool value);
    QCoro::Task<bool> statusChangeNotificationHandleOnline(bool value);
    // Puts the record into the local settings (making their repair section when there is none)
    // and writes them; true when the store took them.
    QCoro::Task<bool> saveSettings();
    // Save: the template as typed, then "Please restart the app before continue".
    QCoro::Task<bool> setLocalWhatsAppTemplateAddJobSheet();
    // A placeholder chosen in the picker: a space and the placeholder after the text.
    void addPlaceholder(const QString &placeholder);

private:
    QCoro::Task<bool> setSwitch(std::optional<bool> Record::*key, bool value);
};
