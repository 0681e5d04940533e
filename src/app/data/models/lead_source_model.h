#pragma once

#include <QString>

#include <boost/json.hpp>

#include <optional>

// A lead source of the CRM, carried whole in the CRM settings section.
class LeadSourceModel
{
public:
    std::optional<QString> id;
    std::optional<QString> title;
    std::optional<QString> description;
    std::optional<QString> logo;

    static LeadSourceModel fromJson(const boost::json::object &json);
    boost::json::object toJson() const;
    friend bool operator==(const LeadSourceModel &, const LeadSourceModel &) = default;
};
