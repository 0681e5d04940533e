#pragma once

#include <QString>

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

// One choice of a multi-select picker or filter. Items are made in code, never read.
struct MultiSelectItem
{
    QString key;              // the label shown
    boost::json::value value; // what the choice stands for, as a rule a record id

    boost::json::object toJson() const;

    bool operator==(const MultiSelectItem &) const = default;
};
