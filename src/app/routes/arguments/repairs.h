#pragma once

// What the routes of the repairs are opened with (app/routes/route.h says how route arguments
// work). An area that opens one of them includes this header, never the feature that shows it.

#include "app/routes/route_names.h"

#include <QString>

namespace route_args {

// "/repair-details": the job sheet, by its id.
struct RepairDetails
{
    QString id;
};

} // namespace route_args
