#pragma once

#include "app/data/json/codec.h"

// One choice of a multi-select picker or filter. Items are made in code, never read.
struct MultiSelectItem
{
    QString key;              // the label shown
    boost::json::value value; // what the choice stands for, as a rule a record id

    template<typename M = MultiSelectItem>
    static constexpr auto fields()
    {
        return codec::fields(codec::field("key", &M::key), codec::field("value", &M::value));
    }
    boost::json::object toJson() const { return codec::write(*this); }
    bool operator==(const MultiSelectItem &) const = default;
};
