#include "app/utils/orvane_application.h"

#include "app/utils/error_handlers.h"
#include "app/utils/log.h"

using namespace Qt::StringLiterals;

OrvaneApplication::OrvaneApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{}

bool OrvaneApplication::notify(QObject *receiver, QEvent *event)
{
    QString failure;
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        failure = describeException(std::current_exception());
    }
    writeLog(u"[UNCAUGHT ERROR] "_s + failure + u"\nStackTrace: "_s + currentStackTrace());
    return false;
}
