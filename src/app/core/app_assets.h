#pragma once

#include <QString>

#include <memory>

// The application's own pictures, sound and typeface live in one resource file, reachable as
// ":/assets/..." (so "assets/svg/brand_logo.svg" opens as ":/assets/svg/brand_logo.svg").
// A static library's resources are linked in only when something refers to them, so every user
// calls initAppAssets() before opening one; calls after the first cost nothing.
void initAppAssets();

// Registers the bundled Rubik faces (400, 500, 600, 700) and returns the family name, or an
// empty string when none of them could be loaded.
QString loadAppFonts();

// Registers the bundled Nunito Sans faces (400 and 500, Latin), the data grids' typeface, and
// returns the family name, or an empty string when neither could be loaded.
QString loadGridFonts();

// Fontconfig reads its configuration (dozens of XML files) and the font cache the first time any
// text is measured, and Qt then lists every system face: together about half of what the
// program does before its window is on screen, all of it on the UI thread and none of it
// needing the window. This starts that work on a thread of its own at the top of main, so it
// runs beside the application object's construction and the settings' loading.
//
// The thread first loads fontconfig's configuration (which needs nothing of Qt), then, once
// applicationReady() says the application object exists, registers the bundled faces
// (loadAppFonts) and has Qt list the system's. Every font call of the UI thread is safe at any
// moment meanwhile: loadAppFonts() waits for a registration under way, and Qt's font database
// holds its lock while it lists the faces, so the first text laid out waits for the list.
//
// Once windowShown() says the first window is on screen, a second thread registers the grids'
// faces (loadGridFonts). A face registered after the list is made empties the font cache of the
// thread that registers it, and Qt keeps one such cache a thread: done on the UI thread, by the
// first grid, every face already in use there (the sign-in's, the screen's) was loaded again in
// that frame. Done on a thread of its own, the UI thread's cache stays as it is, and the first
// window waits for none of it.
class AppFontWarmUp
{
public:
    AppFontWarmUp();
    // Waits for the thread: it uses the application object, so it must end before that goes.
    ~AppFontWarmUp();
    AppFontWarmUp(const AppFontWarmUp &) = delete;
    AppFontWarmUp &operator=(const AppFontWarmUp &) = delete;

    // The application object exists: the faces can be registered.
    void applicationReady();
    // The first window is on screen: the grids' faces can be registered. Without it they are
    // not, and the first grid registers them itself.
    void windowShown();

private:
    struct Worker;
    std::unique_ptr<Worker> m_worker;
};
