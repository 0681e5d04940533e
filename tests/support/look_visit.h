#pragma once

// What a look test of whole pages stands on: a signed-in shop in the built-in theme, light or
// dark, the window at one of the look's sizes with a page of the stack open, and the picture of
// what it shows named after the page, the mode and the size.

#include "app/widgets/look_test_support.h"
#include "support/entry_screen_visit.h"
#include "support/shop_session.h"

#include <QSize>
#include <QString>
#include <QStringView>
#include <QTest>

#include <functional>
#include <memory>

namespace look_visit {

// `visit` made anew over `route`; `seed` adds the test's own replies and session state. False
// when something does not start or the window does not take the size.
inline bool open(std::unique_ptr<entry_screen::Visit> &visit, QStringView route, bool dark,
                 QSize size, const std::function<void(SessionFixture &)> &seed)
{
    visit = std::make_unique<entry_screen::Visit>();
    if (!visit->start(
            [&](SessionFixture &fixture) {
                if (!shop_session::start(fixture))
                    return false;
                SessionFixture::useTheme(1, dark);
                seed(fixture);
                return true;
            },
            route))
        return false;
    visit->navigator->resize(size);
    return QTest::qWaitFor([&] { return visit->navigator->size() == size; });
}

// `what`'s picture once the last changes are painted, named after the page, the mode and the
// window's size.
inline void picture(QWidget *what, const QString &name, bool dark, QSize size)
{
    QTest::qWait(150);
    look_test::saveScreenshot(
        what, QStringLiteral("%1_%2_%3x%4")
                  .arg(name, dark ? QStringLiteral("dark") : QStringLiteral("light"))
                  .arg(size.width())
                  .arg(size.height()));
}

// The window's picture (or `what`'s) once the last changes are painted.
inline void picture(const entry_screen::Visit &visit, const QString &name, bool dark, QSize size,
                    QWidget *what = nullptr)
{
    picture(what ? what : visit.navigator.get(), name, dark, size);
}

} // namespace look_visit
