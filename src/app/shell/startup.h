#pragma once

#include <QCoroTask>

#include <cstddef>
#include <functional>

class MainWindow;
class QWindow;

// Prepares the process and returns the application window, shown at "/auth". The caller owns
// the window. Needs the application object; runs on the UI thread.
QCoro::Task<MainWindow *> runStartup();

// Runs `work` once, on the turn of the event loop after `window` is first exposed (mapped on the
// screen): what the first frame does not need (the system's network reports, whose plugins load
// their own libraries) waits until the user sees the window. Nothing runs if the window goes
// before that.
void afterFirstExpose(QWindow *window, std::function<void()> work);

// The dynamic loader reads the program's table of relocations (about 0.3 MiB, mostly the type
// records of its classes pointing at the C++ runtime's) once, before main, and nothing reads it
// again. Its pages are handed back to the system so that they no longer count
// as the program's memory; they are clean pages of the executable file, read again from it
// should anything ever look. Returns how many bytes were handed back (none where the program has
// no such table).
std::size_t releaseRelocationTable();
