#pragma once

// What the session announces on the event hub (app/core/event_hub.h). Features subscribe when
// they register, so the session never names the controllers that follow it.

#include "app/data/models/financial_year_model.h"
#include "app/data/models/location_model.h"

#include <QString>

// The session's services were started for a signed-in user ("businessUser" or "portalUser").
struct SignedInEvent
{
    QString userType;
};

// The user signed out; the session is reset.
struct SignedOutEvent
{};

// The session ended to sign in to another business (a playground one when `playground`).
struct BusinessSwitchedEvent
{
    QString businessId;
    bool playground = false;
};

// The session ended to sign in again in another financial year.
struct YearSwitchedEvent
{
    FinancialYearModel year;
};

// The current location changed (announced even when the same one is chosen again, so every
// view refreshes).
struct LocationSwitchedEvent
{
    LocationModel location;
};
