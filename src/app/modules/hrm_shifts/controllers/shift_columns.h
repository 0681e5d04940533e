#pragma once

#include "app/data/models/hrm_shift_model.h"
#include "app/widgets/grid/record_columns.h"

namespace hrm_shifts {

// The shifts grid's columns: name, the locations' names, the in and out times, and the row's
// edit button.
grid::RecordColumns<HrmShiftModel> shiftColumns();

} // namespace hrm_shifts
