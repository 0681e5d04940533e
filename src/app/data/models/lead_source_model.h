#pragma once

#include "app/data/json/codec.h"

// A lead source of the CRM, carried whole in the CRM settings section.
class LeadSourceModel
{
public:
    std::optional<QString> id;
    std::optional<QString> title;
    std::optional<QString> description;
    std::optional<QString> logo;

    template<typename M = LeadSourceModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("_id", &M::id), field("title", &M::title),
                             field("description", &M::description), field("logo", &M::logo));
    }
    CODEC_RECORD(LeadSourceModel);
};

QList<LeadSourceModel> leadSourceModelsFromJson(std::string_view text);
