#pragma once

#include <QString>

#include <boost/json/object.hpp>

#include <optional>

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

    static MediaFileModel fromJson(const boost::json::object &json);
    boost::json::object toJson() const;

    bool operator==(const MediaFileModel &) const = default;
};
