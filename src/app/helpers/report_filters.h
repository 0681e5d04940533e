#pragma once

#include "app/data/models/location_model.h"
#include "app/data/models/multi_select_item.h"

#include <QList>
#include <QString>

// The location choices of the report filters: key the location's name, value its id.
namespace report_filters {

MultiSelectItem locationItem(const LocationModel &location);
// The session's selected location alone (none without a session).
QList<MultiSelectItem> selectedLocation();
// The signed-in user's own locations, in their order; none when the user has none.
QList<MultiSelectItem> userLocations();
// The chosen ids joined by ",", as the reports read them.
QString joinedIds(const QList<MultiSelectItem> &items);

} // namespace report_filters
