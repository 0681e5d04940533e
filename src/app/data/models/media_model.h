#pragma once

#include "app/data/json/codec.h"

// A file uploaded to the server: pictures, attachments, voice notes.
struct MediaModel
{
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> path; // where the server keeps the file
    // The file's media type; the server spells the key this way.
    std::optional<QString> memeType;
    std::optional<QString> business;
    std::optional<QString> extension;
    std::optional<QString> originalName;
    std::optional<double> fileSize;
    std::optional<double> duration; // length of a recording
    std::optional<DateTimeValue> createdAt;
    std::optional<DateTimeValue> updatedAt;
    std::optional<qint64> v; // "__v"

    template<typename M = MediaModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("name", &M::name), field("path", &M::path),
                             field("memeType", &M::memeType), field("business", &M::business),
                             field("extension", &M::extension),
                             field("originalName", &M::originalName),
                             field("fileSize", &M::fileSize), field("_id", &M::id),
                             field("createdAt", &M::createdAt), field("updatedAt", &M::updatedAt),
                             field("__v", &M::v), field("duration", &M::duration));
    }
    CODEC_RECORD(MediaModel);
};
