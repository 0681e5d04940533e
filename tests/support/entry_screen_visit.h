#pragma once

// What a screen test of an entry screen stands on: a signed-in session seeded as the test's area
// needs it, the inventory's look-ups answered by the test, and a shown, active window whose page
// stack holds the list the screen is opened from.

#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "support/product_lookup_fake.h"
#include "support/session_fixture.h"

#include <QApplication>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTest>

#include <functional>
#include <memory>

namespace entry_screen {

struct Visit
{
    std::unique_ptr<SessionFixture> session = std::make_unique<SessionFixture>();
    product_lookup::FakeLookup lookup;
    std::shared_ptr<void> provided;
    std::unique_ptr<AppNavigator> navigator;

    // Seeds the session with `seed` (false: the server did not start), shows the window and opens
    // `under`; false when something does not start.
    bool start(const std::function<bool(SessionFixture &)> &seed, QStringView under)
    {
        if (!seed(*session))
            return false;
        provided = product_lookup::provideLookup(&lookup);
        navigator = std::make_unique<AppNavigator>();
        AppPages::install(*navigator);
        navigator->show();
        if (!QTest::qWaitForWindowExposed(navigator.get()))
            return false;
        activate();
        PageStack::push(under);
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
    // The window at `size` (the large layouts at 1366x768); false when its width does not follow
    // (the width is what picks a layout).
    bool resize(QSize size = {1366, 768})
    {
        navigator->resize(size);
        return QTest::qWaitFor([&] { return navigator->width() == size.width(); });
    }
    // The queries sent to `path` so far, in their order.
    QStringList queries(const QString &method, const QString &path) const
    {
        QStringList sent;
        for (const FakeServer::Request &r : session->requestsTo(method, path))
            sent.append(r.rawQuery);
        return sent;
    }
    ~Visit()
    {
        navigator.reset();
        provided.reset();
        session.reset();
    }
};

} // namespace entry_screen
