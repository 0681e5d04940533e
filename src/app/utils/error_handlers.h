#pragma once

#include <QApplication>
#include <QCoroTask>
#include <QString>

// The application object. Exceptions that escape a slot or an event handler reach notify(),
// which writes one "[UNCAUGHT ERROR] " entry to the log and reports the event as not handled;
// the window and the event loop go on.
class OrvaneApplication : public QApplication
{
    Q_OBJECT
public:
    OrvaneApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};

// Installs, once per process, the handler for errors the toolkit reports ("F_Error: ") and the
// handler that logs an exception nothing caught before the process ends ("Zoned Error: ").
void installErrorHandlers();

// Runs a coroutine that nobody awaits, typically a button's handler. An exception escaping it,
// before or after a wait, is written to the log as one "Zoned Error: " entry; nothing reaches
// the caller.
void fireAndForget(QCoro::Task<> task);

// The calling thread's stack, one frame a line, or "unavailable".
QString currentStackTrace();
