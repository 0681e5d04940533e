#include "app/modules/hrm_landing/hrm_landing_acts.h"

#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"

void hrm_landing::newStaff(QWidget *)
{
    PageStack::push(routes::addHrmUser);
}

void hrm_landing::editStaff(const HrmUserModel &, QWidget *)
{
    PageStack::push(routes::addHrmUser);
}

void hrm_landing::viewStaff(const HrmUserModel &, QWidget *)
{
    PageStack::push(routes::staffDetails);
}
