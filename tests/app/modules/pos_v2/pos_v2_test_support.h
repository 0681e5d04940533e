#pragma once

// What the POS tests share: a session that sells at location "L1".

#include "app/data/models/location_model.h"
#include "support/session_fixture.h"

namespace pos_v2_test {

// Starts the fake server, seeds the session and selects location "L1"; false when the server
// does not start.
inline bool startSelling(SessionFixture &fixture)
{
    if (!fixture.start())
        return false;
    fixture.seed();
    LocationModel here;
    here.id = QStringLiteral("L1");
    fixture.session().selectedLocation = here;
    return true;
}

} // namespace pos_v2_test
