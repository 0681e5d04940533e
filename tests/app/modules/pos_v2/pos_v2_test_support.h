#pragma once

// What the POS tests share: a session that sells at location "L1", and the active window the
// dialogs of a case open over.

#include "app/data/models/location_model.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/day_register_store.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/media_test_doubles.h"
#include "support/session_fixture.h"

#include <QApplication>
#include <QPointer>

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

// The till's register open at the location, as a new bill needs it.
inline void openRegister()
{
    DayRegisterModel day;
    day.id = QStringLiteral("R1");
    DayRegisterStore::instance()->dayRegister = day;
}

// The device's POS layout (1, 2 or 3) in the session's local settings.
inline void setPosLayout(SessionFixture &fixture, qint64 layout)
{
    SettingsModel settings = fixture.session().settings();
    SettingsModel::PosSettings pos;
    pos.posLayout = layout;
    settings.posSettings = pos;
    fixture.session().settings = settings;
}

// The window's page stack shown at `size` with the sales list open, so that leaving the POS
// screen has a page to go back to; null when it never showed.
inline std::unique_ptr<AppNavigator> salesNavigator(QSize size = {1366, 768})
{
    auto navigator = std::make_unique<AppNavigator>();
    AppPages::install(*navigator);
    navigator->resize(size);
    navigator->show();
    if (!QTest::qWaitForWindowExposed(navigator.get()))
        return nullptr;
    PageStack::push(routes::sales);
    return navigator;
}

// The camera of the scan pages: a source of the test's, kept in `camera` for the case to show
// pictures to. Undone with scanner::setFrameSourceFactory({}).
inline void useTestCamera(QPointer<InjectedFrameSource> &camera)
{
    scanner::setFrameSourceFactory([&camera](QObject *parent) {
        camera = new InjectedFrameSource(parent);
        return camera.data();
    });
}

// Closes what a case left open over the window: dialogs and sheets.
inline void closeSurfaces()
{
    while (CustomDialogue *top = CustomDialogue::topmost())
        delete top;
    QList<QPointer<BottomSheetMobile>> sheets;
    // Sheets are layers inside their window.
    for (QWidget *top : QApplication::allWidgets())
        if (auto *sheet = qobject_cast<BottomSheetMobile *>(top))
            sheets.append(sheet);
    for (const QPointer<BottomSheetMobile> &sheet : sheets)
        delete sheet.data();
}

} // namespace pos_v2_test
