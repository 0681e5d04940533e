#pragma once

#include "app/core/rx.h"
#include "app/data/models/job_sheet_bundle_model.h"

#include <QObject>

#include <optional>

// The bundle the page shows: the one it was opened with, none otherwise (the page is then
// empty rather than showing made-up sheets as the business's).
class RepairBundleDetailsController : public QObject
{
    Q_OBJECT
public:
    RepairBundleDetailsController();
    explicit RepairBundleDetailsController(std::optional<JobSheetBundleModel> bundle);

    Rx<bool> isLoading{false};
    Rx<std::optional<JobSheetBundleModel>> bundle;
};
