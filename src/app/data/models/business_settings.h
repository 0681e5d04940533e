#pragma once

// Server-side settings of the current business, one record per section. A default-constructed
// BusinessSettings is the record the session holds before the first sign-in reply: every
// switch at its default, empty CRM form-field sets, and a repair section with an empty
// form-field set and nothing else.

#include "app/data/models/custom_field_widget_model.h"
#include "app/data/models/lead_source_model.h"

#include <QList>
#include <QString>

#include <boost/json.hpp>

#include <optional>
#include <utility>

// The business's own captions for the job-sheet fields; every caption must be present.
class RepairLabels
{
public:
    QString repair;
    QString jobSheet;
    QString problemReportedByCustomer;
    QString status;
    QString serviceType;
    QString device;
    QString deviceModel;
    QString serialNumber;
    QString password;
    QString conditionOfTheProduct;
    QString commentByTechnician;
    QString estimatedCost;
    QString expectedDeliveryDate;
    QString advisor;
    QString remarks;
    QString preRepairCheckList;
    QString postRepairCheckList;
    QString technician;
    QString attachments;

    static RepairLabels fromJson(const boost::json::object &json);
    boost::json::object toJson() const;
    friend bool operator==(const RepairLabels &, const RepairLabels &) = default;
};

// Custom fields of a form: `general` in its general part, `additional` in its additional part.
class FormFieldLines
{
public:
    QList<CustomFieldWidgetModel> additional;
    QList<CustomFieldWidgetModel> general;

    static FormFieldLines fromJson(const boost::json::object &json);
    boost::json::object toJson() const;
    friend bool operator==(const FormFieldLines &, const FormFieldLines &) = default;
};

class SpareParts
{
public:
    std::optional<bool> isApprovalRequired;
    std::optional<QString> defaultStatus;

    static SpareParts fromJson(const boost::json::object &json);
    boost::json::object toJson() const;
    friend bool operator==(const SpareParts &, const SpareParts &) = default;
};

// The status a spare part starts in when it is added to a job sheet.
QString sparePartStartStatus(const std::optional<SpareParts> &spareParts);

class BundleEntry
{
public:
    std::optional<bool> isEnabled;

    static BundleEntry fromJson(const boost::json::object &json);
    boost::json::object toJson() const;
    friend bool operator==(const BundleEntry &, const BundleEntry &) = default;
};

class RepairModuleSettings
{
public:
    // Whether one job-sheet field is shown (isEnabled) and, carried unchanged, isRequired.
    // Nested because "Feature" alone says nothing outside the repair settings.
    class Feature
    {
    public:
        std::optional<bool> isEnabled;
        std::optional<bool> isRequired;

        static Feature fromJson(const boost::json::object &json);
        boost::json::object toJson() const;
        friend bool operator==(const Feature &, const Feature &) = default;
    };

    // Job-sheet field key -> Feature, kept in the order the server sent it, because the
    // section is written back in that order.
    class FeatureMap
    {
    public:
        using Entry = std::pair<QString, Feature>;

        const Feature *find(QStringView key) const;
        // The entry for `key`, appended (with both values absent) when there is none.
        Feature &operator[](const QString &key);
        const QList<Entry> &entries() const { return m_entries; }
        qsizetype size() const { return m_entries.size(); }
        friend bool operator==(const FeatureMap &, const FeatureMap &) = default;

    private:
        QList<Entry> m_entries;
    };

    std::optional<QString> defaultStatus;
    std::optional<RepairLabels> labels;
    // Both required by the reader, so never absent in a record read from the server.
    FormFieldLines formFieldLines;
    FeatureMap features;
    std::optional<SpareParts> spareParts;
    std::optional<BundleEntry> bundleEntry;

    // A key missing from `features`, or whose isEnabled is not true, counts as switched off.
    bool isFeatureEnabled(QStringView key) const;

    static RepairModuleSettings fromJson(const boost::json::object &json);
    boost::json::object toJson() const;
    friend bool operator==(const RepairModuleSettings &, const RepairModuleSettings &) = default;
};

class CRMModuleSettings
{
public:
    std::optional<FormFieldLines> contactFormLines = FormFieldLines();
    std::optional<FormFieldLines> companyFormLines = FormFieldLines();
    QList<LeadSourceModel> leadSources;

    static CRMModuleSettings fromJson(const boost::json::object &json);
    boost::json::object toJson() const;
    friend bool operator==(const CRMModuleSettings &, const CRMModuleSettings &) = default;
};

class InventorySettings
{
public:
    bool isPriceGroupEnabled = false;
    bool isStrictBatchingEnabled = false;
    bool isProductImageEnabled = false;
    bool isMrpDisabled = false;
    bool isStockTransferEnabled = false;

    static InventorySettings fromJson(const boost::json::object &json);
    boost::json::object toJson() const;
    friend bool operator==(const InventorySettings &, const InventorySettings &) = default;
};

// No fields: the server's voucher settings are not used by this client and are sent back as {}.
class VoucherSettings
{
public:
    static VoucherSettings fromJson(const boost::json::object &json);
    boost::json::object toJson() const;
    friend bool operator==(const VoucherSettings &, const VoucherSettings &) = default;
};

class GeneralSettings
{
public:
    bool isArabicEnabled = false;
    std::optional<QString> upiId;
    qint64 decimalPoints = 2;
    QString defaultCountryCode = QStringLiteral("91");
    // Carried only: the MPIN lock follows the user's own setting.
    bool isMPINEnabled = false;
    bool isPlaygroundEnabled = false;

    static GeneralSettings fromJson(const boost::json::object &json);
    boost::json::object toJson() const;
    friend bool operator==(const GeneralSettings &, const GeneralSettings &) = default;
};

// The "barcodeLableSettings" section (the server's spelling).
class BarcodeLabelSettings
{
public:
    std::optional<QString> itemCostSecretCode;

    static BarcodeLabelSettings fromJson(const boost::json::object &json);
    boost::json::object toJson() const;
    friend bool operator==(const BarcodeLabelSettings &, const BarcodeLabelSettings &) = default;
};

// No fields, like VoucherSettings.
class PurchaseSettings
{
public:
    static PurchaseSettings fromJson(const boost::json::object &json);
    boost::json::object toJson() const;
    friend bool operator==(const PurchaseSettings &, const PurchaseSettings &) = default;
};

class TaxSettings
{
public:
    bool isTaxFirstEnabled = false;
    bool isVATEnabled = false;
    bool isGSTEnabled = false;

    static TaxSettings fromJson(const boost::json::object &json);
    boost::json::object toJson() const;
    friend bool operator==(const TaxSettings &, const TaxSettings &) = default;
};

class AccountingSettings
{
public:
    bool isCostCenterEnabled = false;
    bool isZOZEnabled = true;
    bool isAccountGroupEnabled = false;

    static AccountingSettings fromJson(const boost::json::object &json);
    boost::json::object toJson() const;
    friend bool operator==(const AccountingSettings &, const AccountingSettings &) = default;
};

class WhatsAppSettings
{
public:
    bool isLocalAppEnabled = false;
    bool isCloudApiEnabled = false;
    // Carried only: the local bot follows the device's own switch.
    bool isBotEnabled = false;
    bool autoAttachInvoice = false;
    QString invoiceDocType = QStringLiteral("pdf");
    // The invoice message text (key "template"; `template` is reserved in C++).
    std::optional<QString> template_;

    static WhatsAppSettings fromJson(const boost::json::object &json);
    boost::json::object toJson() const;
    friend bool operator==(const WhatsAppSettings &, const WhatsAppSettings &) = default;
};

class NotificationSettings
{
public:
    WhatsAppSettings whatsApp;

    static NotificationSettings fromJson(const boost::json::object &json);
    boost::json::object toJson() const;
    friend bool operator==(const NotificationSettings &, const NotificationSettings &) = default;
};

class BusinessSettings
{
public:
    // The business's POS switches. The user settings and the device settings each have a
    // record of the same name, so each is nested in its own settings class
    // (BusinessSettings::PosSettings, UserSettingsModel::PosSettings,
    // SettingsModel::PosSettings) instead of clashing at namespace scope.
    class PosSettings
    {
    public:
        bool setMrpAsMainPrice = false;
        bool isSalePersonEnabled = false;
        bool isLineWiseStaffEnabled = false;

        static PosSettings fromJson(const boost::json::object &json);
        boost::json::object toJson() const;
        friend bool operator==(const PosSettings &, const PosSettings &) = default;
    };

    RepairModuleSettings repairModuleSettings;
    CRMModuleSettings crmModuleSettings;
    InventorySettings inventorySettings;
    VoucherSettings voucherSettings;
    GeneralSettings generalSettings;
    BarcodeLabelSettings barcodeLableSettings;
    PosSettings posSettings;
    PurchaseSettings purchaseSettings;
    TaxSettings taxSettings;
    AccountingSettings accountingSettings;
    NotificationSettings notificationSettings;

    static BusinessSettings fromJson(const boost::json::object &json);
    boost::json::object toJson() const;
    friend bool operator==(const BusinessSettings &, const BusinessSettings &) = default;
};
