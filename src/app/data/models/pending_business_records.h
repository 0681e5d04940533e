#pragma once

// Stand-ins for records of the business-records feature that is not built yet: the live
// updates and the shared service calls already read and hand on these records under their
// final names. Each stand-in reads only the members its present callers use and keeps the
// whole object it was read from, so nothing is lost on the way through; toJson() gives that
// object back. Keeping the whole object, and ids that arrive either populated or bare, are
// beyond what a field table says, so these keep hand-written readers. The feature replaces each
// stand-in with the real record (and removes it from here) when it lands.

#include <QList>
#include <QString>

#include <boost/json/object.hpp>

#include <optional>
#include <string_view>

// The all-in-one ledger item that the global search answers with.
struct LedgerAioItemModel
{
    boost::json::object raw;

    static LedgerAioItemModel fromJson(const boost::json::object &json);
    boost::json::object toJson() const { return raw; }

    bool operator==(const LedgerAioItemModel &) const = default;
};
