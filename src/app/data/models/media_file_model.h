#pragma once

#include "app/data/json/codec.h"

// A stored file as the server lists it (the attachments of an employee, for one). Unlike
// MediaModel, `createdAt` stays the text the server sent.
struct MediaFileModel
{
    std::optional<QString> name;
    std::optional<QString> path;
    std::optional<QString> memeType; // the server spells the key this way
    std::optional<QString> business;
    std::optional<QString> id;
    std::optional<QString> createdAt;

    template<typename M = MediaFileModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("name", &M::name), field("path", &M::path),
                             field("memeType", &M::memeType), field("business", &M::business),
                             field("_id", &M::id), field("createdAt", &M::createdAt));
    }
    CODEC_RECORD(MediaFileModel);
};
