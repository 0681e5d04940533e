#pragma once

#include "app/data/json/codec.h"

// A node of the tree of account groups. The server spells the parent's key "parant"; each
// level holds its own parent, to any depth.
struct AccountGroupModel
{
    std::optional<QString> business;
    std::optional<QString> name;
    std::optional<QString> description;
    std::optional<bool> isChild; // has a parent
    codec::Box<AccountGroupModel> parant;
    std::optional<QString> id;
    std::optional<DateTimeValue> createdAt;
    std::optional<DateTimeValue> updatedAt;

    template<typename M = AccountGroupModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("business", &M::business), field("name", &M::name),
                             field("description", &M::description), field("isChild", &M::isChild),
                             field("parant", &M::parant), field("_id", &M::id),
                             field("createdAt", &M::createdAt), field("updatedAt", &M::updatedAt));
    }
    CODEC_RECORD(AccountGroupModel);
};

// Reads a list, although the name is singular.
QList<AccountGroupModel> accountGroupModelFromJson(std::string_view text);
