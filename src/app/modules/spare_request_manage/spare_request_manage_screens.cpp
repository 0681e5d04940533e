#include "app/modules/spare_request_manage/spare_request_manage_screens.h"

#include "app/modules/spare_request_manage/controllers/spare_request_manage_controller.h"
#include "app/modules/spare_request_manage/views/spare_request_manage_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerSpareRequestManageScreens()
{
    AppPages::provideScreen(routes::spareRequestManage, [] { return new SpareRequestManageView; },
                            {ControllerKind::of<SpareRequestManageController>()});
}
