#include "app/data/models/business_settings.h"

#include <algorithm>

using namespace Qt::StringLiterals;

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

RepairModuleSettings::FeatureMap
RepairModuleSettings::FeatureMap::fromJson(const boost::json::object &json)
{
    FeatureMap features;
    for (const auto &entry : json) {
        const QString key = codec::rules::keyName({entry.key().data(), entry.key().size()});
        if (!entry.value().is_object())
            throw codec::ReadError(key, u"expected an object"_s);
        try {
            features[key] = codec::read<Feature>(entry.value().get_object());
        } catch (const codec::ReadError &e) {
            throw e.nestedIn(key);
        }
    }
    return features;
}

boost::json::object RepairModuleSettings::FeatureMap::toJson() const
{
    boost::json::object out;
    for (const auto &[key, feature] : m_entries)
        out[codec::toJsonString(key)] = codec::write(feature);
    return out;
}

bool RepairModuleSettings::isFeatureEnabled(QStringView key) const
{
    const Feature *feature = features.find(key);
    return feature && feature->isEnabled == true;
}

CODEC_RECORD_DEFINE(RepairLabels);
CODEC_RECORD_DEFINE(FormFieldLines);
CODEC_RECORD_DEFINE(SpareParts);
CODEC_RECORD_DEFINE(BundleEntry);
CODEC_RECORD_DEFINE(RepairModuleSettings::Feature);
CODEC_RECORD_DEFINE(RepairModuleSettings);
CODEC_RECORD_DEFINE(CRMModuleSettings);
CODEC_RECORD_DEFINE(InventorySettings);
CODEC_RECORD_DEFINE(VoucherSettings);
CODEC_RECORD_DEFINE(GeneralSettings);
CODEC_RECORD_DEFINE(BarcodeLabelSettings);
CODEC_RECORD_DEFINE(PurchaseSettings);
CODEC_RECORD_DEFINE(TaxSettings);
CODEC_RECORD_DEFINE(AccountingSettings);
CODEC_RECORD_DEFINE(WhatsAppSettings);
CODEC_RECORD_DEFINE(NotificationSettings);
CODEC_RECORD_DEFINE(BusinessSettings::PosSettings);
CODEC_RECORD_DEFINE(BusinessSettings);
