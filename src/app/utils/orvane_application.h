#pragma once

#include <QApplication>

// The application object. Exceptions that escape a slot or an event handler reach notify(),
// which writes one "[UNCAUGHT ERROR] " entry to the log and reports the event as not handled;
// the window and the event loop go on. A library of its own (orvane_application): the rest of
// utils is below the widgets.
class OrvaneApplication : public QApplication
{
    Q_OBJECT
public:
    OrvaneApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};
