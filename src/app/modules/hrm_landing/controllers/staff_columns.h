#pragma once

#include "app/data/models/hrm_user_model.h"
#include "app/widgets/grid/record_columns.h"

namespace hrm_landing {

// The staff grid's columns: the member's name and staff id, "N/A" for a missing shift or
// department, the contact lines, the status in colour ("In-Active" in orange) and the row's
// edit and view buttons.
grid::RecordColumns<HrmUserModel> staffColumns();

} // namespace hrm_landing
