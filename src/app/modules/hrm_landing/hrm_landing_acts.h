#pragma once

#include "app/data/models/hrm_user_model.h"

class QWidget;

// What the landing's buttons open of the staff screens. The staff form and the staff page are
// not built yet: until they are, each opens its route's placeholder page.
namespace hrm_landing {

void newStaff(QWidget *context);
void editStaff(const HrmUserModel &staff, QWidget *context);
void viewStaff(const HrmUserModel &staff, QWidget *context);

} // namespace hrm_landing
