#pragma once

// What the routes of the human-resources area are opened with (app/routes/route.h says how
// route arguments work). An area that opens one of them includes this header, never the
// feature that shows it.

#include "app/data/models/hrm_department_model.h"
#include "app/data/models/hrm_shift_model.h"
#include "app/routes/route_names.h"

#include <QString>

namespace route_args {

// "/add-hrm-shift": the shift to edit, a copy of the list's record; without arguments the form
// adds one.
struct AddHrmShift
{
    HrmShiftModel shift;
};

// "/add-hrm-department": the department to edit; without arguments the form adds one.
struct AddHrmDepartment
{
    HrmDepartmentModel department;
};

// "/staff-details": the staff member's `_id`; the page loads the member itself.
struct StaffDetails
{
    QString id;
};

} // namespace route_args
