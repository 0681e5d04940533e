#include "app/modules/hrm_landing/hrm_landing_acts.h"

#include "app/core/container.h"
#include "app/modules/add_hrm_user/views/add_hrm_user_view.h"
#include "app/modules/hrm_landing/controllers/hrm_landing_controller.h"
#include "app/routes/arguments/hrm.h"
#include "app/routes/page_stack.h"
#include "app/widgets/hrm_user_dropdown_search.h"
#include "app/widgets/picker/picker_field.h"

namespace {

// Every close of the staff form, saved or not, shows the staff list as the server has it, on
// the page and under the filter the user left it with.
void reloadStaff()
{
    if (auto *landing = Container::find<HrmLandingController>())
        landing->staffs.reload();
}

} // namespace

void hrm_landing::newStaff(QWidget *context)
{
    add_hrm_user::addStaffDialog(std::nullopt, context, &reloadStaff);
}

void hrm_landing::editStaff(const HrmUserModel &staff, QWidget *context)
{
    add_hrm_user::addStaffDialog(staff, context, &reloadStaff);
}

void hrm_landing::viewStaff(const HrmUserModel &staff, QWidget *)
{
    PageStack::push(routes::staffDetails, route_args::StaffDetails{staff.id.value_or(QString())});
}

void hrm_landing::bindStaffPicker(PickerField<HrmUserModel> &field)
{
    field.setEditorFactory([](PickerField<HrmUserModel> &bound) {
        auto *picker = new HrmUserDropDownSearch;
        attachPicker<HrmUserModel>(bound, *picker);
        picker->setSource([] {
            const HrmLandingController *landing = Container::find<HrmLandingController>();
            return landing ? landing->staffs.get() : QList<HrmUserModel>();
        });
        return picker;
    });
}
