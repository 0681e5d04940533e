#include "app/data/models/business_settings.h"

#include "app/data/json/codec.h"
#include "app/data/models/settings_sections.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using settings_sections::readSection;
using settings_sections::requiredList;
using settings_sections::writeSection;

RepairLabels RepairLabels::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    RepairLabels m;
    m.repair = r.requiredText("repair");
    m.jobSheet = r.requiredText("jobSheet");
    m.problemReportedByCustomer = r.requiredText("problemReportedByCustomer");
    m.status = r.requiredText("status");
    m.serviceType = r.requiredText("serviceType");
    m.device = r.requiredText("device");
    m.deviceModel = r.requiredText("deviceModel");
    m.serialNumber = r.requiredText("serialNumber");
    m.password = r.requiredText("password");
    m.conditionOfTheProduct = r.requiredText("conditionOfTheProduct");
    m.commentByTechnician = r.requiredText("commentByTechnician");
    m.estimatedCost = r.requiredText("estimatedCost");
    m.expectedDeliveryDate = r.requiredText("expectedDeliveryDate");
    m.advisor = r.requiredText("advisor");
    m.remarks = r.requiredText("remarks");
    m.preRepairCheckList = r.requiredText("preRepairCheckList");
    m.postRepairCheckList = r.requiredText("postRepairCheckList");
    m.technician = r.requiredText("technician");
    m.attachments = r.requiredText("attachments");
    return m;
}

boost::json::object RepairLabels::toJson() const
{
    codec::Writer w;
    w.add("repair", repair)
        .add("jobSheet", jobSheet)
        .add("problemReportedByCustomer", problemReportedByCustomer)
        .add("status", status)
        .add("serviceType", serviceType)
        .add("device", device)
        .add("deviceModel", deviceModel)
        .add("serialNumber", serialNumber)
        .add("password", password)
        .add("conditionOfTheProduct", conditionOfTheProduct)
        .add("commentByTechnician", commentByTechnician)
        .add("estimatedCost", estimatedCost)
        .add("expectedDeliveryDate", expectedDeliveryDate)
        .add("advisor", advisor)
        .add("remarks", remarks)
        .add("preRepairCheckList", preRepairCheckList)
        .add("postRepairCheckList", postRepairCheckList)
        .add("technician", technician)
        .add("attachments", attachments);
    return w.take();
}

FormFieldLines FormFieldLines::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    FormFieldLines m;
    m.additional = requiredList<CustomFieldWidgetModel>(r, "additional");
    m.general = requiredList<CustomFieldWidgetModel>(r, "general");
    return m;
}

boost::json::object FormFieldLines::toJson() const
{
    codec::Writer w;
    w.add("additional", additional).add("general", general);
    return w.take();
}

SpareParts SpareParts::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    SpareParts m;
    m.isApprovalRequired = r.flag("isApprovalRequired");
    m.defaultStatus = r.text("defaultStatus");
    return m;
}

boost::json::object SpareParts::toJson() const
{
    codec::Writer w;
    w.add("isApprovalRequired", isApprovalRequired).add("defaultStatus", defaultStatus);
    return w.take();
}

// Approval is the rule unless the business has switched it off explicitly.
QString sparePartStartStatus(const std::optional<SpareParts> &spareParts)
{
    if (!spareParts || spareParts->isApprovalRequired != false)
        return u"Requested"_s;
    return spareParts->defaultStatus.value_or(u"Used"_s);
}

BundleEntry BundleEntry::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    BundleEntry m;
    m.isEnabled = r.flag("isEnabled");
    return m;
}

boost::json::object BundleEntry::toJson() const
{
    codec::Writer w;
    w.add("isEnabled", isEnabled);
    return w.take();
}

RepairModuleSettings::Feature
RepairModuleSettings::Feature::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    Feature m;
    m.isEnabled = r.flag("isEnabled");
    m.isRequired = r.flag("isRequired");
    return m;
}

boost::json::object RepairModuleSettings::Feature::toJson() const
{
    codec::Writer w;
    w.add("isEnabled", isEnabled).add("isRequired", isRequired);
    return w.take();
}

const RepairModuleSettings::Feature *RepairModuleSettings::FeatureMap::find(QStringView key) const
{
    const auto it = std::find_if(m_entries.cbegin(), m_entries.cend(),
                                 [&](const Entry &e) { return e.first == key; });
    return it == m_entries.cend() ? nullptr : &it->second;
}

RepairModuleSettings::Feature &RepairModuleSettings::FeatureMap::operator[](const QString &key)
{
    for (Entry &e : m_entries) {
        if (e.first == key)
            return e.second;
    }
    m_entries.append({key, Feature()});
    return m_entries.last().second;
}

bool RepairModuleSettings::isFeatureEnabled(QStringView key) const
{
    const Feature *feature = features.find(key);
    return feature && feature->isEnabled == true;
}

namespace {

RepairModuleSettings::FeatureMap readFeatures(const codec::Reader &r)
{
    const std::optional<boost::json::object> object = r.object("features");
    if (!object)
        throw codec::ReadError(u"features"_s, u"required but absent or null"_s);
    RepairModuleSettings::FeatureMap features;
    for (const auto &entry : *object) {
        const QString key = QString::fromUtf8(entry.key().data(), qsizetype(entry.key().size()));
        if (!entry.value().is_object())
            throw codec::ReadError(u"features."_s + key, u"expected an object"_s);
        try {
            features[key] = RepairModuleSettings::Feature::fromJson(entry.value().get_object());
        } catch (const codec::ReadError &e) {
            throw e.nestedIn(u"features."_s + key);
        }
    }
    return features;
}

boost::json::object writeFeatures(const RepairModuleSettings::FeatureMap &features)
{
    boost::json::object out;
    for (const auto &[key, feature] : features.entries())
        out[codec::toJsonString(key)] = feature.toJson();
    return out;
}

} // namespace

RepairModuleSettings RepairModuleSettings::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    RepairModuleSettings m;
    m.defaultStatus = r.text("defaultStatus");
    m.labels = r.record<RepairLabels>("labels");
    m.formFieldLines = r.requiredRecord<FormFieldLines>("formFieldLines");
    m.features = readFeatures(r);
    m.spareParts = r.record<SpareParts>("spareParts");
    m.bundleEntry = r.record<BundleEntry>("bundleEntry");
    return m;
}

boost::json::object RepairModuleSettings::toJson() const
{
    codec::Writer w;
    w.add("defaultStatus", defaultStatus).add("labels", labels);
    writeSection(w, "formFieldLines", formFieldLines);
    w.add("spareParts", spareParts)
        .add("bundleEntry", bundleEntry)
        .add("features", std::optional<boost::json::object>(writeFeatures(features)));
    return w.take();
}

CRMModuleSettings CRMModuleSettings::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    CRMModuleSettings m;
    m.contactFormLines = r.record<FormFieldLines>("contactFormLines");
    m.companyFormLines = r.record<FormFieldLines>("companyFormLines");
    m.leadSources = r.listOrEmpty<LeadSourceModel>("leadSources");
    return m;
}

boost::json::object CRMModuleSettings::toJson() const
{
    codec::Writer w;
    w.add("contactFormLines", contactFormLines)
        .add("companyFormLines", companyFormLines)
        .add("leadSources", leadSources);
    return w.take();
}

InventorySettings InventorySettings::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    InventorySettings m;
    m.isPriceGroupEnabled = r.flag("isPriceGroupEnabled").value_or(false);
    m.isStrictBatchingEnabled = r.flag("isStrictBatchingEnabled").value_or(false);
    m.isProductImageEnabled = r.flag("isProductImageEnabled").value_or(false);
    m.isMrpDisabled = r.flag("isMrpDisabled").value_or(false);
    m.isStockTransferEnabled = r.flag("isStockTransferEnabled").value_or(false);
    return m;
}

boost::json::object InventorySettings::toJson() const
{
    codec::Writer w;
    w.add("isPriceGroupEnabled", std::optional(isPriceGroupEnabled))
        .add("isStrictBatchingEnabled", std::optional(isStrictBatchingEnabled))
        .add("isProductImageEnabled", std::optional(isProductImageEnabled))
        .add("isMrpDisabled", std::optional(isMrpDisabled))
        .add("isStockTransferEnabled", std::optional(isStockTransferEnabled));
    return w.take();
}

VoucherSettings VoucherSettings::fromJson(const boost::json::object &)
{
    return {};
}

boost::json::object VoucherSettings::toJson() const
{
    return {};
}

GeneralSettings GeneralSettings::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    GeneralSettings m;
    m.isArabicEnabled = r.flag("isArabicEnabled").value_or(false);
    m.upiId = r.text("upiId");
    m.decimalPoints = r.whole("decimalPoints").value_or(2);
    m.defaultCountryCode = r.text("defaultCountryCode").value_or(u"91"_s);
    m.isMPINEnabled = r.flag("isMPINEnabled").value_or(false);
    m.isPlaygroundEnabled = r.flag("isPlaygroundEnabled").value_or(false);
    return m;
}

boost::json::object GeneralSettings::toJson() const
{
    codec::Writer w;
    w.add("isArabicEnabled", std::optional(isArabicEnabled))
        .add("upiId", upiId)
        .add("decimalPoints", std::optional(decimalPoints))
        .add("defaultCountryCode", defaultCountryCode)
        .add("isMPINEnabled", std::optional(isMPINEnabled))
        .add("isPlaygroundEnabled", std::optional(isPlaygroundEnabled));
    return w.take();
}

BarcodeLabelSettings BarcodeLabelSettings::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    BarcodeLabelSettings m;
    m.itemCostSecretCode = r.text("itemCostSecretCode");
    return m;
}

boost::json::object BarcodeLabelSettings::toJson() const
{
    codec::Writer w;
    w.add("itemCostSecretCode", itemCostSecretCode);
    return w.take();
}

PurchaseSettings PurchaseSettings::fromJson(const boost::json::object &)
{
    return {};
}

boost::json::object PurchaseSettings::toJson() const
{
    return {};
}

TaxSettings TaxSettings::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    TaxSettings m;
    m.isTaxFirstEnabled = r.flag("isTaxFirstEnabled").value_or(false);
    m.isVATEnabled = r.flag("isVATEnabled").value_or(false);
    m.isGSTEnabled = r.flag("isGSTEnabled").value_or(false);
    return m;
}

boost::json::object TaxSettings::toJson() const
{
    // GST goes out before VAT although the record declares VAT first.
    codec::Writer w;
    w.add("isTaxFirstEnabled", std::optional(isTaxFirstEnabled))
        .add("isGSTEnabled", std::optional(isGSTEnabled))
        .add("isVATEnabled", std::optional(isVATEnabled));
    return w.take();
}

AccountingSettings AccountingSettings::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    AccountingSettings m;
    m.isCostCenterEnabled = r.flag("isCostCenterEnabled").value_or(false);
    m.isZOZEnabled = r.flag("isZOZEnabled").value_or(true);
    m.isAccountGroupEnabled = r.flag("isAccountGroupEnabled").value_or(false);
    return m;
}

boost::json::object AccountingSettings::toJson() const
{
    codec::Writer w;
    w.add("isCostCenterEnabled", std::optional(isCostCenterEnabled))
        .add("isZOZEnabled", std::optional(isZOZEnabled))
        .add("isAccountGroupEnabled", std::optional(isAccountGroupEnabled));
    return w.take();
}

WhatsAppSettings WhatsAppSettings::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    WhatsAppSettings m;
    m.isLocalAppEnabled = r.flag("isLocalAppEnabled").value_or(false);
    m.isCloudApiEnabled = r.flag("isCloudApiEnabled").value_or(false);
    m.isBotEnabled = r.flag("isBotEnabled").value_or(false);
    m.autoAttachInvoice = r.flag("autoAttachInvoice").value_or(false);
    m.invoiceDocType = r.text("invoiceDocType").value_or(u"pdf"_s);
    m.template_ = r.text("template");
    return m;
}

boost::json::object WhatsAppSettings::toJson() const
{
    codec::Writer w;
    w.add("isLocalAppEnabled", std::optional(isLocalAppEnabled))
        .add("isCloudApiEnabled", std::optional(isCloudApiEnabled))
        .add("isBotEnabled", std::optional(isBotEnabled))
        .add("autoAttachInvoice", std::optional(autoAttachInvoice))
        .add("invoiceDocType", invoiceDocType)
        .add("template", template_);
    return w.take();
}

NotificationSettings NotificationSettings::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    NotificationSettings m;
    m.whatsApp = readSection<WhatsAppSettings>(r, "whatsApp");
    return m;
}

boost::json::object NotificationSettings::toJson() const
{
    codec::Writer w;
    writeSection(w, "whatsApp", whatsApp);
    return w.take();
}

BusinessSettings::PosSettings
BusinessSettings::PosSettings::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    PosSettings m;
    m.setMrpAsMainPrice = r.flag("setMrpAsMainPrice").value_or(false);
    m.isSalePersonEnabled = r.flag("isSalePersonEnabled").value_or(false);
    m.isLineWiseStaffEnabled = r.flag("isLineWiseStaffEnabled").value_or(false);
    return m;
}

boost::json::object BusinessSettings::PosSettings::toJson() const
{
    codec::Writer w;
    w.add("setMrpAsMainPrice", std::optional(setMrpAsMainPrice))
        .add("isSalePersonEnabled", std::optional(isSalePersonEnabled))
        .add("isLineWiseStaffEnabled", std::optional(isLineWiseStaffEnabled));
    return w.take();
}

BusinessSettings BusinessSettings::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    BusinessSettings m;
    m.repairModuleSettings = r.requiredRecord<RepairModuleSettings>("repairModuleSettings");
    m.crmModuleSettings = readSection<CRMModuleSettings>(r, "crmModuleSettings");
    m.inventorySettings = readSection<InventorySettings>(r, "inventorySettings");
    // The voucher and purchase sections are not used by this client: whatever the server
    // holds there is ignored and sent back as {}.
    m.generalSettings = readSection<GeneralSettings>(r, "generalSettings");
    m.barcodeLableSettings = readSection<BarcodeLabelSettings>(r, "barcodeLableSettings");
    m.posSettings = readSection<PosSettings>(r, "posSettings");
    m.taxSettings = readSection<TaxSettings>(r, "taxSettings");
    m.accountingSettings = readSection<AccountingSettings>(r, "accountingSettings");
    m.notificationSettings = readSection<NotificationSettings>(r, "notificationSettings");
    return m;
}

boost::json::object BusinessSettings::toJson() const
{
    codec::Writer w;
    writeSection(w, "repairModuleSettings", repairModuleSettings);
    writeSection(w, "crmModuleSettings", crmModuleSettings);
    writeSection(w, "inventorySettings", inventorySettings);
    writeSection(w, "voucherSettings", voucherSettings);
    writeSection(w, "generalSettings", generalSettings);
    writeSection(w, "barcodeLableSettings", barcodeLableSettings);
    writeSection(w, "posSettings", posSettings);
    writeSection(w, "purchaseSettings", purchaseSettings);
    writeSection(w, "taxSettings", taxSettings);
    writeSection(w, "accountingSettings", accountingSettings);
    writeSection(w, "notificationSettings", notificationSettings);
    return w.take();
}
