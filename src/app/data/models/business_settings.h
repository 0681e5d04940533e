#pragma once

// Server-side settings of the current business, one record per section. A default-constructed
// BusinessSettings is the record the session holds before the first sign-in reply: every
// switch at its default, empty CRM form-field sets, and a repair section with an empty
// form-field set and nothing else. Sections are never absent after a read: an absent or null
// section is read from an empty object so that its defaults apply.

#include "app/data/json/codec.h"
#include "app/data/models/custom_field_widget_model.h"
#include "app/data/models/lead_source_model.h"

#include <utility>

// The business's own captions for the job-sheet fields. A caption cleared on the form settings
// is stored as null and reads as empty, and the repair screens then show their built-in one.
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

    template<typename M = RepairLabels>
    static constexpr auto fields()
    {
        using codec::field;
        constexpr auto none = codec::byDefault(u"");
        return codec::fields(
            field("repair", &M::repair, none), field("jobSheet", &M::jobSheet, none),
            field("problemReportedByCustomer", &M::problemReportedByCustomer, none),
            field("status", &M::status, none), field("serviceType", &M::serviceType, none),
            field("device", &M::device, none), field("deviceModel", &M::deviceModel, none),
            field("serialNumber", &M::serialNumber, none), field("password", &M::password, none),
            field("conditionOfTheProduct", &M::conditionOfTheProduct, none),
            field("commentByTechnician", &M::commentByTechnician, none),
            field("estimatedCost", &M::estimatedCost, none),
            field("expectedDeliveryDate", &M::expectedDeliveryDate, none),
            field("advisor", &M::advisor, none), field("remarks", &M::remarks, none),
            field("preRepairCheckList", &M::preRepairCheckList, none),
            field("postRepairCheckList", &M::postRepairCheckList, none),
            field("technician", &M::technician, none), field("attachments", &M::attachments, none));
    }
    CODEC_RECORD(RepairLabels);
};

// Custom fields of a form: `general` in its general part, `additional` in its additional part.
class FormFieldLines
{
public:
    QList<CustomFieldWidgetModel> additional;
    QList<CustomFieldWidgetModel> general;

    template<typename M = FormFieldLines>
    static constexpr auto fields()
    {
        return codec::fields(codec::field("additional", &M::additional),
                             codec::field("general", &M::general));
    }
    CODEC_RECORD(FormFieldLines);
};

class SpareParts
{
public:
    std::optional<bool> isApprovalRequired;
    std::optional<QString> defaultStatus;

    template<typename M = SpareParts>
    static constexpr auto fields()
    {
        return codec::fields(codec::field("isApprovalRequired", &M::isApprovalRequired),
                             codec::field("defaultStatus", &M::defaultStatus));
    }
    CODEC_RECORD(SpareParts);
};

class BundleEntry
{
public:
    std::optional<bool> isEnabled;

    template<typename M = BundleEntry>
    static constexpr auto fields()
    {
        return codec::fields(codec::field("isEnabled", &M::isEnabled));
    }
    CODEC_RECORD(BundleEntry);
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

        template<typename M = Feature>
        static constexpr auto fields()
        {
            return codec::fields(codec::field("isEnabled", &M::isEnabled),
                                 codec::field("isRequired", &M::isRequired));
        }
        CODEC_RECORD(Feature);
    };

    // Job-sheet field key -> Feature, kept in the order the server sent it, because the
    // section is written back in that order. Its keys are data, not names a table can list,
    // so it reads and writes itself.
    class FeatureMap
    {
    public:
        using Entry = std::pair<QString, Feature>;

        const Feature *find(QStringView key) const;
        // The entry for `key`, appended (with both values absent) when there is none.
        Feature &operator[](const QString &key);
        const QList<Entry> &entries() const { return m_entries; }
        qsizetype size() const { return m_entries.size(); }

        static FeatureMap fromJson(const boost::json::object &json);
        boost::json::object toJson() const;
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

    template<typename M = RepairModuleSettings>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("defaultStatus", &M::defaultStatus), field("labels", &M::labels),
            field("formFieldLines", &M::formFieldLines), field("spareParts", &M::spareParts),
            field("bundleEntry", &M::bundleEntry), field("features", &M::features));
    }
    CODEC_RECORD(RepairModuleSettings);
};

class CRMModuleSettings
{
public:
    std::optional<FormFieldLines> contactFormLines = FormFieldLines();
    std::optional<FormFieldLines> companyFormLines = FormFieldLines();
    QList<LeadSourceModel> leadSources;

    template<typename M = CRMModuleSettings>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("contactFormLines", &M::contactFormLines),
                             field("companyFormLines", &M::companyFormLines),
                             field("leadSources", &M::leadSources, codec::emptyWhenAbsent));
    }
    CODEC_RECORD(CRMModuleSettings);
};

class InventorySettings
{
public:
    bool isPriceGroupEnabled = false;
    bool isStrictBatchingEnabled = false;
    bool isProductImageEnabled = false;
    bool isMrpDisabled = false;
    bool isStockTransferEnabled = false;

    template<typename M = InventorySettings>
    static constexpr auto fields()
    {
        using codec::field;
        constexpr auto no = codec::byDefault(false);
        return codec::fields(field("isPriceGroupEnabled", &M::isPriceGroupEnabled, no),
                             field("isStrictBatchingEnabled", &M::isStrictBatchingEnabled, no),
                             field("isProductImageEnabled", &M::isProductImageEnabled, no),
                             field("isMrpDisabled", &M::isMrpDisabled, no),
                             field("isStockTransferEnabled", &M::isStockTransferEnabled, no));
    }
    CODEC_RECORD(InventorySettings);
};

// No fields: the server's voucher settings are not used by this client and are sent back as {}.
class VoucherSettings
{
public:
    template<typename M = VoucherSettings>
    static constexpr auto fields()
    {
        return codec::fields();
    }
    CODEC_RECORD(VoucherSettings);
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

    template<typename M = GeneralSettings>
    static constexpr auto fields()
    {
        using codec::field;
        constexpr auto no = codec::byDefault(false);
        return codec::fields(
            field("isArabicEnabled", &M::isArabicEnabled, no), field("upiId", &M::upiId),
            field("decimalPoints", &M::decimalPoints, codec::byDefault(2)),
            field("defaultCountryCode", &M::defaultCountryCode, codec::byDefault(u"91")),
            field("isMPINEnabled", &M::isMPINEnabled, no),
            field("isPlaygroundEnabled", &M::isPlaygroundEnabled, no));
    }
    CODEC_RECORD(GeneralSettings);
};

// The "barcodeLableSettings" section (the server's spelling).
class BarcodeLabelSettings
{
public:
    std::optional<QString> itemCostSecretCode;

    template<typename M = BarcodeLabelSettings>
    static constexpr auto fields()
    {
        return codec::fields(codec::field("itemCostSecretCode", &M::itemCostSecretCode));
    }
    CODEC_RECORD(BarcodeLabelSettings);
};

// No fields, like VoucherSettings.
class PurchaseSettings
{
public:
    template<typename M = PurchaseSettings>
    static constexpr auto fields()
    {
        return codec::fields();
    }
    CODEC_RECORD(PurchaseSettings);
};

class TaxSettings
{
public:
    bool isTaxFirstEnabled = false;
    bool isVATEnabled = false;
    bool isGSTEnabled = false;

    // GST goes out before VAT although the record declares VAT first.
    template<typename M = TaxSettings>
    static constexpr auto fields()
    {
        using codec::field;
        constexpr auto no = codec::byDefault(false);
        return codec::fields(field("isTaxFirstEnabled", &M::isTaxFirstEnabled, no),
                             field("isGSTEnabled", &M::isGSTEnabled, no),
                             field("isVATEnabled", &M::isVATEnabled, no));
    }
    CODEC_RECORD(TaxSettings);
};

class AccountingSettings
{
public:
    bool isCostCenterEnabled = false;
    bool isZOZEnabled = true;
    bool isAccountGroupEnabled = false;

    template<typename M = AccountingSettings>
    static constexpr auto fields()
    {
        using codec::field;
        constexpr auto no = codec::byDefault(false);
        return codec::fields(field("isCostCenterEnabled", &M::isCostCenterEnabled, no),
                             field("isZOZEnabled", &M::isZOZEnabled, codec::byDefault(true)),
                             field("isAccountGroupEnabled", &M::isAccountGroupEnabled, no));
    }
    CODEC_RECORD(AccountingSettings);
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

    template<typename M = WhatsAppSettings>
    static constexpr auto fields()
    {
        using codec::field;
        constexpr auto no = codec::byDefault(false);
        return codec::fields(field("isLocalAppEnabled", &M::isLocalAppEnabled, no),
                             field("isCloudApiEnabled", &M::isCloudApiEnabled, no),
                             field("isBotEnabled", &M::isBotEnabled, no),
                             field("autoAttachInvoice", &M::autoAttachInvoice, no),
                             field("invoiceDocType", &M::invoiceDocType, codec::byDefault(u"pdf")),
                             field("template", &M::template_));
    }
    CODEC_RECORD(WhatsAppSettings);
};

class NotificationSettings
{
public:
    WhatsAppSettings whatsApp;

    template<typename M = NotificationSettings>
    static constexpr auto fields()
    {
        return codec::fields(codec::field("whatsApp", &M::whatsApp, codec::emptyWhenAbsent));
    }
    CODEC_RECORD(NotificationSettings);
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

        template<typename M = PosSettings>
        static constexpr auto fields()
        {
            using codec::field;
            constexpr auto no = codec::byDefault(false);
            return codec::fields(field("setMrpAsMainPrice", &M::setMrpAsMainPrice, no),
                                 field("isSalePersonEnabled", &M::isSalePersonEnabled, no),
                                 field("isLineWiseStaffEnabled", &M::isLineWiseStaffEnabled, no));
        }
        CODEC_RECORD(PosSettings);
    };

    RepairModuleSettings repairModuleSettings;
    CRMModuleSettings crmModuleSettings;
    InventorySettings inventorySettings;
    // The voucher and purchase sections are not used by this client: whatever the server holds
    // there is ignored and sent back as {}.
    VoucherSettings voucherSettings;
    GeneralSettings generalSettings;
    BarcodeLabelSettings barcodeLableSettings;
    PosSettings posSettings;
    PurchaseSettings purchaseSettings;
    TaxSettings taxSettings;
    AccountingSettings accountingSettings;
    NotificationSettings notificationSettings;

    template<typename M = BusinessSettings>
    static constexpr auto fields()
    {
        using codec::field;
        constexpr auto section = codec::emptyWhenAbsent;
        return codec::fields(field("repairModuleSettings", &M::repairModuleSettings),
                             field("crmModuleSettings", &M::crmModuleSettings, section),
                             field("inventorySettings", &M::inventorySettings, section),
                             field("voucherSettings", &M::voucherSettings, codec::writeOnly),
                             field("generalSettings", &M::generalSettings, section),
                             field("barcodeLableSettings", &M::barcodeLableSettings, section),
                             field("posSettings", &M::posSettings, section),
                             field("purchaseSettings", &M::purchaseSettings, codec::writeOnly),
                             field("taxSettings", &M::taxSettings, section),
                             field("accountingSettings", &M::accountingSettings, section),
                             field("notificationSettings", &M::notificationSettings, section));
    }
    CODEC_RECORD(BusinessSettings);
};
