#pragma once

#include <QString>

#include <functional>

// The `_id` of the session's selected location, which several searches send as `location`. The
// session installs the source when it starts; without one (or without a selected location) it
// is the empty text.
namespace api {

QString selectedLocationId();
void setSelectedLocationSource(std::function<QString()> source);

} // namespace api
