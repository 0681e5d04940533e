#pragma once

// The device masters of the repair module: the kinds of device repaired and their models.

#include "app/data/json/codec.h"
#include "app/data/models/brand_model.h"
#include "app/data/models/repair_check_list_model.h"

// A device type of the business ("Mobile", "Car", ...).
struct RepairDeviceModel
{
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> description;
    std::optional<QString> type;
    std::optional<QString> business;
    std::optional<DateTimeValue> createdAt;
    std::optional<DateTimeValue> updatedAt;

    template<typename M = RepairDeviceModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("_id", &M::id), field("name", &M::name),
                             field("description", &M::description), field("type", &M::type),
                             field("business", &M::business), field("createdAt", &M::createdAt),
                             field("updatedAt", &M::updatedAt));
    }
    CODEC_RECORD(RepairDeviceModel);
};

// A model of a device, with the checklist master its job sheets take their lists from. The
// nested records must arrive expanded: an id text in their place fails the read.
struct RepairDeviceModelModel
{
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> description;
    std::optional<BrandModel> brand;
    std::optional<QString> business;
    std::optional<RepairDeviceModel> device;
    std::optional<RepairCheckListModel> checkList;
    std::optional<DateTimeValue> createdAt;
    std::optional<DateTimeValue> updatedAt;

    template<typename M = RepairDeviceModelModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("_id", &M::id), field("name", &M::name),
                             field("description", &M::description), field("brand", &M::brand),
                             field("business", &M::business), field("device", &M::device),
                             field("checkList", &M::checkList), field("createdAt", &M::createdAt),
                             field("updatedAt", &M::updatedAt));
    }
    CODEC_RECORD(RepairDeviceModelModel);
};

QList<RepairDeviceModelModel> repairDeviceModelModelsFromJson(std::string_view text);

QList<RepairDeviceModel> repairDeviceModelsFromJson(std::string_view text);
