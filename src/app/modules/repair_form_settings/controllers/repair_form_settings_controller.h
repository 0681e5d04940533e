#pragma once

#include "app/core/rx.h"
#include "app/data/models/business_settings.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QStringList>

#include <QCoroTask>

namespace repair_form_settings {

// The one save of the repair settings' screens: `body` (an object holding "repairModuleSettings")
// sent once the user holds "Modify Settings". A granted save becomes the session's business
// settings and shows `success`; a refused or failed one is told once (tellUnsavedSettings, with
// "Business Settings Update Failed") and changes nothing. True when the server kept it.
QCoro::Task<bool> saveBusinessSettings(QByteArray body, QString success);

} // namespace repair_form_settings

// "Features & Options": a working copy of the business's repair settings (its optional
// job-sheet fields, the captions, the default status, spare approval and bundle entry). The
// session's settings change only when the server grants the save; every opening starts again
// from them.
class RepairFormSettingsController : public QObject
{
    Q_OBJECT
public:
    // An optional job-sheet field: its feature and label key and its caption here.
    struct Feature
    {
        QString key;
        QString caption;
    };
    // The eleven optional fields, in the order both layouts show them.
    static const QList<Feature> &features();
    // The six labels of "Additional Labels": key and field caption.
    static const QList<Feature> &additionalLabels();
    // The seventeen labels sent, in the order of the request.
    static const QStringList &labelKeys();

    RepairFormSettingsController();

    Rx<RepairModuleSettings> repairSettings;
    // The default-status picker's text.
    Rx<QString> defaultStatusText;
    Rx<bool> isSaving{false};

    void onInit();
    void initLabelData();
    QString label(const QString &key) const { return m_labels.value(key); }
    void setLabel(const QString &key, const QString &text) { m_labels[key] = text; }

    bool isFeatureEnabled(const QString &key) const;
    // Switches a field on or off; a field the stored map lacks gets its entry.
    void statusChangeHandler(const QString &key, bool value);
    bool isSpareApprovalRequired() const;
    // A missing spare-parts section is made, so the switch takes.
    void spareApprovalHandler(bool value);
    bool isBundleEntryEnabled() const;
    void bundleEntryHandler(bool value);
    // A status chosen from the list; a blank name changes nothing.
    void handleDefaultStatus(const QString &name);

    // {"repairModuleSettings": {"defaultStatus"?, "features", "spareParts", "bundleEntry",
    // "labels"}}; an empty label goes as null so that the built-in caption shows.
    QByteArray body() const;
    // "Modify Settings" asked first; one request at a time. True when the server kept it: the
    // session takes the reply and "Settings Has Been Updated Succesfully" is shown.
    QCoro::Task<bool> saveSettings();

private:
    QMap<QString, QString> m_labels;
};
