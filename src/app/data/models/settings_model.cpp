#include "app/data/models/settings_model.h"

#include "app/data/json/record_text.h"

CODEC_RECORD_DEFINE(SettingsModel::PosSettings);
CODEC_RECORD_DEFINE(SettingsModel::Printer);
CODEC_RECORD_DEFINE(SettingsModel::Production);
CODEC_RECORD_DEFINE(SettingsModel::WhatsApp);
CODEC_RECORD_DEFINE(SettingsModel::Sms);
CODEC_RECORD_DEFINE(SettingsModel::Notification);
CODEC_RECORD_DEFINE(SettingsModel::RepairNotification);
CODEC_RECORD_DEFINE(SettingsModel::Repair);
CODEC_RECORD_DEFINE(SettingsModel);

SettingsModel settingsModelFromJson(std::string_view text)
{
    return codec::read<SettingsModel>(codec::parseObject(text));
}

std::string settingsModelToJson(const SettingsModel &settings)
{
    return codec::encodeRecord(settings);
}
