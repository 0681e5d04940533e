#pragma once

// What the routes of the projects are opened with (app/routes/route.h says how route arguments
// work). An area that opens one of them includes this header, never the feature that shows it.

#include "app/routes/route_names.h"

#include <QString>

namespace route_args {

// "/project-detail": the project, by its id.
struct ProjectDetail
{
    QString id;
};

} // namespace route_args
