#include "app/modules/repair_bundle_details/controllers/repair_bundle_details_controller.h"

#include "app/routes/arguments/repairs.h"
#include "app/routes/page_stack.h"

RepairBundleDetailsController::RepairBundleDetailsController()
    : RepairBundleDetailsController([] {
        const auto arguments = PageStack::arguments(routes::repairBundleDetails);
        return arguments ? arguments->bundle : std::nullopt;
    }())
{}

RepairBundleDetailsController::RepairBundleDetailsController(
    std::optional<JobSheetBundleModel> shown)
{
    bundle = std::move(shown);
}
