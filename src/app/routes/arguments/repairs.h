#pragma once

// What the routes of the repairs are opened with (app/routes/route.h says how route arguments
// work). An area that opens one of them includes this header, never the feature that shows it.

#include "app/data/models/job_sheet_bundle_model.h"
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

// "/repair-bundle-details": the bundle to show; none shows the empty page.
struct RepairBundleDetails
{
    std::optional<JobSheetBundleModel> bundle;
};

} // namespace route_args
