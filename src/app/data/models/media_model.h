#pragma once

#include "app/data/json/date_time_value.h"

#include <QString>

#include <boost/json/object.hpp>

#include <optional>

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

    static MediaModel fromJson(const boost::json::object &json);
    boost::json::object toJson() const;

    bool operator==(const MediaModel &) const = default;
};
