#pragma once

#include <QCoroTask>
#include <QString>

#include <exception>

// Installs, once per process, the handler for errors the toolkit reports ("F_Error: ") and the
// handler that logs an exception nothing caught before the process ends ("Zoned Error: ").
void installErrorHandlers();

// Runs a coroutine that nobody awaits, typically a button's handler. An exception escaping it,
// before or after a wait, is written to the log as one "Zoned Error: " entry; nothing reaches
// the caller.
void fireAndForget(QCoro::Task<> task);

// The text of an exception as the log shows it: its what(), or "unknown exception".
QString describeException(std::exception_ptr failure);

// The calling thread's stack, one frame a line, or "unavailable".
QString currentStackTrace();
