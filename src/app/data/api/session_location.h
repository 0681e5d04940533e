#pragma once

#include <QList>
#include <QString>

#include <functional>

// What the session lends the data layer, which may not include it: the `_id` of the selected
// location, which several searches send as `location`, and the permission check of the calls
// that ask a right before they send anything. The session installs the sources when it starts;
// without one there is no selected location (the empty text) and no right is held.
namespace api {

QString selectedLocationId();
void setSelectedLocationSource(std::function<QString()> source);

// True when the signed-in user holds any of `names` (an administrator holds every one).
bool sessionPermits(const QList<QString> &names);
void setPermissionSource(std::function<bool(const QList<QString> &)> source);

} // namespace api
