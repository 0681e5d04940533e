#pragma once

#include <QtGlobal>

#include <ctime>

// With TZ unset, the C library looks at the system's zone file again on every local-time
// conversion to see whether it changed, a file-system call per date shown; a page of cards
// converts hundreds. Naming that same file once makes it read once: the zone is the system's
// as before, and one set by the user in TZ is left alone. A change of the system's zone while
// the program runs is seen at its next start.
inline void pinLocalZone()
{
    if (qEnvironmentVariableIsSet("TZ"))
        return;
    qputenv("TZ", ":/etc/localtime");
    tzset();
}
