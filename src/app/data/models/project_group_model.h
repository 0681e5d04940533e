#pragma once

#include "app/data/json/codec.h"

// A project group, a node of the tree of groups. The server spells the parent's key "parant".
struct ProjectGroupModel
{
    std::optional<QString> business;
    std::optional<QString> name;
    std::optional<QString> description;
    std::optional<bool> isChild; // has a parent
    codec::Box<ProjectGroupModel> parant;
    std::optional<QString> id;
    std::optional<DateTimeValue> createdAt;
    std::optional<DateTimeValue> updatedAt;

    template<typename M = ProjectGroupModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("business", &M::business), field("name", &M::name),
                             field("description", &M::description), field("isChild", &M::isChild),
                             field("parant", &M::parant), field("_id", &M::id),
                             field("createdAt", &M::createdAt), field("updatedAt", &M::updatedAt));
    }
    CODEC_RECORD(ProjectGroupModel);
};

QList<ProjectGroupModel> projectGroupModelFromJson(std::string_view text);
