#pragma once

#include "app/data/models/location_model.h"

#include <QList>
#include <QString>

#include <optional>

// Questions about the signed-in business's locations, answered from the session controller.

// The location's name; "N/A" when no location of the session has the id or it has no name.
QString getLocationNameFromId(const QString &id);
// The session's location with the id.
std::optional<LocationModel> getLocationFromId(const QString &id);
// The locations whose inventory the signed-in user may see: all of them for an administrator,
// else those of the user's role, in the role's order (ids of no session location skipped).
QList<LocationModel> getUserInventoryLocations();
// Makes `location` the current one; the accounts' location filter, their balances, the payment
// accounts and the voucher numbering follow it (reloads started, not awaited).
void switchLocationHelper(const LocationModel &location);
