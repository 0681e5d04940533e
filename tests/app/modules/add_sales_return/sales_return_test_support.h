#pragma once

// What the sales return's tests share: a session that sells at "Main Shop" (L1) with GST on, the
// inventory's look-ups answered by the test itself (in the order the test chooses), and the
// products and batches the cases return.

#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "support/product_lookup_double.h"
#include "support/session_fixture.h"
#include "support/shop_session.h"

#include <QApplication>
#include <QTest>

#include <memory>

namespace sales_return_test {

// Starts the fake server and seeds a session at L1 with the business's tax regime; false when
// the server does not start.
inline bool startReturning(SessionFixture &fixture, bool gst = true, bool vat = false)
{
    return shop_session::start(fixture, gst, vat);
}

using lookup_double::FakeLookup;
using lookup_double::product;
using lookup_double::provideLookup;

// What a screen test of the return stands on: the session at L1, the look-ups above and a shown,
// active window whose page stack holds "/sales", over which the test opens the route.
struct ScreenVisit
{
    std::unique_ptr<SessionFixture> session = std::make_unique<SessionFixture>();
    FakeLookup lookup;
    std::shared_ptr<void> provided;
    std::unique_ptr<AppNavigator> navigator;

    // False when the server or the window does not start.
    bool start()
    {
        if (!startReturning(*session))
            return false;
        provided = provideLookup(&lookup);
        navigator = std::make_unique<AppNavigator>();
        AppPages::install(*navigator);
        navigator->show();
        if (!QTest::qWaitForWindowExposed(navigator.get()))
            return false;
        activate();
        PageStack::push(routes::sales);
        session->toasts().clear();
        return true;
    }
    // A toast is a window of its own and takes the activation: the screen's keys need their
    // window active again.
    void activate()
    {
        QApplication::setActiveWindow(navigator.get());
        (void)QTest::qWaitForWindowActive(navigator.get());
    }
    ~ScreenVisit()
    {
        navigator.reset();
        provided.reset();
        session.reset();
    }
};

} // namespace sales_return_test
