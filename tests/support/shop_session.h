#pragma once

// A signed-in session that sells at "Main Shop" (L1, rupees, two decimals) under the business's
// tax regime: what the selling screens' tests stand on.

#include "support/session_fixture.h"

namespace shop_session {

// Starts the fake server and seeds the session; false when the server does not start.
inline bool start(SessionFixture &fixture, bool gst = true, bool vat = false)
{
    if (!fixture.start())
        return false;
    fixture.seed();
    LocationModel here;
    here.id = QStringLiteral("L1");
    here.name = QStringLiteral("Main Shop");
    CurrencyModel rupee;
    rupee.symbol = QStringLiteral("₹");
    here.currency = rupee;
    fixture.session().selectedLocation = here;
    fixture.session().businessSettings.update([&](BusinessSettings &settings) {
        settings.taxSettings.isGSTEnabled = gst;
        settings.taxSettings.isVATEnabled = vat;
        settings.generalSettings.decimalPoints = 2;
    });
    return true;
}

} // namespace shop_session
