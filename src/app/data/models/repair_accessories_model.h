#pragma once

#include "app/data/json/codec.h"
#include "app/data/models/repair_device_model.h"

// An accessory that may come with a device; its serial number is noted at intake when
// `isSnRequired`.
struct RepairAccessoriesModel
{
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<bool> isSnRequired;
    std::optional<bool> isActive;
    QList<RepairDeviceModel> devices; // the device types it applies to

    template<typename M = RepairAccessoriesModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("_id", &M::id), field("name", &M::name), field("isSnRequired", &M::isSnRequired),
            field("isActive", &M::isActive), field("devices", &M::devices, codec::emptyWhenAbsent));
    }
    CODEC_RECORD(RepairAccessoriesModel);
};

QList<RepairAccessoriesModel> repairAccessoriesModelsFromJson(std::string_view text);
