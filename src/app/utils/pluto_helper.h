#pragma once

#include <QList>
#include <QVariantMap>

// Whether two lists of filter conditions (maps from a field to the list of its values) hold the
// same conditions: equal lengths, and map by map the same keys with lists equal element by
// element; the order of a map's keys does not count. Throws std::invalid_argument when a value
// under a key both maps hold is not a list.
bool areListsDeepEqual(const QList<QVariantMap> &first, const QList<QVariantMap> &second);
