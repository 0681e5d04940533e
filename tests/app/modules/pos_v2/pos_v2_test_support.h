#pragma once

// What the POS tests share: a session that sells at location "L1", and the active window the
// dialogs of a case open over.

#include "app/data/models/location_model.h"
#include "support/session_fixture.h"

#include <QTest>
#include <QWidget>

#include <memory>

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

// A window of the counter's size, shown and active (dialogs size themselves from the active
// window); null when it never became active.
inline std::unique_ptr<QWidget> activeWindow(QSize size = {1366, 768})
{
    auto window = std::make_unique<QWidget>();
    window->resize(size);
    window->show();
    if (!QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    return window;
}

} // namespace pos_v2_test
