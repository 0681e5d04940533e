#pragma once

#include <QThread>

#include <functional>

// Work that only frees memory (a list of rows or records no screen holds any longer) runs on one
// thread behind every other: the work that replaces it is running on the other cores at that
// moment, and a year's rows freed beside it held back the page the user waits for.
namespace let_go_behind {

// Lowers the calling thread's priority, once per thread: Linux keeps a niceness per thread,
// which Qt's priorities leave alone; elsewhere Qt's priority does it.
void lowerThisThread(int niceness, QThread::Priority elsewhere);

// Runs `drop` on the one releasing thread, at the lowest priority.
void run(std::function<void()> drop);

} // namespace let_go_behind
