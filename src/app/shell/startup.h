#pragma once

#include <QCoroTask>

class MainWindow;

// Prepares the process and returns the application window, shown at "/auth". The caller owns
// the window. Needs the application object; runs on the UI thread.
QCoro::Task<MainWindow *> runStartup();
