#pragma once

#include "app/data/json/codec.h"

// A project stage: a named step that stage groups and projects point to.
struct ProjectStageModel
{
    std::optional<QString> name;
    std::optional<QString> id;
    std::optional<QString> addedBy; // the user's id, never a nested user
    std::optional<QString> description;

    template<typename M = ProjectStageModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("_id", &M::id), field("name", &M::name),
                             field("addedBy", &M::addedBy), field("description", &M::description));
    }
    CODEC_RECORD(ProjectStageModel);
};

QList<ProjectStageModel> projectStageModelFromJson(std::string_view text);
