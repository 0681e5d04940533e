#pragma once

// What the routes of the repairs are opened with (app/routes/route.h says how route arguments
// work). An area that opens one of them includes this header, never the feature that shows it.

#include "app/routes/route_names.h"

#include <QString>

#include <functional>

namespace route_args {

// "/repair-details": the job sheet, by its id.
struct RepairDetails
{
    QString id;
};

// "/add-job-sheet": a saved job sheet to edit (`isEdit`, by its id), or a new one; `onClose`
// is the opener's, run once when the entry closes.
struct AddJobSheet
{
    bool isEdit = false;
    QString id;
    std::function<void()> onClose;
};

// "/repair-quality-check": the job sheet by its id, and whether its stored answers are edited.
struct RepairQualityCheck
{
    QString id;
    bool isEdit = false;
};

} // namespace route_args
