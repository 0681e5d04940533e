#pragma once

// What the routes of the start of a session are opened with (app/routes/route.h says how route
// arguments work). An area that opens one of them includes this header, never the feature that
// shows it.

#include "app/routes/route_names.h"

#include <QString>

namespace route_args {

// "/business-registration": a playground business of this name, made under the current one.
struct BusinessRegistration
{
    QString playgroundName;
};

} // namespace route_args
