#pragma once

#include "app/core/form_field.h"
#include "app/data/models/hrm_user_model.h"

class QWidget;

// What the landing's buttons open of the staff screens: the staff form's sheet over the landing
// (the staff list loads again once it closes) and the staff member's page.
namespace hrm_landing {

void newStaff(QWidget *context);
void editStaff(const HrmUserModel &staff, QWidget *context);
void viewStaff(const HrmUserModel &staff, QWidget *context);
// A staff picker over the landing's staff page as it stands at each keystroke (nothing offered
// while no landing is open).
void bindStaffPicker(PickerField<HrmUserModel> &field);

} // namespace hrm_landing
