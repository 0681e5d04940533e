#pragma once

#include "app/data/json/codec.h"

// A named checklist: the lines gone through when a device is taken in and the quality check
// after the repair. Both lists are always present.
struct RepairCheckListModel
{
    std::optional<QString> id;
    std::optional<QString> name;
    QList<QString> checkLines;
    QList<QString> qualityCheckLines;

    template<typename M = RepairCheckListModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("_id", &M::id), field("name", &M::name),
            field("checkLines", &M::checkLines, codec::emptyWhenAbsent),
            field("qualityCheckLines", &M::qualityCheckLines, codec::emptyWhenAbsent));
    }
    CODEC_RECORD(RepairCheckListModel);
};

QList<RepairCheckListModel> repairCheckListModelsFromJson(std::string_view text);
