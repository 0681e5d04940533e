#include "app/modules/repair_devices/repair_devices_screens.h"

#include "app/helpers/repair_helper/repair_call_logs.h"
#include "app/modules/repair_devices/controllers/repair_devices_controller.h"
#include "app/modules/repair_devices/views/repair_devices_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/placeholder_page.h"
#include "app/routes/route_names.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/screen_base.h"

using namespace Qt::StringLiterals;

namespace {

// "/repair-call-logs" offers no form: calls are logged from a job sheet's own page.
QWidget *callLogsPage(QWidget *parent)
{
    auto *page = new ScreenBase(u"RepairCallLogsView"_s, parent);
    page->setObjectName(u"repairCallLogsView"_s);
    page->setBody(new CustomText(u"RepairCallLogsView is working"_s,
                                 CustomText::style(16, 500, Qt::AlignCenter)));
    return page;
}

} // namespace

void registerRepairDevicesScreens()
{
    AppPages::provideScreen(
        routes::repairDevices,
        {.permissions = {u"Repair Settings"_s},
         .large = [](QWidget *parent) { return new RepairDevicesView(parent); }},
        {ControllerKind::of<RepairDevicesController>()});
    // The page's binding holds the call-log controller as the route defines it, though the page
    // itself shows no form.
    AppPages::provideScreen(routes::repairCallLogs, {.large = &callLogsPage},
                            {ControllerKind::of<RepairCallLogsController>()});
    // The page the "Repair" entry opens stands for the repair settings hub until it is built.
    PlaceholderPage::offer(routes::repairs, u"Devices"_s,
                           [] { PageStack::push(routes::repairDevices); });
}
