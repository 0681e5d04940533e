#pragma once

#include "app/data/json/codec.h"

// A department of the staff; `icon` names one of "support", "dev", "design", "sale".
struct HrmDepartmentModel
{
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> description;
    std::optional<QString> icon;

    template<typename M = HrmDepartmentModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("_id", &M::id), field("name", &M::name),
                             field("description", &M::description), field("icon", &M::icon));
    }
    CODEC_RECORD(HrmDepartmentModel);
};

// Reads a list, although the name is singular.
QList<HrmDepartmentModel> hrmDepartmentModelFromJson(std::string_view text);
